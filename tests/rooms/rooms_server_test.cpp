// The rooms server against raw clients on loopback: lobby lists and limits,
// the order of notices, what one client may not do to another, departures,
// and staying up under junk and silent peers.
#include <gtest/gtest.h>

#include <memory>

#include "tests/rooms/server_fixture.h"

using namespace eng::rooms;

namespace {

// Cid stays in the lobby as a watcher while Ann opens a room with two places and Bob fills it.
// Message counts run over a client's whole life, so the waits for one, two and three lists each
// stand for one more change seen by the lobby.
TEST_F(RoomsServerTest, LobbyListsCountsAndRefusesAFullRoom) {
  RawClient& c = Connect("Cid");
  c.Send(JoinLobby{});
  ASSERT_TRUE(Pump([&] { return c.Count<RoomList>() == 1; }));
  EXPECT_TRUE(c.Last<RoomList>()->full);
  EXPECT_TRUE(c.Last<RoomList>()->rooms.empty());

  RawClient& a = InRoom("Ann", "R", true);
  ASSERT_TRUE(Pump([&] { return c.Count<RoomList>() == 2; }));
  // The entry reads one player of two places. Bob's entry then raises the count to 2, which is
  // what makes Cid's later join fail as Full. This list is no longer marked full, unlike the first
  // one, which answered JoinLobby with every room there was, here none.
  EXPECT_EQ(c.Last<RoomList>()->rooms, (std::vector<RoomEntry>{{"R", 1, 2, true, true, false}}));
  EXPECT_FALSE(c.Last<RoomList>()->full);

  RawClient& b = InRoom("Bob", "R", false);
  ASSERT_TRUE(Pump([&] { return c.Count<RoomList>() == 3; }));
  EXPECT_EQ(c.Last<RoomList>()->rooms[0].count, 2);
  ASSERT_TRUE(Pump([&] { return a.Count<PlayerEntered>() == 1; }));
  // Actors count from 1 and player numbers from 0, so Bob, second to enter, is actor 2 with number
  // 1. Ann learns this from the notice and Bob from his own RoomJoined, and the two must agree.
  EXPECT_EQ(*a.Last<PlayerEntered>(), (PlayerEntered{2, "Bob", 1}));
  const RoomJoined& joined = *b.Last<RoomJoined>();
  EXPECT_EQ(joined.ownActor, 2);
  EXPECT_EQ(joined.masterActor, 1);
  ASSERT_EQ(joined.players.size(), 2u);
  EXPECT_EQ(joined.players[0].nickname, "Ann");
  EXPECT_EQ(joined.players[0].number, 0);
  EXPECT_EQ(joined.players[1].number, 1);

  // The first field is the client's own request id. It comes back in JoinFailed, so an answer can
  // be matched to its request: 5 for the full room, 6 for the unknown one.
  c.Send(JoinRoom{5, "R"});
  ASSERT_TRUE(Pump([&] { return c.Count<JoinFailed>() == 1; }));
  EXPECT_EQ(*c.Last<JoinFailed>(), (JoinFailed{5, FailReason::Full}));
  c.Send(JoinRoom{6, "nope"});
  ASSERT_TRUE(Pump([&] { return c.Count<JoinFailed>() == 2; }));
  EXPECT_EQ(c.Last<JoinFailed>()->reason, FailReason::NoSuchRoom);
  // Absence cannot be waited for with a condition, so the test lets traffic run for a while and
  // then checks that Ann's count is still the 1 that Bob's entry caused.
  Settle();
  EXPECT_EQ(a.Count<PlayerEntered>(), 1) << "a refused join reaches nobody";
}

// A create under a taken name must fail without touching the existing room or binding the sender
// to anything. Bob shows the second half by joining the very room whose name he clashed with.
TEST_F(RoomsServerTest, NameClashKeepsOneRoom) {
  InRoom("Ann", "R", true);
  RawClient& b = Connect("Bob");
  b.Send(CreateRoom{9, "R", 2, true, true});
  ASSERT_TRUE(Pump([&] { return b.Count<CreateFailed>() == 1; }));
  EXPECT_EQ(*b.Last<CreateFailed>(), (CreateFailed{9, FailReason::NameTaken}));
  EXPECT_EQ(server_->RoomCount(), 1u);
  b.Send(JoinRoom{10, "R"});
  EXPECT_TRUE(Pump([&] { return b.Count<RoomJoined>() == 1; }));
}

TEST_F(RoomsServerTest, ClosingDropsTheRoomFromTheLobbyAndRefusesJoins) {
  RawClient& a = InRoom("Ann", "R", true);
  RawClient& c = Connect("Cid");
  c.Send(JoinLobby{});
  ASSERT_TRUE(Pump([&] { return c.Count<RoomList>() == 1; }));
  // Both flags go off in one message. Ann gets her own change back as RoomFlags, and the lobby
  // gets one more list that still carries the room, now not open, so that watchers learn of the
  // change before the room drops out of sight.
  a.Send(SetRoomFlags{false, false});
  ASSERT_TRUE(Pump([&] { return c.Count<RoomList>() == 2 && a.Count<RoomFlags>() == 1; }));
  EXPECT_FALSE(c.Last<RoomList>()->rooms[0].open);
  c.Send(JoinRoom{3, "R"});
  ASSERT_TRUE(Pump([&] { return c.Count<JoinFailed>() == 1; }));
  EXPECT_EQ(c.Last<JoinFailed>()->reason, FailReason::Closed);
  // Sending the same flags again changes nothing a watcher could see, so Cid's count must stay at
  // 2. A server that announced each write rather than each visible change would reach 3 here.
  a.Send(SetRoomFlags{false, false});
  Settle();
  EXPECT_EQ(c.Count<RoomList>(), 2) << "a hidden room is announced once";
  // A fresh lobby member gets a list built from the rooms visible now. Dan's is empty although the
  // room still exists with Ann in it.
  RawClient& d = Connect("Dan");
  d.Send(JoinLobby{});
  ASSERT_TRUE(Pump([&] { return d.Count<RoomList>() == 1; }));
  EXPECT_TRUE(d.Last<RoomList>()->rooms.empty());
}

TEST_F(RoomsServerTest, PropertiesEchoToEveryoneInWriteOrder) {
  RawClient& a = InRoom("Ann", "R", true);
  RawClient& b = InRoom("Bob", "R", false);
  // The twenty writes go out without waiting for answers, so the server gets them close together.
  // It may neither merge nor reorder them: with the pair written after them, both players must
  // count 20 + 1 = 21 notices, the writer included.
  for (int32_t i = 1; i <= 20; ++i) a.Send(SetProps{{{"score", i}}});
  a.Send(SetProps{{{"AirTi", 1.25f}, {"PlayereNd", true}}});
  ASSERT_TRUE(Pump([&] { return a.Count<PropsChanged>() == 21 && b.Count<PropsChanged>() == 21; }));
  // For each receiver the expected value starts at 1 and moves on by one per score notice, so a
  // swapped, lost or repeated write breaks the comparison. The increment inside the macro is sound
  // because gtest evaluates each argument once.
  for (RawClient* c : {&a, &b}) {
    int32_t expect = 1;
    for (auto& m : c->received) {
      if (auto* p = std::get_if<PropsChanged>(&m); p && p->props[0].first == "score") {
        EXPECT_EQ(std::get<int32_t>(p->props[0].second), expect++);
      }
    }
    // Two keys written in one message arrive as one notice in the order written, under actor 1,
    // the number of the writer.
    EXPECT_EQ(*c->Last<PropsChanged>(), (PropsChanged{1, {{"AirTi", 1.25f}, {"PlayereNd", true}}}));
  }
  // A later joiner sees the merged set.
  RawClient& s = Connect("Sam");
  // Sam joins from inside the lobby. Bob has to be out first, because the room has two places and
  // the join would otherwise be refused as full.
  s.Send(JoinLobby{});
  b.Send(LeaveRoom{});
  ASSERT_TRUE(Pump([&] { return b.Count<RoomLeft>() == 1; }));
  s.Send(JoinRoom{1, "R"});
  ASSERT_TRUE(Pump([&] { return s.Count<RoomJoined>() == 1; }));
  // Of the twenty scores just the last, 20, is kept, next to the two keys written later. The
  // newcomer gets this state within RoomJoined and need not have seen the notices.
  EXPECT_EQ(s.Last<RoomJoined>()->players[0].props,
            (Properties{{"score", int32_t(20)}, {"AirTi", 1.25f}, {"PlayereNd", true}}));
}

TEST_F(RoomsServerTest, NoClientActsForAnother) {
  RawClient& a = InRoom("Ann", "R", true);
  RawClient& b = InRoom("Bob", "R", false);
  // Ann is actor 1 and master, so she may make both a room object and a player object. View ids
  // follow the maker's actor number: 1001 and 1002 belong to actor 1, while Bob as actor 2 uses
  // 2001 and 2002.
  a.Send(Spawn{1001, Scope::Room, "MapPVP", {}, 0});
  a.Send(Spawn{1002, Scope::Player, "PlayerPVP", {1, 2, 0}, 0});
  ASSERT_TRUE(Pump([&] { return b.Count<Spawned>() == 2; }));
  // Both marks are taken after the set-up traffic, so the later checks measure what the attempts
  // alone cause.
  const size_t before = a.received.size();
  const uint32_t refusalsBefore = Refusals();

  struct Attempt {
    const char* what;
    Message m;
  };
  // Each attempt breaks one rule and is otherwise well formed, so that the intended check has to
  // catch it. The room object 2001, for example, has an id in Bob's own range and a template Ann
  // has just used, which leaves his not being master as the reason to refuse.
  const Attempt attempts[] = {
      {"call on the other's ragdoll", CallRpc{1002, "FinishResult"}},
      {"call on the other's map", CallRpc{1001, "SetKineMatic"}},
      {"close the room as non-master", SetRoomFlags{false, false}},
      {"load a scene as non-master", LoadScene{"PvPMain"}},
      {"spawn in the other's view range", Spawn{1003, Scope::Player, "PlayerPVP", {}, 0}},
      {"spawn a room object as non-master", Spawn{2001, Scope::Room, "MapPVP", {}, 0}},
      {"spawn an unknown template", Spawn{2002, Scope::Player, "Nuke", {}, 0}},
      {"despawn the other's ragdoll", Despawn{1002}},
      {"state of the other's ragdoll", SendState{1002, 1, 0, {{}}}},
      {"server message from a client", PropsChanged{1, {{"score", int32_t(1000000)}}}},
      {"test knob without being master of anything", TestKnob{Knob::HandOverMaster, 77}},
  };
  // The attempts go out back to back. An Error for each one also shows that a refusal does not
  // close the link, since the later messages are still read and answered.
  for (const Attempt& t : attempts) b.Send(t.m);
  ASSERT_TRUE(Pump([&] { return b.Count<Error>() == int(std::size(attempts)); })) << b.Count<Error>();
  EXPECT_EQ(Refusals() - refusalsBefore, std::size(attempts));
  Settle();
  // Comparing the size of everything received, rather than one message type, catches a leak of any
  // kind to Ann.
  EXPECT_EQ(a.received.size(), before) << "nothing of the refused reached the master";
  // Writes name no target: Bob's write lands on Bob, whatever key it uses.
  b.Send(SetProps{{{"score", int32_t(5)}}});
  ASSERT_TRUE(Pump([&] { return a.Count<PropsChanged>() == 1; }));
  EXPECT_EQ(a.Last<PropsChanged>()->actor, 2);
  std::string log = Log();
  EXPECT_NE(log.find("refused RPC from peer"), std::string::npos) << log;
  EXPECT_NE(log.find("not the master"), std::string::npos);
}

TEST_F(RoomsServerTest, BadValuesAreRefusedWhole) {
  RawClient& a = InRoom("Ann", "R", true);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The first message mixes a good key with a NaN. If the server applied values one by one, "ok"
  // would get through, so the zero count of PropsChanged below proves that a message is checked in
  // full before any of it takes effect.
  const Message bad[] = {
      SetProps{{{"ok", true}, {"AirTi", nan}}},
      SetProps{{{std::string(33, 'k'), true}}},
      SetProps{{{"PlayerLivesPVP", std::string(65, 'x')}}},
      SetProps{{{"PlayerLivesPVP", std::string("a\nb")}}},
      Spawn{1001, Scope::Player, "PlayerPVP", {nan, 0, 0}, 0},
  };
  for (const Message& m : bad) a.Send(m);
  ASSERT_TRUE(Pump([&] { return a.Count<Error>() == int(std::size(bad)); }));
  EXPECT_EQ(a.Count<PropsChanged>(), 0);
  // Ann needs a view of her own here. Without it the state that follows could be refused for a
  // missing object, not for its NaN.
  a.Send(Spawn{1001, Scope::Player, "PlayerPVP", {}, 0});
  a.Send(SendState{1001, 1, 0, {{0, nan, 0, 0, 0, 0}}});
  ASSERT_TRUE(Pump([&] { return a.Count<Error>() == int(std::size(bad)) + 1; }));
  // The keys k0 to k32 are 33 different short names with plain values, so nothing but their number
  // is wrong. The answer is the seventh Error, after five bad messages and one bad state, and its
  // code is TooMany.
  Properties many;
  for (int i = 0; i < 33; ++i) many.push_back({"k" + std::to_string(i), int32_t(i)});
  a.Send(SetProps{many});
  ASSERT_TRUE(Pump([&] { return a.Count<Error>() == int(std::size(bad)) + 2; }));
  EXPECT_EQ(a.Last<Error>()->code, ErrorCode::TooMany);
}

TEST_F(RoomsServerTest, MasterLeavingHandsOverInOrder) {
  RawClient& a = InRoom("Ann", "R", true);
  RawClient& b = InRoom("Bob", "R", false);
  a.Send(Spawn{1001, Scope::Room, "MapPVP", {}, 0});
  a.Send(Spawn{1002, Scope::Player, "PlayerPVP", {}, 0});
  ASSERT_TRUE(Pump([&] { return b.Count<Spawned>() == 2; }));
  // This index splits set-up messages from those caused by the departure, so the tail can be
  // compared as a complete sequence.
  const size_t mark = b.received.size();
  a.Send(LeaveRoom{});
  // OwnerChanged is the last notice of the handover. Waiting for it means the earlier ones are
  // already in the tail.
  ASSERT_TRUE(Pump([&] { return b.Count<OwnerChanged>() == 1; }));
  std::vector<Message> tail(b.received.begin() + long(mark), b.received.end());
  // The leaver's player object goes with her, while the room object stays and needs a new owner.
  // The master is therefore named before 1001 is passed to him. A client that handles these
  // notices one by one relies on this order.
  EXPECT_EQ(tail, (std::vector<Message>{PlayerLeft{1, LeaveReason::Left}, Despawned{1002}, MasterChanged{2},
                                        OwnerChanged{1001, 2}}));
  EXPECT_EQ(a.Count<RoomLeft>(), 1);
  // The newcomer takes the freed number 0 and sees the kept map, now Bob's.
  RawClient& d = InRoom("Dan", "R", false);
  const RoomJoined& j = *d.Last<RoomJoined>();
  EXPECT_EQ(j.masterActor, 2);
  ASSERT_EQ(j.players.size(), 2u);
  // Actor numbers are not handed out again within the room, so Dan becomes 3 although 1 is free.
  // Player numbers are reused: Dan takes Ann's 0 and Bob keeps 1.
  EXPECT_EQ(j.players[1].actor, 3);
  EXPECT_EQ(j.players[1].number, 0);
  EXPECT_EQ(j.players[0].number, 1);
  // The first field, the owner, is now 2, while the view id stays 1001. After a handover the id
  // tells who made an object, not who owns it.
  EXPECT_EQ(j.objects, (std::vector<Spawned>{{2, 1001, Scope::Room, "MapPVP", {}, 0}}));
  // Now Bob may call on the map and Dan may not.
  b.Send(CallRpc{1001, "SetKineMatic"});
  // The right to call follows the current owner, so Bob's call on a view from Ann's range passes
  // and reaches Dan.
  ASSERT_TRUE(Pump([&] { return d.Count<RpcCalled>() == 1; }));
  EXPECT_EQ(b.Count<RpcCalled>(), 0) << "calls are not echoed to the sender";
}

TEST_F(RoomsServerTest, AVanishedPeerLeavesWithinTheTimeout) {
  RawClient& a = InRoom("Ann", "R", true);
  RawClient& b = InRoom("Bob", "R", false);
  // Bob goes without a LeaveRoom, so Ann's notice depends on the server's peer timeout, 500 ms in
  // this fixture. The reason Lost sets this apart from a player who left by choice.
  b.Vanish();
  ASSERT_TRUE(Pump([&] { return a.Count<PlayerLeft>() == 1; }));
  EXPECT_EQ(a.Last<PlayerLeft>()->reason, LeaveReason::Lost);
  // The test knob drops a peer at once, with no word to it.
  RawClient& d = InRoom("Dan", "R", false);
  // Knobs name their target by actor number, which Dan learned from his own RoomJoined. Ann may
  // turn the knob because she is the room's master. Dan could enter at all because Bob's place was
  // freed when he timed out.
  a.Send(TestKnob{Knob::DropPeer, d.Last<RoomJoined>()->ownActor});
  ASSERT_TRUE(Pump([&] { return a.Count<PlayerLeft>() == 2; }));
}

TEST_F(RoomsServerTest, SurvivesJunkAndSilentPeers) {
  // This peer connects and then says nothing, so the fixture's 300 ms limit for HELLO has to
  // remove it.
  RawClient& silent = Connect("", false);
  RawClient& junk = Connect("Junk", false);
  junk.SendBytes({});
  junk.SendBytes({0xFF, 1, 2, 3});
  junk.SendBytes(std::vector<uint8_t>(15000, 0x0A));
  junk.Send(JoinLobby{});  // before HELLO
  junk.Send(Hello{kProtocolVersion, "ragdoll-duel", "1", "Junk"});
  junk.Send(Ping{5}, kStateChannel);  // only states travel unreliably
  // Three unreadable packets, a JoinLobby too early and a Ping on the state channel make five
  // errors. The HELLO sent between them is still accepted, so earlier junk does not spoil a link.
  ASSERT_TRUE(Pump([&] { return junk.Count<Error>() == 5; }));
  EXPECT_EQ(junk.Count<Welcome>(), 1);
  // Too big for the server to take at all: the link goes, the server stays.
  junk.SendBytes(std::vector<uint8_t>(40000, 0x0A));
  ASSERT_TRUE(Pump([&] { return silent.disconnected; })) << "a peer that never says HELLO is dropped";
  // Connect itself checks that a new peer is accepted and welcomed after all this. The Ping then
  // shows that requests are served, with its own number 42 carried back in the Pong.
  RawClient& ok = Connect("Ok");
  ok.Send(Ping{42});
  ASSERT_TRUE(Pump([&] { return ok.Count<Pong>() == 1; }));
  EXPECT_EQ(ok.Last<Pong>()->clientMs, 42u);
}

TEST_F(RoomsServerTest, WrongAppOrVersionIsTurnedAwayAndLogged) {
  // One case has a newer protocol, one a foreign app id and one an empty app id. All three get the
  // same code, BadVersion.
  const Hello wrong[] = {
      {kProtocolVersion + 1, "ragdoll-duel", "1", "Old"},
      {kProtocolVersion, "other-game", "1", "Odd"},
      {kProtocolVersion, "", "1", "Nil"},
  };
  for (const Hello& hello : wrong) {
    // The automatic HELLO is switched off so that the faulty one is the peer's first message. Each
    // round needs a new client, because the server disconnects the last one.
    RawClient& c = Connect("", false);
    c.Send(hello);
    c.Send(JoinLobby{});  // sent at once behind it: never served
    ASSERT_TRUE(Pump([&] { return c.disconnected; })) << hello.appId;
    // The Error is looked for after the link has closed, so the server must deliver the reason
    // before it hangs up.
    ASSERT_NE(c.Last<Error>(), nullptr);
    EXPECT_EQ(c.Last<Error>()->code, ErrorCode::BadVersion);
    EXPECT_EQ(c.Count<Welcome>() + c.Count<LobbyJoined>(), 0);
  }
  std::string log = Log();
  size_t lines = 0;
  // Each search starts one character past the last hit, so the loop counts every occurrence. The
  // total must equal the number of wrong peers: one line each, with none for the JoinLobby behind
  // it.
  for (size_t at = log.find("protocol or app mismatch"); at != std::string::npos;
       at = log.find("protocol or app mismatch", at + 1))
    ++lines;
  EXPECT_EQ(lines, std::size(wrong)) << log;
}

TEST_F(RoomsServerTest, OutOfOrderMessagesAreRefusedLoggedAndChangeNothing) {
  // SetUp's server drops a peer after 300 ms without HELLO, which could end the early peer before
  // the thirteen cases are through. The restart has to come before the first client, because it
  // discards all existing ones.
  StartServer(true, [](ServerOptions& o) { o.helloTimeoutMs = 20000; });
  RawClient& a = InRoom("Ann", "R", true);
  RawClient& b = InRoom("Bob", "R", false);
  // The order of connecting matters: the log texts below expect Ann, Bob, the early peer and Lou
  // to be peers 1 to 4. Adding a client before or between them shifts these numbers.
  RawClient& early = Connect("", false);
  RawClient& lone = Connect("Lou");
  const size_t seenByAnn = a.received.size();
  struct Case {
    RawClient* who;
    Message m;
    ErrorCode code;
    const char* logged;
  };
  // The same message is refused for different reasons depending on the sender's state. JoinLobby
  // gives NotWelcome before HELLO and InRoom for Bob, and SetProps gives NotWelcome for the early
  // peer and NotInRoom for Lou.
  const Case cases[] = {
      {&early, JoinLobby{}, ErrorCode::NotWelcome, "refused JOIN_LOBBY from peer 3 (actor 0): before HELLO"},
      {&early, JoinRoom{1, "R"}, ErrorCode::NotWelcome, "refused JOIN_ROOM from peer 3 (actor 0): before HELLO"},
      {&early, SetProps{{{"score", int32_t(9)}}}, ErrorCode::NotWelcome, "refused SET_PROPS from peer 3"},
      {&lone, Hello{kProtocolVersion, "ragdoll-duel", "1", "Lou2"}, ErrorCode::NotAllowed, "second HELLO"},
      {&lone, LeaveRoom{}, ErrorCode::NotInRoom, "refused LEAVE_ROOM from peer 4 (actor 0): not in a room"},
      {&lone, SetProps{{{"score", int32_t(9)}}}, ErrorCode::NotInRoom, "refused SET_PROPS from peer 4"},
      {&lone, LoadScene{"PvPMain"}, ErrorCode::NotInRoom, "refused LOAD_SCENE from peer 4"},
      {&lone, LeaveLobby{}, ErrorCode::NotAllowed, "not in the lobby"},
      {&b, Nick{"Eve"}, ErrorCode::InRoom, "nickname change inside a room"},
      {&b, JoinLobby{}, ErrorCode::InRoom, "refused JOIN_LOBBY from peer 2 (actor 2): in a room"},
      {&b, CreateRoom{4, "S", 2, true, true}, ErrorCode::NotAllowed, "refused CREATE_ROOM from peer 2 (actor 2)"},
      {&b, JoinRoom{5, "R"}, ErrorCode::NotAllowed, "refused JOIN_ROOM from peer 2 (actor 2): already in a room"},
      {&b, Welcome{1, "Bob"}, ErrorCode::NotAllowed, "a server message from a client"},
  };
  for (const Case& t : cases) {
    // Clients are shared between cases, so each case counts from the errors its sender already
    // has. Waiting for one answer before the next send keeps Last<Error> tied to the message just
    // sent.
    const int errors = t.who->Count<Error>();
    t.who->Send(t.m);
    ASSERT_TRUE(Pump([&] { return t.who->Count<Error>() == errors + 1; })) << t.logged;
    EXPECT_EQ(t.who->Last<Error>()->code, t.code) << t.logged;
    EXPECT_EQ(t.who->Last<Error>()->about, MessageType(t.m)) << t.logged;
    EXPECT_NE(Log().find(t.logged), std::string::npos) << t.logged << "\n" << Log();
  }
  Settle();
  EXPECT_EQ(a.received.size(), seenByAnn) << "no refusal reached the room";
  // Bob's refused CreateRoom for "S" must not have left a second room behind.
  EXPECT_EQ(server_->RoomCount(), 1u);
  EXPECT_EQ(early.Count<Welcome>() + lone.Count<LobbyLeft>() + lone.Count<RoomLeft>(), 0);
  // Bob is still Bob in his room, and the early peer may still say HELLO.
  b.Send(SetProps{{{"score", int32_t(3)}}});
  ASSERT_TRUE(Pump([&] { return a.Count<PropsChanged>() == 1; }));
  EXPECT_EQ(a.Last<PropsChanged>()->actor, 2);
  early.Send(Hello{kProtocolVersion, "ragdoll-duel", "1", "Late"});
  ASSERT_TRUE(Pump([&] { return early.Count<Welcome>() == 1; }));
}

TEST(RoomsServerKnobs, AreRefusedWhenOffAndOffLoopback) {
  std::string error;
  // The arguments are writable arrays because argv is an array of char*, which C++ does not let
  // point at string literals.
  char a0[] = "rooms_server", a1[] = "--bind", a2[] = "0.0.0.0", a3[] = "--test-knobs";
  char* argv[] = {a0, a1, a2, a3};
  // Test knobs together with an address open to other machines are refused while options are
  // parsed, before any server exists.
  EXPECT_FALSE(ParseServerOptions(4, argv, error).has_value());
  EXPECT_NE(error.find("loopback"), std::string::npos);

  ServerOptions o;
  o.port = 0;
  o.log = std::tmpfile();
  RoomsServer server(o);
  ASSERT_TRUE(server.Start(&error));
  RawClient c(server, server.Port());
  ASSERT_TRUE(PumpUntil(server, {&c}, [&] { return c.connected; }));
  // The HELLO goes first so that the knob is refused for being switched off, with NotAllowed, and
  // not for coming from an unwelcomed peer, which would give NotWelcome.
  c.Send(Hello{kProtocolVersion, "ragdoll-duel", "1", "Eve"});
  c.Send(TestKnob{Knob::DelayOutMs, 1000});
  ASSERT_TRUE(PumpUntil(server, {&c}, [&] { return c.Count<Error>() == 1; }));
  EXPECT_EQ(c.Last<Error>()->code, ErrorCode::NotAllowed);
  std::fclose(o.log);
}

}  // namespace
