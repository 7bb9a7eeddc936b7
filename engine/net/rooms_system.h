#pragma once
// The rooms client as an engine service: serviced once per frame before the
// frame's updates, alive for the whole run, paused while a scene it asked
// for is loading, and turning networked objects into scene objects.
#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/net/net_view.h"
#include "engine/net/rooms_client.h"

namespace eng {

class RoomsSystem : public FrameSystem {
 public:
  explicit RoomsSystem(World& world);
  ~RoomsSystem() override;
  static RoomsSystem& Of(World& world);

  RoomsClient& client() { return client_; }

  /// Builds `templateName` here with a view of its own and creates it on
  /// every other phone of the room. Room objects outlive their creator.
  GameObject* NetInstantiate(const std::string& templateName, Vec2 position, float rotation,
                             rooms::Scope scope = rooms::Scope::Player);
  NetView* ViewOf(uint32_t viewId) const;

  void BeforeUpdate(World&) override;
  void OnSceneLoaded(World&) override;

 private:
  GameObject* Build(const NetObject& o);
  void Track(NetView* view);

  World& world_;
  RoomsClient client_;
  // Headless runs race through virtual time; while a link is up they are held
  // to the wall clock, so that the peer's and the network's timing still hold.
  bool paced_ = false;
  double pacedVirtualStart_ = 0;
  double pacedWallStart_ = 0;
  std::map<uint32_t, Ref<NetView>> views_;
  Lifetime lifetime_;
  friend class NetView;

 public:
  const std::shared_ptr<LifeToken>& LifetimeToken() const { return lifetime_.Token(); }
};

}  // namespace eng
