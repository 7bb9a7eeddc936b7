// The rooms client against an in-process server on loopback: notices come
// only from Service() and in one order on every client, numbers are raised
// after the rows exist, the own echo never rolls back a newer local value,
// notices wait while a scene loads, and a disconnect always ends.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "apps/rooms_server/rooms_server.h"
#include "engine/net/rooms_client.h"

using namespace eng;
using namespace eng::rooms;

namespace {

// Drives real RoomsClient objects against a RoomsServer from the test's own loop, with no
// background pumping. NewClient connects one client, InRoom goes on to create or join the room
// "R", and a test then subscribes to notices, acts on one client and pumps until another shows the
// result. The creator has to come first, since the joiner needs an existing room. Freezing or
// destroying the server takes it out of the loop while the clients are still serviced, which is
// how the timeout tests work.
class RoomsClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServerOptions o;
    // Port 0 lets the system pick a free port, so NewClient has to ask the started server for the
    // real one.
    o.port = 0;
    // OwnEchoNeverRollsBackALaterWrite sends a delay knob.
    o.testKnobs = true;
    o.peerTimeoutMs = 500;
    log_ = std::tmpfile();
    o.log = log_;
    server_ = std::make_unique<RoomsServer>(o);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
  }
  void TearDown() override {
    // Clients go first, then the server, and the log last, because the server was handed this
    // FILE* and must not outlive it.
    clients_.clear();
    server_.reset();
    std::fclose(log_);
  }
  // The reference stays good when later clients are added: the vector may move its pointers, but
  // not the clients they own.
  RoomsClient& NewClient(const std::string& nick) {
    clients_.push_back(std::make_unique<RoomsClient>());
    RoomsClient& c = *clients_.back();
    c.SetNickname(nick);
    RoomsSettings s;
    s.port = server_->Port();
    s.appId = "ragdoll-duel";
    s.appVersion = "test";
    s.timeoutMs = 500;
    EXPECT_TRUE(c.Connect(s));
    EXPECT_TRUE(Pump([&] { return c.IsConnected(); }));
    return c;
  }
  // Returns true as soon as done holds, checked after the server and every client had a turn, and
  // false when the rounds run out. Tests that must show nothing happens pass a condition that is
  // never true and a small round count.
  bool Pump(const std::function<bool()>& done, int rounds = 4000) {
    for (int i = 0; i < rounds; ++i) {
      // With no server to poll, the sleep keeps a round at about a millisecond or more, so
      // clients' timeouts have real time to run out.
      if (server_ && !serverFrozen_) server_->Poll(1);
      else std::this_thread::sleep_for(std::chrono::milliseconds(1));
      for (auto& c : clients_) c->Service();
      if (done()) return true;
    }
    return false;
  }
  RoomsClient& InRoom(const std::string& nick, bool create) {
    RoomsClient& c = NewClient(nick);
    if (create)
      c.CreateRoom("R", 2, true, true);
    else
      c.JoinRoom("R");
    EXPECT_TRUE(Pump([&] { return c.InRoom(); }));
    return c;
  }

  std::unique_ptr<RoomsServer> server_;
  std::vector<std::unique_ptr<RoomsClient>> clients_;
  FILE* log_ = nullptr;
  bool serverFrozen_ = false;  // a hung server: nothing it receives is answered
};

TEST_F(RoomsClientTest, NoticesComeInServiceOnlyAndNumbersAfterTheRows) {
  RoomsClient& a = NewClient("Ann");
  EXPECT_STREQ(a.StateName(), "ConnectedToMaster");
  std::vector<std::string> heard;
  a.joinedLobby.SubscribeForWholeRun([&] { heard.push_back("lobby"); });
  a.roomListUpdate.SubscribeForWholeRun([&](const std::vector<RoomEntry>& r) { heard.push_back("list " + std::to_string(r.size())); });
  a.joinedRoom.SubscribeForWholeRun([&] { heard.push_back("joined " + std::to_string(a.players().size())); });
  a.playerEntered.SubscribeForWholeRun([&](const RoomPlayer& p) { heard.push_back("entered " + p.nickname); });
  // Reads the player list inside the notice: "numbers 0 1" can only be built if Bob's row is
  // already there.
  a.numbersChanged.SubscribeForWholeRun([&] {
    std::string s = "numbers";
    for (auto& p : a.players()) s += " " + std::to_string(p.number);
    heard.push_back(s);
  });
  a.playerPropertiesUpdate.SubscribeForWholeRun([&](const RoomPlayer& p, const Properties& changed) {
    heard.push_back("props " + p.nickname + " " + changed[0].first);
  });

  a.JoinLobby();
  EXPECT_TRUE(heard.empty()) << "no notice inside a call";
  ASSERT_TRUE(Pump([&] { return a.InLobby() && heard.size() >= 2; }));
  a.CreateRoom("R", 2, true, true);
  ASSERT_TRUE(Pump([&] { return a.InRoom(); }));
  EXPECT_TRUE(a.IsMaster());
  // Connecting Bob pumps Ann's client too, so her "entered" and "numbers" notices are collected
  // along the way.
  RoomsClient& b = InRoom("Bob", false);
  b.SetLocalProperties({{"IsPlayerReadyPVP", true}});
  EXPECT_TRUE(b.LocalPlayer()->GetBool("IsPlayerReadyPVP")) << "the local copy changes at once";
  ASSERT_TRUE(Pump([&] { return heard.size() >= 7; }));
  EXPECT_EQ(heard, (std::vector<std::string>{"lobby", "list 0", "joined 1", "numbers 0", "entered Bob", "numbers 0 1",
                                             "props Bob IsPlayerReadyPVP"}));
  ASSERT_EQ(b.players().size(), 2u);
  EXPECT_EQ(b.players()[0].nickname, "Ann");
  EXPECT_EQ(b.players()[1].number, 1);
  EXPECT_FALSE(b.IsMaster());
}

TEST_F(RoomsClientTest, OwnEchoNeverRollsBackALaterWrite) {
  RoomsClient& a = InRoom("Ann", true);
  RoomsClient& b = InRoom("Bob", false);
  a.SendTestKnob(Knob::DelayOutMs, 100);
  // Just runs 50 rounds so that the knob reaches the server; the condition is never true and the
  // result is ignored.
  ASSERT_TRUE(Pump([&] { return false; }, 50) || true);
  // Two hundred adds in a row on the local copy, while the echoes lag.
  int32_t expected = 0;
  for (int i = 1; i <= 200; ++i) {
    const Value* v = a.LocalPlayer()->Get("score");
    int32_t now = v ? std::get<int32_t>(*v) : 0;
    // Each add builds on the value just read, so one stale echo would spoil the total. After i = 3
    // the score is 6; if the echo of 3 replaced it, the next add would give 7 instead of 10.
    // Undisturbed, the sum ends at 200 × 201 / 2 = 20100.
    a.SetLocalProperties({{"score", now + i}});
    expected += i;
    // Servicing between the adds gives late echoes the chance to land in the middle of the run.
    a.Service();
    server_->Poll(0);
  }
  auto scoreOf = [](RoomsClient& c, int32_t actor) {
    const Value* v = c.Player(actor)->Get("score");
    return v ? std::get<int32_t>(*v) : -1;
  };
  ASSERT_TRUE(Pump([&] { return scoreOf(b, a.localActor()) == expected; })) << scoreOf(b, a.localActor());
  EXPECT_EQ(scoreOf(a, a.localActor()), expected);
}

TEST_F(RoomsClientTest, NoticesWaitWhileTheSyncedSceneLoads) {
  RoomsClient& a = InRoom("Ann", true);
  RoomsClient& b = InRoom("Bob", false);
  std::vector<std::string> loadsA, loadsB;
  a.automaticallySyncScene = b.automaticallySyncScene = true;
  // The handlers only record the name, so each client counts as loading until the test itself
  // calls SceneLoadFinished.
  a.requestSceneLoad = [&](const std::string& s) { loadsA.push_back(s); };
  b.requestSceneLoad = [&](const std::string& s) { loadsB.push_back(s); };
  std::vector<std::string> heardB;
  b.objectSpawned.SubscribeForWholeRun([&](const NetObject& o) { heardB.push_back("spawned " + o.templateName); });
  b.playerPropertiesUpdate.SubscribeForWholeRun([&](const RoomPlayer&, const Properties& p) { heardB.push_back("props " + p[0].first); });

  a.LoadLevel("PvPMain");
  EXPECT_EQ(loadsA, std::vector<std::string>{"PvPMain"});
  a.SceneLoadFinished();
  a.Spawn(a.AllocateViewId(), Scope::Room, "MapPVP", {}, 0);
  a.SetLocalProperties({{"PlayerLoadedLevelPVP", true}});
  ASSERT_TRUE(Pump([&] { return !loadsB.empty(); }));
  // Ann's spawn and property write were sent right after the load, so these rounds give them time
  // to reach Bob and be held.
  Pump([] { return false; }, 100);
  EXPECT_TRUE(heardB.empty()) << "nothing of the new scene arrives before it is built";
  // The held notices come out in the order Ann sent them, the spawn before the property.
  b.SceneLoadFinished();
  ASSERT_TRUE(Pump([&] { return heardB.size() == 2; }));
  EXPECT_EQ(heardB, (std::vector<std::string>{"spawned MapPVP", "props PlayerLoadedLevelPVP"}));
}

TEST_F(RoomsClientTest, CallsRunLocallyAtOnceAndReachTheOtherCopy) {
  RoomsClient& a = InRoom("Ann", true);
  RoomsClient& b = InRoom("Bob", false);
  uint32_t view = a.AllocateViewId();
  a.Spawn(view, Scope::Player, "PlayerPVP", {1, 2, 0}, 0);
  EXPECT_TRUE(a.IsMine(view));
  ASSERT_TRUE(Pump([&] { return b.Object(view) != nullptr; }));
  EXPECT_FALSE(b.IsMine(view));
  int localRuns = 0, remoteRuns = 0;
  a.rpc.SubscribeForWholeRun([&](int32_t, uint32_t, const std::string&) { ++localRuns; });
  b.rpc.SubscribeForWholeRun([&](int32_t sender, uint32_t v, const std::string& name) {
    // Counts only Ann's calls, so Bob's own call on the same view further down cannot disturb
    // remoteRuns.
    if (sender != a.localActor()) return;
    EXPECT_EQ(v, view);
    EXPECT_EQ(name, "SetKineMatic");
    ++remoteRuns;
  });
  a.SendRpc(view, "SetKineMatic");
  EXPECT_EQ(localRuns, 1) << "the sender's copy runs inside the send";
  ASSERT_TRUE(Pump([&] { return remoteRuns == 1; }));
  // The other phone may not call on Ann's ragdoll: the server drops it.
  b.SendRpc(view, "FinishResult");
  // Bob's error count shows the refusal came back; localRuns still at 1 then means his call did
  // not run on Ann's copy.
  Pump([&] { return b.errorCount() == 1; });
  EXPECT_EQ(localRuns, 1);
  // States reach the mirror stamped with the server's clock.
  std::vector<StateRelayed> states;
  b.stateReceived.SubscribeForWholeRun([&](const StateRelayed& s) { states.push_back(s); });
  a.SendState(view, {{3, 4, 0, 0, 0, 0}});
  ASSERT_TRUE(Pump([&] { return !states.empty(); }));
  EXPECT_EQ(states[0].bodies[0].x, 3);
  // The owner's stamp may be at most 50 ms ahead of the server's own.
  EXPECT_LE(states[0].ownerMs, states[0].serverMs + 50);
}

TEST_F(RoomsClientTest, DepartureKeepsTheEntryReadableAndHandsOverTheMaster) {
  RoomsClient& a = InRoom("Ann", true);
  RoomsClient& b = InRoom("Bob", false);
  a.SetLocalProperties({{"IsPlayerReadyPVP", true}});
  // Bob must hold the property before Ann leaves, or there would be nothing to read from her entry
  // afterwards.
  ASSERT_TRUE(Pump([&] { return b.Player(a.localActor())->GetBool("IsPlayerReadyPVP"); }));
  std::vector<std::string> heard;
  // The leaver is already out of players() when this runs, hence "of 1", yet the entry passed in
  // still has its nickname and properties.
  b.playerLeft.SubscribeForWholeRun([&](RoomPlayer& p) {
    heard.push_back("left " + p.nickname + (p.GetBool("IsPlayerReadyPVP") ? " ready" : "") + " of " +
                    std::to_string(b.players().size()));
  });
  b.masterSwitched.SubscribeForWholeRun([&](const RoomPlayer& p) { heard.push_back("master " + p.nickname); });
  int aLeft = 0;
  a.leftRoom.SubscribeForWholeRun([&] { ++aLeft; });
  a.LeaveRoom();
  ASSERT_TRUE(Pump([&] { return heard.size() == 2 && aLeft == 1; }));
  EXPECT_EQ(heard, (std::vector<std::string>{"left Ann ready of 1", "master Bob"}));
  EXPECT_TRUE(b.IsMaster());
  EXPECT_FALSE(a.InRoom());
}

TEST_F(RoomsClientTest, DisconnectEndsInBoundedTime) {
  RoomsClient& a = InRoom("Ann", true);
  std::vector<DisconnectCause> causes;
  a.disconnected.SubscribeForWholeRun([&](DisconnectCause c) { causes.push_back(c); });
  int left = 0;
  a.leftRoom.SubscribeForWholeRun([&] { ++left; });
  // The server hangs: the goodbye is never answered, the cap ends it.
  serverFrozen_ = true;
  auto start = std::chrono::steady_clock::now();
  a.Disconnect();
  ASSERT_TRUE(Pump([&] { return !causes.empty(); }));
  // The bound leaves ample room over the 500 ms timeout set in NewClient.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(causes, std::vector<DisconnectCause>{DisconnectCause::Client});
  EXPECT_FALSE(a.IsConnected());
  // Leaving and disconnecting again after the end must raise no second notice.
  a.LeaveRoom();
  a.Disconnect();
  Pump([] { return false; }, 50);
  EXPECT_EQ(left, 0) << "a disconnect is not a room leave";
  EXPECT_EQ(causes.size(), 1u);
}

TEST_F(RoomsClientTest, AStoppedServerEndsTheConnection) {
  RoomsClient& a = InRoom("Ann", true);
  std::vector<DisconnectCause> causes;
  a.disconnected.SubscribeForWholeRun([&](DisconnectCause c) { causes.push_back(c); });
  // Pump copes with the null server by sleeping instead of polling.
  server_.reset();
  ASSERT_TRUE(Pump([&] { return !causes.empty(); }, 20000));
  EXPECT_EQ(causes[0], DisconnectCause::Timeout);
}

TEST_F(RoomsClientTest, AHungServerIsATimeout) {
  RoomsClient& a = InRoom("Ann", true);
  std::vector<DisconnectCause> causes;
  a.disconnected.SubscribeForWholeRun([&](DisconnectCause c) { causes.push_back(c); });
  // Unlike the stopped server, this one still exists but is no longer polled; the client must
  // report the same cause.
  serverFrozen_ = true;
  ASSERT_TRUE(Pump([&] { return !causes.empty(); }, 20000));
  EXPECT_EQ(causes[0], DisconnectCause::Timeout);
  EXPECT_STREQ(a.StateName(), "Disconnected");
}

}  // namespace
