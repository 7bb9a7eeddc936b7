// The other phone's map: the owner's variant usually arrives after the map
// object has started. Until it does no variant shows (so the launch waits);
// then the owner's value shows, range-checked, and nobody else's counts.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/net_view.h"
#include "engine/net/rooms_system.h"
#include "game/duel/manger_map_pvp.h"
#include "game/duel/stickman_config.h"
#include "state_test_support.h"

namespace {

TEST(DuelMapNotice, TheOwnersLateVariantShowsOnTheMirror) {
  auto world = state_test::MakeWorld(state_test::MemoryStore());
  eng::GameObject* root = world->CreateObject("MapPVP(Clone)");
  auto* view = root->AddComponent<eng::NetView>();
  view->viewId = 1001;
  view->ownerActor = 1;  // the master's; this phone is no one in particular
  auto* map = root->AddComponent<MangerMapPVP>();
  for (int i = 0; i < 3; ++i) map->Maps.emplace_back(world->CreateObject("Variant" + std::to_string(i), root));
  world->Frame(1 / 64.0f);
  ASSERT_FALSE(view->IsMine());
  EXPECT_EQ(map->shown, -1) << "nothing published yet: no variant, so no launch";

  eng::RoomsClient& rooms = eng::RoomsSystem::Of(*world).client();
  auto notice = [&](int32_t actor, eng::rooms::Value value) {
    eng::RoomPlayer p;
    p.actor = actor;
    rooms.playerPropertiesUpdate.Invoke(p, {{std::string(StickmanConfig::idMaps), value}});
  };
  const struct {
    const char* what;
    int32_t actor;
    eng::rooms::Value value;
    int shown;
  } steps[] = {
      {"the owner's variant", 1, int32_t(2), 2},
      {"another player's value", 2, int32_t(1), 2},
      {"out of range", 1, int32_t(3), 0},
      {"the owner's next value", 1, int32_t(1), 1},
      {"not an int", 1, 1.0f, 0},
  };
  for (const auto& s : steps) {
    notice(s.actor, s.value);
    EXPECT_EQ(map->shown, s.shown) << s.what;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(map->Maps[size_t(i)]->activeSelf(), i == s.shown) << s.what << " " << i;
  }
}

}  // namespace
