#pragma once
// The running game: every object, the clock, scenes, templates, sequences and
// the engine services, and the frame loop that drives them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component_list.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/sequence_scheduler.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace eng {

class PhysicsWorld;
class KeyValueStore;
class DrawList;
class Camera;

/// An engine service that takes part in the frame (UI input, audio, …).
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void BeforeUpdate(World&) {}  ///< After the physics steps, before frame updates.
  virtual void AfterRender(World&) {}
  virtual void OnSceneLoaded(World&) {}
};

struct WorldOptions {
  int screenWidth = 1280;
  int screenHeight = 720;
  bool headless = true;
};

class World {
 public:
  using SceneBuilder = std::function<void(World&)>;
  using TemplateBuilder = std::function<void(GameObject& root)>;

  explicit World(WorldOptions options = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  /// The world the game runs in (the latest one created and not yet destroyed).
  static World* Current();

  Time time;
  Random random;
  Input input;
  const WorldOptions& options() const { return options_; }
  int screenWidth() const { return options_.screenWidth; }
  int screenHeight() const { return options_.screenHeight; }
  void SetScreenSize(int width, int height);

  PhysicsWorld& physics() { return *physics_; }
  SequenceScheduler& sequences() { return sequences_; }
  /// The key-value store; the app installs one before the first scene.
  KeyValueStore& store();
  bool HasStore() const { return store_ != nullptr; }
  void SetStore(std::unique_ptr<KeyValueStore> store);
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back(std::move(system));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // --- Objects ---------------------------------------------------------------
  /// A new object, last child of `parent` if given. Refused (nullptr) under a
  /// parent whose destroy hooks are running and while the world itself ends:
  /// the object would outlive its parent.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  /// Destroys at the end of the frame, or `delaySeconds` of scaled time later.
  /// Destruction runs in two phases: the tree is switched off and its hooks
  /// run (parents first); then whatever the hooks left under it is freed. An
  /// object a hook moved out before its own turn lives on; an object moved
  /// under the tree goes with it. A timed destroy of a persistent object
  /// carries over scene loads.
  void Destroy(GameObject* object, float delaySeconds = 0);
  /// Keeps a root object (and its children) across scene loads.
  void DontDestroyOnLoad(GameObject* object);
  /// First active object with the name, in creation order.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (!includeInactive && !o->activeInHierarchy()) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (!includeInactive && !o->activeInHierarchy()) continue;
      for (auto* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // --- Scenes ----------------------------------------------------------------
  void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  /// Requests a load; it happens at the end of the current frame.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  void ReloadActiveScene() { LoadScene(activeScene_); }
  /// Loads at once (boot and tests).
  void LoadSceneNow(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }
  int activeSceneIndex() const;
  std::string SceneNameOf(int buildIndex) const;
  /// Raised after a scene is built and its objects created, with its name.
  Event<const std::string&> sceneLoaded;
  long sceneLoadCount() const { return sceneLoadCount_; }

  // --- Templates -------------------------------------------------------------
  void RegisterTemplate(std::string name, TemplateBuilder builder);
  bool HasTemplate(std::string_view name) const;
  /// Builds a copy named "<template>(Clone)" at a world position and rotation,
  /// under `parent` if given. `configure` runs after the template is built and
  /// placed, before any hook, so the copy starts with its own values (a loaded
  /// shape, a placed prop). Returns nullptr for an unknown template and under a
  /// parent that is being destroyed.
  GameObject* Instantiate(std::string_view templateName, Vec2 position = {}, float rotation = 0,
                          GameObject* parent = nullptr, const std::function<void(GameObject& root)>& configure = {});
  /// Builds an object tree without the hooks firing until the builder returns,
  /// so components see a complete tree in OnCreate. Refused as CreateObject is.
  GameObject* Build(std::string name, const std::function<void(GameObject&)>& builder,
                    GameObject* parent = nullptr);

  // --- Frame -----------------------------------------------------------------
  /// Runs one frame of `realDeltaSeconds`: input, physics steps, updates,
  /// sequences, late updates, render, end of frame, destruction, scene load.
  void Frame(float realDeltaSeconds);
  /// Draws the scene through its main camera into `list` (part of Frame);
  /// without `screenSpace` only the world, none of the screen's overlays.
  void Render(DrawList& list, bool screenSpace = true);
  void SetDrawList(DrawList* list) { drawList_ = list; }
  /// Runs every physics step due this frame; exposed for tests.
  void RunPhysicsSteps();
  Camera* mainCamera() const;

  // Internal: called by GameObject.
  void OnComponentAdded(GameObject& object, Component& component);
  void PropagateActive(GameObject& object, bool nowActive);
  /// A component was switched on or off, created or started: moves it into
  /// or out of the per-frame passes' lists.
  void ComponentStateChanged(Component& component);
  bool IsBuilding() const { return buildDepth_ > 0; }

 private:
  struct SceneEntry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };
  struct DelayedDestroy {
    Ref<GameObject> object;
    double at;
  };
  void BeginBuild();
  void EndBuild();
  void CreateComponents(GameObject& object);
  void StartPendingComponents();
  template <class Fn>
  void ForEachLiveComponent(ComponentList& list, Fn fn);
  void Unlist(Component& component);
  bool RefuseCreation(const GameObject* parent) const;
  void DestroyNow(GameObject& object);
  void RemoveComponentNow(Component& component);
  void FlushDestroyed();

  WorldOptions options_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<FrameSystem>> systems_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<KeyValueStore> store_;
  SequenceScheduler sequences_;
  std::vector<SceneEntry> scenes_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::string activeScene_;
  std::string pendingScene_;
  bool sceneLoadPending_ = false;
  long sceneLoadCount_ = 0;
  // Held by liveness-checked handles: an entry whose target is gone is skipped,
  // so a new object that reuses a freed address is never destroyed by mistake.
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  std::vector<DelayedDestroy> delayedDestroy_;
  std::vector<GameObject*> builtObjects_;
  int buildDepth_ = 0;
  bool tearingDown_ = false;
  long nextSerial_ = 0;
  long nextComponentSerial_ = 0;
  // The components each per-frame pass calls, in frame order (see ComponentList).
  ComponentList pendingStarts_, fixedUpdates_, updates_, lateUpdates_, renderers_;
  // Bumped by every change of an object's own active flag or parent; objects
  // keep their "active in hierarchy" answer until it moves.
  long hierarchyVersion_ = 0;
  DrawList* drawList_ = nullptr;
  World* previousCurrent_ = nullptr;
  friend class GameObject;
};

}  // namespace eng
