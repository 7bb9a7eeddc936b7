#pragma once
// Behaviour attached to a game object. The world calls the hooks; a component
// overrides the ones it needs.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {

class GameObject;
class World;
class Collider2D;
class Renderer;
struct Collision2D;

class Component {
 public:
  virtual ~Component() = default;

  GameObject& gameObject() const { return *object_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  /// Switching a component on or off runs OnEnable/OnDisable when its object is active.
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;
  /// Whether OnCreate has run (it runs at the object's first activation).
  bool wasCreated() const { return created_; }

  /// Starts a timed sequence owned by this component's object and runs it up
  /// to its first wait. Returns an id for StopSequence; 0 if the object is inactive.
  int StartSequence(Sequence sequence);
  void StopSequence(int id);
  /// Stops every sequence this component started.
  void StopAllSequences();

  const std::shared_ptr<LifeToken>& LifetimeToken() const { return lifetime_.Token(); }

  // Lifecycle hooks, in the order the world calls them.
  virtual void OnCreate() {}   ///< Once, when the object is first active.
  virtual void OnEnable() {}   ///< Every time the component becomes active and enabled.
  virtual void OnStart() {}    ///< Once, just before its first frame update.
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contact hooks run even while the component itself is disabled (only the
  // object must be active); events arrive after the physics step.
  virtual void OnCollisionEnter(const Collision2D&) {}
  virtual void OnCollisionStay(const Collision2D&) {}
  virtual void OnCollisionExit(const Collision2D&) {}
  virtual void OnTriggerEnter(Collider2D&) {}
  virtual void OnTriggerStay(Collider2D&) {}
  virtual void OnTriggerExit(Collider2D&) {}

  /// Called when a UI pointer event or animation event names this component's
  /// handler; components that want string-bound handlers override it.
  virtual bool HandleMessage(const std::string& name) { return false; }

  /// This component as a renderer, or null: the render pass asks every
  /// component each frame, and a cast costs a string compare per class.
  virtual Renderer* AsRenderer() { return nullptr; }

  /// False for a component whose class keeps every contact hook above as it
  /// is here: contact events would call nothing on it, so they skip it.
  bool hearsContacts() const { return hearsContacts_; }

  /// Order of addition among all components of its world.
  long serial() const { return serial_; }

  /// Per-frame hooks a component's class overrides, and the world's passes
  /// (ComponentList) it is listed in.
  enum Hook : unsigned char {
    kFixedUpdateHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kDrawsHook = 8,    // a Renderer
    kWaitsToStart = 16, // listed only: switched on, OnStart not yet run
  };

 private:
  friend class GameObject;
  friend class World;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool hearsContacts_ = true;
  unsigned char hooks_ = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
  unsigned char listed_ = 0;
  long serial_ = 0;
  Lifetime lifetime_;
};

/// T declares (or inherits from a class between it and Component) none of the
/// contact hooks. A hook T cannot name from outside counts as declared.
template <class T>
concept KeepsContactHooks = requires {
  requires std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision2D&)>;
  requires std::is_same_v<decltype(&T::OnCollisionStay), void (Component::*)(const Collision2D&)>;
  requires std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(const Collision2D&)>;
  requires std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider2D&)>;
  requires std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider2D&)>;
  requires std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider2D&)>;
};

/// T keeps a per-frame hook as Component has it (then no pass calls it on T).
/// As above, a hook T cannot name from outside counts as overridden.
template <class T>
concept KeepsFixedUpdate = requires { requires std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>; };
template <class T>
concept KeepsUpdate = requires { requires std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>; };
template <class T>
concept KeepsLateUpdate = requires { requires std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>; };

}  // namespace eng
