#pragma once
// A node of the scene: name, tag, layer, active flag, parent and ordered
// children, a 2D transform and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {

class World;

class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  World& world() const { return *world_; }
  const std::shared_ptr<LifeToken>& LifetimeToken() const { return lifetime_.Token(); }
  Ref<GameObject> ref() { return Ref<GameObject>(this); }

  // --- Activity -------------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  /// Creation order in its world (the order of World::objects()).
  long serial() const { return serial_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  /// Destroy() was called; the object goes at the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }
  bool persistent() const { return persistent_; }

  // --- Hierarchy --------------------------------------------------------------
  GameObject* parent() const { return parent_; }
  /// Re-parents; keeps the world pose when `worldPositionStays`. Attaching to
  /// the parent it already has keeps the sibling index.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  GameObject* GetChild(int index) const;
  /// Direct child by name (active or not), or nullptr.
  GameObject* FindChild(std::string_view childName) const;
  /// Descendant by slash-separated path of names, e.g. "Panel/Button".
  GameObject* FindPath(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  GameObject* root();
  bool IsChildOf(const GameObject* ancestor) const;

  // --- Transform --------------------------------------------------------------
  Vec2 localPosition;
  float localRotation = 0;  ///< Degrees, counter-clockwise.
  Vec2 localScale{1, 1};
  Vec2 position() const;
  void SetPosition(Vec2 worldPosition);
  /// World rotation in degrees (not normalised): the local rotations added up,
  /// each counted backwards under a mirrored parent, as it shows on screen.
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vec2 lossyScale() const;
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 localDir) const;
  /// Called by the physics layer when a body moves this object, so the
  /// transform does not push the pose back into the body.
  void SetWorldPoseFromPhysics(Vec2 worldPosition, float worldDegrees);

  // --- Components ---------------------------------------------------------------
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Component* base = raw;
    base->hearsContacts_ = !KeepsContactHooks<T>;
    base->hooks_ = (KeepsFixedUpdate<T> ? 0 : Component::kFixedUpdateHook) |
                   (KeepsUpdate<T> ? 0 : Component::kUpdateHook) | (KeepsLateUpdate<T> ? 0 : Component::kLateUpdateHook);
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(Find<T>().found);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&out](T* t) { out.push_back(t); });
    return out;
  }
  /// Calls fn(T*) for each component that is a T, in order, without building a list.
  template <class T, class Fn>
  void ForEachComponent(Fn&& fn) const {
    const Lookup l = Find<T>();  // a copy: fn may ask this object for other kinds
    if (!l.found) return;
    if (!l.several) {
      fn(static_cast<T*>(l.found));
      return;
    }
    for (size_t i = 0; i < components_.size(); ++i)
      if (auto* t = dynamic_cast<T*>(components_[i].get())) fn(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Some component here has a contact hook (see Component::hearsContacts).
  bool hasContactListeners() const { return contactListeners_ > 0; }
  /// Removes one component at the end of the frame (nothing happens if it has
  /// gone with its object by then).
  void DestroyComponent(Component* component);

 private:
  friend class World;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component);
  /// One address per component class, to key the kept answers of GetComponent.
  template <class T>
  static const void* TypeKey() {
    static const char key = 0;
    return &key;
  }
  struct Lookup {
    const void* type;
    void* found;   // the first T*, or null
    bool several;  // more than one component is a T
  };
  // Asked for many times a frame (the UI walk asks every object for several
  // kinds): each answer is kept until a component is added or removed.
  template <class T>
  const Lookup& Find() const {
    const void* type = TypeKey<T>();
    for (const Lookup& l : lookups_)
      if (l.type == type) return l;
    Lookup l{type, nullptr, false};
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) {
        if (l.found) {
          l.several = true;
          break;
        }
        l.found = t;
      }
    lookups_.push_back(l);
    return lookups_.back();
  }
  void DetachFromParent();
  /// Its own active flag or its parent changed: every cached answer of
  /// activeInHierarchy() is out of date.
  void HierarchyChanged();

  World* world_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool persistent_ = false;
  bool building_ = false;  // inside a scene or template builder: hooks wait
  bool dying_ = false;     // in a tree being destroyed, its hooks not yet run: nothing is created under it
  bool destroyHooksRun_ = false;  // told it is destroyed; freed with its tree
  long serial_ = 0;        // creation order, for stable finds
  mutable long activeCacheVersion_ = -1;  // the world's hierarchy version activeCache_ holds for
  mutable bool activeCache_ = false;
  mutable std::vector<Lookup> lookups_;  // GetComponent's answers since the components last changed
  int contactListeners_ = 0;  // components with hearsContacts(); never less than there are
  Lifetime lifetime_;
};

}  // namespace eng
