/*
 * Owns the game objects of a world and moves them through creation, activation, frame updates and
 * destruction. A component is created and enabled once its object is active and outside any build,
 * waits in a pending list for OnStart, and then sits in the per-phase lists that Frame() walks.
 * Those lists follow the component's flags, so a change to enableCalled_ or started_ is followed
 * by ComponentStateChanged(). Destruction and scene loads are queued while the frame runs and
 * carried out at its end, after rendering and the end-of-frame sequences.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/core/debug_log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/storage/key_value_store.h"

namespace eng {

namespace {
// The most recently constructed world that is still current. Each world remembers the one before
// it, so nested worlds restore their predecessor when they end in reverse order.
World* g_current = nullptr;
}

// The scheduler keeps a reference to this world's `time`, so sequences read the same clock that
// Frame() advances. The world is made current before the physics world is built.
World::World(WorldOptions options) : options_(options), sequences_(time) {
  previousCurrent_ = g_current;
  g_current = this;
  physics_ = std::make_unique<PhysicsWorld>(*this);
}

World::~World() {
  // Sequences go first, so no coroutine is left to resume on objects that are about to be told of
  // their end.
  sequences_.StopAll();
  tearingDown_ = true;  // hooks may not create objects now
  // Tear down objects before the services they may use in OnDestroy.
  for (auto& o : objects_) o->destroyPending_ = true;
  // The roots are gathered before any hook runs, and the walk below reaches the other objects
  // through children_. A component that was never created gets no OnDestroy.
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (o->parent_ == nullptr) roots.push_back(o.get());
  for (GameObject* rootObject : roots) {
    {
      // Components are told in the usual order; nothing is freed yet.
      std::vector<GameObject*> stack{rootObject};
      while (!stack.empty()) {
        GameObject* cur = stack.back();
        stack.pop_back();
        for (auto& c : cur->components_)
          if (c->created_) c->OnDestroy();
        for (auto* ch : cur->children_) stack.push_back(ch);
      }
    }
  }
  // Objects are freed before systems and physics, so component destructors still find both in
  // place.
  objects_.clear();
  systems_.clear();
  physics_.reset();
  // A world destroyed while a newer one is current leaves the current pointer alone.
  if (g_current == this) g_current = previousCurrent_;
}

World* World::Current() { return g_current; }

void World::SetScreenSize(int width, int height) {
  options_.screenWidth = width;
  options_.screenHeight = height;
}

KeyValueStore& World::store() {
  if (!store_) throw std::logic_error("no key-value store installed in the world");
  return *store_;
}

void World::SetStore(std::unique_ptr<KeyValueStore> store) { store_ = std::move(store); }

// --- objects -----------------------------------------------------------------

bool World::RefuseCreation(const GameObject* parent) const {
  // During teardown even parentless objects are refused. Otherwise a parent refuses children from
  // the moment it is marked (dying_) and also after its hooks have run (destroyHooksRun_).
  if (tearingDown_) return true;
  if (!parent || !(parent->dying_ || parent->destroyHooksRun_)) return false;
  DebugLogOnce("create", "an object was not created because its parent is being destroyed");
  return true;
}

// Returns nullptr when creation is refused, so callers that may run during destruction must check
// the result. The new object goes at the end of both objects_ and its parent's children, which
// keeps creation order and sibling order.
GameObject* World::CreateObject(std::string name, GameObject* parent) {
  if (RefuseCreation(parent)) return nullptr;
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* o = owned.get();
  o->serial_ = ++nextSerial_;
  // Inside a build the object is flagged and remembered, which holds back its hooks until the
  // outermost EndBuild().
  o->building_ = buildDepth_ > 0;
  objects_.push_back(std::move(owned));
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  }
  if (o->building_) builtObjects_.push_back(o);
  return o;
}

void World::OnComponentAdded(GameObject& object, Component& component) {
  component.serial_ = ++nextComponentSerial_;
  // The draw bit is added here because AddComponent() works out only the three update bits.
  if (component.AsRenderer()) component.hooks_ |= Component::kDrawsHook;
  if (object.building_ || !object.activeInHierarchy()) return;  // hooks run later
  // Set before the call, so switching the object off and on inside OnCreate cannot run OnCreate a
  // second time.
  component.created_ = true;
  component.OnCreate();
  // Everything is tested again because OnCreate may have disabled the component, switched the
  // object off, or already caused it to be enabled.
  if (component.enabled_ && !component.enableCalled_ && object.activeInHierarchy()) {
    component.enableCalled_ = true;
    ComponentStateChanged(component);
    component.OnEnable();
  }
}

// Works out from the flags which lists the component belongs in, and touches a list only where
// listed_ disagrees, so repeated calls do no harm. For example, a component with just an update
// hook joins pendingStarts_ when enabled. Once started_ is set, the next call takes it out of
// there and puts it into updates_. A renderer joins renderers_ as soon as it is enabled, without
// waiting for OnStart.
void World::ComponentStateChanged(Component& c) {
  auto keep = [&c](ComponentList& list, unsigned char bit, bool wanted) {
    if (wanted == ((c.listed_ & bit) != 0)) return;
    if (wanted) {
      list.Add(c);
      c.listed_ |= bit;
    } else {
      list.Remove(c);
      c.listed_ &= static_cast<unsigned char>(~bit);
    }
  };
  bool on = c.enableCalled_;
  keep(pendingStarts_, Component::kWaitsToStart, on && c.created_ && !c.started_);
  keep(fixedUpdates_, Component::kFixedUpdateHook, on && c.started_ && (c.hooks_ & Component::kFixedUpdateHook));
  keep(updates_, Component::kUpdateHook, on && c.started_ && (c.hooks_ & Component::kUpdateHook));
  keep(lateUpdates_, Component::kLateUpdateHook, on && c.started_ && (c.hooks_ & Component::kLateUpdateHook));
  keep(renderers_, Component::kDrawsHook, on && (c.hooks_ & Component::kDrawsHook));
}

// Takes the component out of every list whatever its flags say. This must happen before it is
// freed, since the lists refer to the component itself.
void World::Unlist(Component& c) {
  if (c.listed_ == 0) return;
  if (c.listed_ & Component::kWaitsToStart) pendingStarts_.Remove(c);
  if (c.listed_ & Component::kFixedUpdateHook) fixedUpdates_.Remove(c);
  if (c.listed_ & Component::kUpdateHook) updates_.Remove(c);
  if (c.listed_ & Component::kLateUpdateHook) lateUpdates_.Remove(c);
  if (c.listed_ & Component::kDrawsHook) renderers_.Remove(c);
  c.listed_ = 0;
}

void World::CreateComponents(GameObject& object) {
  // Index loop: OnCreate may add components.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    // Checked on every turn because a hook may switch the object off. The remaining components are
    // then picked up the next time it becomes active.
    if (!object.activeInHierarchy()) return;
    // OnCreate runs once in a component's life, while OnEnable runs again at each activation, so
    // the two have separate flags.
    if (!c->created_) {
      c->created_ = true;
      c->OnCreate();
    }
    if (c->enabled_ && !c->enableCalled_ && object.activeInHierarchy()) {
      c->enableCalled_ = true;
      ComponentStateChanged(*c);
      c->OnEnable();
    }
  }
}

// Brings the hooks of an object and its subtree in line with an active state that has already
// changed. Callers must update activeSelf_ and the hierarchy version first, because the tests
// below read activeInHierarchy().
void World::PropagateActive(GameObject& object, bool nowActive) {
  if (object.building_) return;
  if (nowActive && object.destroyHooksRun_) return;  // told it is gone: never switched on again
  if (nowActive) {
    CreateComponents(object);
  } else {
    for (size_t i = 0; i < object.components_.size(); ++i) {
      Component* c = object.components_[i].get();
      if (c->enableCalled_) {
        // Cleared before OnDisable, so a nested switch-off from inside the hook does not report
        // the same component twice.
        c->enableCalled_ = false;
        ComponentStateChanged(*c);
        c->OnDisable();
      }
    }
    sequences_.StopOwnedBy(&object);
  }
  // Copy: hooks may re-parent children.
  std::vector<GameObject*> kids = object.children_;
  // Skips children that a hook moved away, and those switched off themselves, whose effective
  // state did not change with the parent's.
  for (GameObject* child : kids)
    if (child->parent_ == &object && child->activeSelf_ && child->activeInHierarchy() == nowActive)
      PropagateActive(*child, nowActive);
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
  // Only the outermost build releases the hooks. With a template instantiated inside a scene
  // builder the depth goes 2 to 1 here and nothing runs until the scene's own EndBuild().
  if (--buildDepth_ > 0) return;
  std::vector<GameObject*> built;
  // The list is taken out first, since the hooks below may start builds that fill builtObjects_
  // again.
  built.swap(builtObjects_);
  // All flags are cleared before any hook runs, so a hook that adds components to or switches
  // another object of the same build sees it as finished.
  for (GameObject* o : built) o->building_ = false;
  for (GameObject* o : built)
    if (o->activeInHierarchy() && !o->destroyPending_) CreateComponents(*o);
}

GameObject* World::Build(std::string name, const std::function<void(GameObject&)>& builder, GameObject* parent) {
  // Refusal is tested before the build opens, so the CreateObject() below returns an object and
  // the builder can dereference it.
  if (RefuseCreation(parent)) return nullptr;
  BeginBuild();
  GameObject* root = CreateObject(std::move(name), parent);
  try {
    builder(*root);
  } catch (...) {
    // The build is closed on failure too. Otherwise buildDepth_ would stay raised and objects
    // created later would never get their hooks.
    EndBuild();
    throw;
  }
  EndBuild();
  return root;
}

void World::Destroy(GameObject* object, float delaySeconds) {
  if (!object) return;
  // The delay counts in scaled time, so it stands still at time scale 0. A call at time 10 with a
  // delay of 2 takes effect in the first flush at time 12 or later. Until then IsDestroyPending()
  // stays false.
  if (delaySeconds > 0) {
    delayedDestroy_.push_back({object->ref(), time.time + delaySeconds});
    return;
  }
  if (object->destroyPending_) return;
  object->destroyPending_ = true;
  pendingDestroy_.push_back(object->ref());
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The flag goes on the root because LoadSceneNow() decides by root, so the whole tree is kept,
  // not just this object.
  object->root()->persistent_ = true;
}

namespace {

// The tree under `top` as it stands: parents before children, in sibling order.
void AppendTree(GameObject* top, std::vector<GameObject*>& out) {
  std::vector<GameObject*> stack{top};
  while (!stack.empty()) {
    GameObject* cur = stack.back();
    stack.pop_back();
    out.push_back(cur);
    const auto& kids = cur->children();
    // Pushed in reverse so that the first child is popped first. A top with children A and B,
    // where A has a child A1, comes out as top, A, A1, B.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
}

}  // namespace

void World::DestroyNow(GameObject& top) {
  // Phase one: mark the tree as it stands, so nothing is created under it, and
  // tell it, parents first. Hooks may move objects: each one is checked when
  // its turn comes. One no longer under a told object lives on; whatever
  // sits under a told object by the end goes with it.
  std::vector<GameObject*> queue;
  AppendTree(&top, queue);
  for (GameObject* o : queue) o->dying_ = o->destroyPending_ = true;
  std::vector<GameObject*> told;
  auto underTold = [](const GameObject* o) {
    for (const GameObject* p = o->parent_; p; p = p->parent_)
      if (p->destroyHooksRun_) return true;
    return false;
  };
  // An index loop, because the scan at the bottom may append to the queue while it is being
  // walked.
  for (size_t i = 0; i < queue.size(); ++i) {
    GameObject* o = queue[i];
    if (!o->destroyHooksRun_ && o->dying_) {
      // The object that was asked for goes wherever the hooks put it. Any other needs an ancestor
      // that has already been told, or it is released.
      if (o != &top && !underTold(o)) {
        o->dying_ = o->destroyPending_ = false;  // moved out before its turn
      } else {
        if (o->activeInHierarchy()) {
          // Switching it off here also sends OnDisable through its active subtree, so those hooks
          // come before this object's OnDestroy. An object that was already inactive skips this
          // step.
          o->activeSelf_ = false;
          o->HierarchyChanged();
          PropagateActive(*o, false);
        }
        o->dying_ = false;
        o->destroyHooksRun_ = true;
        told.push_back(o);
        // Needed as well as the stop in PropagateActive(), which does not run for an object that
        // was already inactive.
        sequences_.StopOwnedBy(o);
        for (size_t c = 0; c < o->components_.size(); ++c)
          if (o->components_[c]->created_) o->components_[c]->OnDestroy();
      }
    }
    if (i + 1 == queue.size()) {
      // Phase two: the trees as the hooks left them. Objects moved in are
      // marked and told too, until nothing new turns up.
      std::vector<GameObject*> now;
      for (GameObject* t : told) AppendTree(t, now);
      for (GameObject* n : now)
        if (!n->destroyHooksRun_ && !n->dying_) {
          // Marking also keeps duplicates out: the trees of told parents and children overlap, and
          // the second sighting finds dying_ set. An object released earlier and then moved back
          // has dying_ cleared, so it is queued again.
          n->dying_ = n->destroyPending_ = true;
          queue.push_back(n);
        }
    }
  }
  // Free every told object, wherever the hooks put it.
  for (GameObject* o : told)
    if (o->parent_ && !o->parent_->destroyHooksRun_) o->DetachFromParent();
  // By now everything below a told object has been told as well, so these lists hold nothing that
  // lives on.
  for (GameObject* o : told) o->children_.clear();
  for (GameObject* o : told)
    for (auto& c : o->components_) Unlist(*c);
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return p->destroyHooksRun_; });
}

// Follows the order OnDisable, stop its sequences, OnDestroy, then unlink and free. The component
// is still attached to its object while its hooks run.
void World::RemoveComponentNow(Component& comp) {
  if (comp.enableCalled_) {
    comp.enableCalled_ = false;
    ComponentStateChanged(comp);
    comp.OnDisable();
  }
  sequences_.StopStartedBy(&comp);
  if (comp.created_) comp.OnDestroy();
  auto& cs = comp.object_->components_;
  auto it = std::find_if(cs.begin(), cs.end(), [&comp](auto& p) { return p.get() == &comp; });
  if (it == cs.end()) return;
  if (comp.hearsContacts()) --comp.object_->contactListeners_;
  Unlist(comp);
  // The kept GetComponent answers hold raw pointers, and one of them may be the component about to
  // be freed.
  comp.object_->lookups_.clear();
  cs.erase(it);  // frees comp
}

void World::FlushDestroyed() {
  for (size_t i = 0; i < delayedDestroy_.size(); ++i)
    if (GameObject* o = delayedDestroy_[i].object.Get(); o && time.time >= delayedDestroy_[i].at) Destroy(o);
  std::erase_if(delayedDestroy_, [&](const DelayedDestroy& d) { return !d.object || time.time >= d.at; });

  // Hooks may ask for more; requests whose target has gone meanwhile are skipped.
  while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
    // Each batch is moved out before it runs, because hooks add new requests to the same vectors.
    // The outer loop repeats until neither list has any left. If a parent and its child were both
    // queued, destroying the parent frees the child, whose Ref then reads as empty.
    auto components = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& c : components)
      if (Component* comp = c.Get()) RemoveComponentNow(*comp);
    auto objects = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& ref : objects)
      if (GameObject* o = ref.Get(); o && !o->destroyHooksRun_) DestroyNow(*o);
  }
}

GameObject* World::Find(std::string_view name) const {
  // A linear scan in creation order, so the oldest active object wins when several share a name.
  for (auto& o : objects_)
    if (o->name == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->tag == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

// --- scenes ------------------------------------------------------------------

void World::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
  // Registering a name again replaces the old entry and moves it to the end. That matters to
  // SceneNameOf(), which returns the first entry with a given build index.
  std::erase_if(scenes_, [&](const SceneEntry& s) { return s.name == name; });
  scenes_.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool World::HasScene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](const SceneEntry& s) { return s.name == name; });
}

std::string World::SceneNameOf(int buildIndex) const {
  for (auto& s : scenes_)
    if (s.buildIndex == buildIndex) return s.name;
  // An empty name means no such index, and LoadScene(int) relies on that.
  return {};
}

int World::activeSceneIndex() const {
  for (auto& s : scenes_)
    if (s.name == activeScene_) return s.buildIndex;
  return -1;
}

void World::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    std::fprintf(stderr, "LoadScene: no scene named '%.*s'\n", int(name.size()), name.data());
    return;
  }
  // Only recorded here; Frame() loads it at its end. A second request in the same frame replaces
  // the first, while an unknown name leaves an earlier request standing.
  pendingScene_ = std::string(name);
  sceneLoadPending_ = true;
}

void World::LoadScene(int buildIndex) {
  std::string name = SceneNameOf(buildIndex);
  if (name.empty()) {
    std::fprintf(stderr, "LoadScene: no scene with build index %d\n", buildIndex);
    return;
  }
  LoadScene(name);
}

// Loads at once and throws on an unknown name, where LoadScene() just logs and returns.
void World::LoadSceneNow(std::string_view name) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneEntry& s) { return s.name == name; });
  if (it == scenes_.end()) throw std::invalid_argument("no scene named '" + std::string(name) + "'");
  SceneBuilder builder = it->builder;  // the builder may register scenes
  // Copied because `name` may view pendingScene_, which a hook or the builder can overwrite by
  // calling LoadScene().
  std::string sceneName = it->name;

  // Everything not persistent goes, as if destroyed at the end of a frame.
  for (auto& o : objects_)
    if (!o->parent_ && !o->root()->persistent_) Destroy(o.get());
  // OnDestroy hooks run here while activeScene_ still names the old scene.
  FlushDestroyed();
  // Timed destroys of the persistent objects carry over; the rest went with the scene.
  std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return !d.object; });

  activeScene_ = sceneName;
  ++sceneLoadCount_;
  BeginBuild();
  try {
    builder(*this);
  } catch (...) {
    EndBuild();
    throw;
  }
  EndBuild();
  // Systems and listeners hear of the scene after its objects were created and enabled, but before
  // OnStart, which waits for the next frame's StartPendingComponents().
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneLoaded(*this);
  sceneLoaded.Invoke(activeScene_);
}

// --- templates ---------------------------------------------------------------

void World::RegisterTemplate(std::string name, TemplateBuilder builder) { templates_[std::move(name)] = std::move(builder); }

bool World::HasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }

GameObject* World::Instantiate(std::string_view templateName, Vec2 position, float rotationDeg, GameObject* parent,
                               const std::function<void(GameObject& root)>& configure) {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) {
    std::fprintf(stderr, "Instantiate: no template named '%.*s'\n", int(templateName.size()), templateName.data());
    return nullptr;
  }
  if (RefuseCreation(parent)) return nullptr;
  // Copied so that the builder may register templates, even under its own name, without replacing
  // the function that is running.
  TemplateBuilder builder = it->second;
  BeginBuild();
  GameObject* root = CreateObject(std::string(templateName) + "(Clone)", parent);
  try {
    builder(*root);
    // Set again after the builder, so a name given there does not stick. Rotation and position are
    // likewise applied last and are world values, even under a parent.
    root->name = std::string(templateName) + "(Clone)";
    root->SetRotation(rotationDeg);
    root->SetPosition(position);
    // Runs while the build is still open, so components find their configured values when OnCreate
    // is called.
    if (configure) configure(*root);
  } catch (...) {
    EndBuild();
    throw;
  }
  EndBuild();
  return root;
}

// --- frame -------------------------------------------------------------------

template <class Fn>
void World::ForEachLiveComponent(ComponentList& list, Fn fn) {
  // Components started during the pass join the lists; one switched off
  // before its turn is skipped.
  list.ForEach([&fn](Component& c) {
    const GameObject& o = *c.object_;
    // Membership in the list is not enough: enabled_ or the object's state may have changed since
    // the component was listed.
    if (c.enabled_ && c.started_ && c.enableCalled_ && !o.building_ && o.activeInHierarchy()) fn(c);
  });
}

void World::StartPendingComponents() {
  pendingStarts_.ForEach([this](Component& c) {
    const GameObject& o = *c.object_;
    if (c.started_ || !c.created_ || !c.enabled_ || !c.enableCalled_ || o.building_ || !o.activeInHierarchy()) return;
    c.started_ = true;
    // Moves the component from the pending list to its update lists before OnStart runs.
    ComponentStateChanged(c);
    c.OnStart();
  });
}

void World::RunPhysicsSteps() {
  float step = time.fixedDeltaTime;
  if (step <= 0 || time.timeScale <= 0) return;
  int steps = 0;
  // The small tolerance lets a step run when rounding leaves the accumulator a hair short. With a
  // step of 0.02, a frame of 0.05 scaled seconds runs two steps and carries about 0.01 over.
  while (time.stepAccumulator + 1e-9 >= step && steps < time.maxStepsPerFrame) {
    time.stepAccumulator -= step;
    ++steps;
    // During OnFixedUpdate lastStepLength still holds the previous step's length. The physics step
    // follows, then the count goes up, so resumed sequences see this step as done.
    ForEachLiveComponent(fixedUpdates_, [](Component& c) { c.OnFixedUpdate(); });
    time.lastStepLength = step;
    physics_->Step(step);
    ++time.stepCount;
    sequences_.ResumePhysicsStep();
    step = time.fixedDeltaTime;  // a write during the step applies to the next one
    if (step <= 0) break;
  }
  // Drops the backlog once the step limit was reached and more than a step is left. With 8 steps
  // of 0.02, a frame of 0.5 runs 0.16 and discards the remaining 0.34 instead of pushing it onto
  // later frames.
  if (steps == time.maxStepsPerFrame && time.stepAccumulator > step) time.stepAccumulator = 0;  // spiral guard
}

void World::Frame(float realDeltaSeconds) {
  if (realDeltaSeconds < 0) realDeltaSeconds = 0;
  ++time.frameCount;
  time.unscaledDeltaTime = realDeltaSeconds;
  time.deltaTime = realDeltaSeconds * time.timeScale;
  time.unscaledTime += realDeltaSeconds;
  time.time += time.deltaTime;
  time.stepAccumulator += time.deltaTime;

  input.BeginFrame();
  StartPendingComponents();
  RunPhysicsSteps();
  // A second pass, so components enabled during the physics steps get OnStart before their first
  // OnUpdate in this same frame.
  StartPendingComponents();
  // Index loops: a system may add another while it runs.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeUpdate(*this);
  ForEachLiveComponent(updates_, [](Component& c) { c.OnUpdate(); });
  sequences_.ResumeFrameWaits();
  ForEachLiveComponent(lateUpdates_, [](Component& c) { c.OnLateUpdate(); });
  if (drawList_) Render(*drawList_);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterRender(*this);
  sequences_.ResumeEndOfFrame();
  FlushDestroyed();
  if (sceneLoadPending_) {
    // Cleared before loading, so a LoadScene() call made by a hook or the new scene's builder is
    // kept for the end of the next frame.
    sceneLoadPending_ = false;
    LoadSceneNow(pendingScene_);
  }
}

Camera* World::mainCamera() const {
  // Takes the first match in creation order. GetComponent() gives an object's first camera, so if
  // that one is disabled the search goes on to the next object.
  for (auto& o : objects_) {
    if (!o->activeInHierarchy()) continue;
    if (auto* cam = o->GetComponent<Camera>(); cam && cam->enabled()) return cam;
  }
  return nullptr;
}

void World::Render(DrawList& list, bool screenSpace) {
  list.Clear();
  list.Resize(options_.screenWidth, options_.screenHeight);
  ViewTransform view;
  view.screenWidth = float(options_.screenWidth);
  view.screenHeight = float(options_.screenHeight);
  if (Camera* cam = mainCamera()) {
    // Replaces the whole default view. Without an active camera, the view keeps its defaults plus
    // the screen size set above.
    view = cam->View(options_.screenWidth, options_.screenHeight);
    list.clearColor = cam->backgroundColor;
  }
  std::vector<Renderer*> world, screen;
  renderers_.ForEach([&](Component& c) {
    if (!c.enabled() || !c.object_->activeInHierarchy()) return;
    Renderer* r = c.AsRenderer();
    if (r->space() == RenderSpace::World) world.push_back(r);
    else if (screenSpace) screen.push_back(r);
  });
  auto byOrder = [](Renderer* a, Renderer* b) { return a->sortingOrder < b->sortingOrder; };
  // Stable, so renderers with equal sortingOrder keep the order in which the list visits them.
  // World renderers are drawn before screen ones whatever their sortingOrder, as the two groups
  // are sorted apart.
  std::stable_sort(world.begin(), world.end(), byOrder);
  std::stable_sort(screen.begin(), screen.end(), byOrder);
  for (Renderer* r : world) r->Draw(list, view);
  for (Renderer* r : screen) r->Draw(list, view);
}

}  // namespace eng
