/*
 * Turns the rooms client's events into scene changes: spawned network objects are built from
 * templates, despawned ones destroyed, and owner changes, RPCs and state passed to the NetView
 * with the matching id. The id-to-view map links both sides, and Build fills it for local and
 * reported spawns alike. BeforeUpdate services the client, holding headless runs to the wall clock
 * while a link is up.
 */
#include "engine/net/rooms_system.h"

#include <algorithm>
#include <chrono>

#include "engine/core/game_object.h"

namespace eng {

RoomsSystem::RoomsSystem(World& world) : world_(world) {
  client_.requestSceneLoad = [this](const std::string& scene) { world_.LoadScene(scene); };
  client_.objectSpawned.Subscribe(
      [this](const NetObject& o) {
        // A view that already has an object here is not built again.
        if (!ViewOf(o.view)) Build(o);
      },
      this);
  client_.objectDespawned.Subscribe(
      [this](const NetObject& o) {
        if (NetView* v = ViewOf(o.view)) world_.Destroy(&v->gameObject());
        views_.erase(o.view);
      },
      this);
  client_.ownerChanged.Subscribe(
      [this](const NetObject& o) {
        if (NetView* v = ViewOf(o.view)) v->ownerActor = o.owner;
      },
      this);
  client_.rpc.Subscribe(
      [this](int32_t sender, uint32_t view, const std::string& name) {
        if (NetView* v = ViewOf(view)) v->rpcCalled.Invoke(sender, name);
      },
      this);
  client_.stateReceived.Subscribe(
      [this](const rooms::StateRelayed& s) {
        if (NetView* v = ViewOf(s.view)) v->stateReceived.Invoke(s);
      },
      this);
}

RoomsSystem::~RoomsSystem() = default;

RoomsSystem& RoomsSystem::Of(World& world) {
  if (auto* system = world.GetSystem<RoomsSystem>()) return *system;
  // Created on first request, which is also when the client's events get wired to the world.
  return *world.AddSystem(std::make_unique<RoomsSystem>(world));
}

void RoomsSystem::BeforeUpdate(World& world) {
  uint32_t waitMs = 0;
  if (world.options().headless && client_.state() != RoomsClient::State::Disconnected) {
    using namespace std::chrono;
    double wall = duration<double>(steady_clock::now().time_since_epoch()).count();
    if (!paced_) {
      paced_ = true;
      pacedVirtualStart_ = world.time.unscaledTime;
      pacedWallStart_ = wall;
    }
    // How far virtual time has run ahead since pacing began. A lead of 0.0625 s waits 62 ms; 0.25
    // s is capped at 100 ms, and what is left still counts on the next call. Running behind gives
    // no wait.
    double lead = (world.time.unscaledTime - pacedVirtualStart_) - (wall - pacedWallStart_);
    if (lead > 0) waitMs = uint32_t(std::min(lead * 1000, 100.0));
  } else {
    // The next link takes fresh start marks; otherwise virtual time raced through while
    // disconnected would count as lead.
    paced_ = false;
  }
  client_.Service(waitMs);
}

void RoomsSystem::OnSceneLoaded(World&) {
  // The old scene's objects are gone with it.
  views_.clear();
  // Comes after the clear, so that a view tracked from here on is not wiped with the old scene's.
  client_.SceneLoadFinished();
}

NetView* RoomsSystem::ViewOf(uint32_t viewId) const {
  auto it = views_.find(viewId);
  return it == views_.end() ? nullptr : it->second.Get();
}

void RoomsSystem::Track(NetView* view) { views_[view->viewId] = Ref<NetView>(view); }

GameObject* RoomsSystem::Build(const NetObject& o) {
  // An unknown template yields null and leaves nothing tracked.
  if (!world_.HasTemplate(o.templateName)) return nullptr;
  // The view is filled in before any hook, so a component's OnCreate already
  // knows whose copy it is.
  NetView* view = nullptr;
  GameObject* obj = world_.Instantiate(o.templateName, {o.position.x, o.position.y}, o.rotation, nullptr,
                                       [&view, &o](GameObject& root) {
                                         view = root.GetComponent<NetView>();
                                         if (!view) view = root.AddComponent<NetView>();
                                         view->viewId = o.view;
                                         view->ownerActor = o.owner;
                                         view->scope = o.scope;
                                       });
  if (!obj || !view) return nullptr;
  Track(view);
  return obj;
}

GameObject* RoomsSystem::NetInstantiate(const std::string& templateName, Vec2 position, float rotation,
                                        rooms::Scope scope) {
  if (!client_.InRoom()) return nullptr;
  uint32_t view = client_.AllocateViewId();
  client_.Spawn(view, scope, templateName, {position.x, position.y, 0}, rotation);
  // Build works from the client's own record, so Spawn has to come first; without a record nothing
  // is built and the caller gets null.
  const NetObject* o = client_.Object(view);
  return o ? Build(*o) : nullptr;
}

bool NetView::IsMine() const {
  RoomsClient* c = client();
  return c && c->InRoom() && ownerActor == c->localActor();
}

void NetView::CallRpc(const std::string& name) {
  if (RoomsClient* c = client()) c->SendRpc(viewId, name);
}

void NetView::SendState(const std::vector<rooms::BodyState>& bodies) {
  if (RoomsClient* c = client()) c->SendState(viewId, bodies);
}

// Looks the system up without creating it. With none, IsMine is false and sends do nothing.
RoomsClient* NetView::client() const {
  auto* system = world().GetSystem<RoomsSystem>();
  return system ? &system->client() : nullptr;
}

}  // namespace eng
