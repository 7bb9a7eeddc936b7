// Networked objects through the engine service: an object made on one world
// appears in the other's scene by its template, calls reach its copy, and a
// departing owner's object leaves the other scene.
#include <gtest/gtest.h>

#include <memory>

#include "apps/rooms_server/rooms_server.h"
#include "engine/core/game_object.h"
#include "engine/net/rooms_system.h"

using namespace eng;

namespace {

// One player's whole game: a world with its rooms system and client. The scene is registered
// before it is loaded, and the template before connecting, because a spawn from the other side is
// built from the template of that name. Connect merely starts the link, which is up after the pump
// has run for a while.
struct Side {
  std::unique_ptr<World> world = std::make_unique<World>();
  RoomsSystem* rooms = nullptr;
  Side(uint16_t port, const std::string& nick) {
    world->RegisterScene("Empty", 0, [](World&) {});
    world->RegisterTemplate("PlayerPVP", [](GameObject&) {});
    world->LoadSceneNow("Empty");
    rooms = &RoomsSystem::Of(*world);
    rooms->client().SetNickname(nick);
    RoomsSettings s;
    s.port = port;
    s.appId = "ragdoll-duel";
    rooms->client().Connect(s);
  }
};

TEST(RoomsSystem, ObjectsCallsAndDepartureAcrossTwoWorlds) {
  ServerOptions o;
  o.port = 0;
  o.log = std::tmpfile();
  RoomsServer server(o);
  std::string error;
  ASSERT_TRUE(server.Start(&error)) << error;
  Side a(server.Port(), "Ann"), b(server.Port(), "Bob");
  // Everything runs on this one thread, so nothing moves unless the pump turns the server and both
  // worlds. It tests the condition after each round and gives up after 3000 rounds, so a lost
  // message fails the test rather than hanging it.
  auto pump = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
      server.Poll(1);
      a.world->Frame(1 / 60.0f);
      b.world->Frame(1 / 60.0f);
      if (done()) return true;
    }
    return false;
  };
  ASSERT_TRUE(pump([&] { return a.rooms->client().IsConnected() && b.rooms->client().IsConnected(); }));
  a.rooms->client().CreateRoom("R", 2, true, true);
  ASSERT_TRUE(pump([&] { return a.rooms->client().InRoom(); }));
  b.rooms->client().JoinRoom("R");
  ASSERT_TRUE(pump([&] { return b.rooms->client().InRoom(); }));

  GameObject* mine = a.rooms->NetInstantiate("PlayerPVP", {2, 3}, 0);
  ASSERT_NE(mine, nullptr);
  NetView* view = mine->GetComponent<NetView>();
  EXPECT_TRUE(view->IsMine());
  // The view id is the same on both sides, which is how Bob's copy is found and how calls reach
  // it.
  ASSERT_TRUE(pump([&] { return b.rooms->ViewOf(view->viewId) != nullptr; }));
  NetView* mirror = b.rooms->ViewOf(view->viewId);
  EXPECT_FALSE(mirror->IsMine());
  EXPECT_EQ(mirror->gameObject().name, "PlayerPVP(Clone)");
  EXPECT_FLOAT_EQ(mirror->gameObject().position().x, 2);

  std::vector<std::string> heard;
  mirror->rpcCalled.Subscribe([&](int32_t, const std::string& name) { heard.push_back(name); }, mirror);
  view->CallRpc("SetKineMatic");
  ASSERT_TRUE(pump([&] { return heard.size() == 1; }));
  EXPECT_EQ(heard[0], "SetKineMatic");

  // The raw mirror pointer cannot tell that its object is gone. The Ref turns false when the
  // object is destroyed, so the wait below uses it instead.
  Ref<GameObject> mirrorObject(&mirror->gameObject());
  a.rooms->client().LeaveRoom();
  ASSERT_TRUE(pump([&] { return !mirrorObject; })) << "the departed owner's object is gone from the other scene";
  std::fclose(o.log);
}

}  // namespace
