// The rooms server's limits per peer against one hostile client on loopback:
// requests past its rate, a peer that never reads what it asked for, more
// peers from one address than it takes, and packets over the size limit.
// Each is refused and logged, and the honest peers are served throughout.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "tests/rooms/server_fixture.h"

using namespace eng::rooms;

namespace {

int Matches(const std::string& text, const std::string& pattern) {
  std::regex re(pattern);
  return int(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

TEST_F(RoomsServerTest, RequestsPastTheRateAreRefusedNotAnswered) {
  StartServer(true, [](ServerOptions& o) {
    o.requestBurst = 30;
    o.requestsPerSecond = 0;  // no refill: the count below does not depend on the machine's speed
  });
  RawClient& a = InRoom("Ann", "R", true);
  RawClient& flood = Connect("Flood");  // its HELLO took one request
  const uint32_t before = Refusals();
  for (int i = 0; i < 300; ++i) flood.Send(JoinLobby{});
  ASSERT_TRUE(Pump([&] { return Refusals() - before == 300 - 29; })) << Refusals() - before;
  Settle();
  EXPECT_EQ(flood.Count<LobbyJoined>(), 29);
  EXPECT_EQ(flood.Count<RoomList>(), 29);
  EXPECT_EQ(flood.Count<Error>(), 20) << "only the first refusals are answered";
  EXPECT_EQ(flood.Last<Error>()->code, ErrorCode::RateLimited);
  EXPECT_EQ(Matches(Log(), "refused JOIN_LOBBY from peer 2 \\(actor 0\\): too many requests"), 20) << Log();

  // The flooder's bucket is its own.
  a.Send(SetProps{{{"score", int32_t(3)}}});
  ASSERT_TRUE(Pump([&] { return a.Count<PropsChanged>() == 1; }));
  // The same holds on the state channel.
  for (int i = 0; i < 5; ++i) flood.Send(SendState{1001, uint32_t(i), 0, {}}, kStateChannel);
  ASSERT_TRUE(Pump([&] { return Refusals() - before == 300 - 29 + 5; }));
}

TEST_F(RoomsServerTest, APeerThatDoesNotReadIsDroppedAndItsQueueFreed) {
  StartServer(true, [](ServerOptions& o) {
    o.maxQueuedBytesPerPeer = 32 * 1024;
    o.peerTimeoutMs = 30000;  // so ENet's own time-out cannot drop it first
    o.maxPeersPerAddress = 64;
  });
  // A lobby list of some weight: ten rooms with long names.
  std::vector<RawClient*> readers;
  for (int i = 0; i < 10; ++i)
    readers.push_back(&InRoom("P" + std::to_string(i), std::string(30, 'a' + char(i)), true));
  RawClient& sink = Connect("Sink");
  const size_t peers = server_->PeerCount();
  // It asks for the list again and again and never reads an answer (nor acknowledges one).
  for (int i = 0; i < 150; ++i) sink.Send(JoinLobby{});
  size_t mostQueued = 0;
  auto pumpReaders = [&](const std::function<bool()>& done) {
    return PumpUntil(*server_, readers, [&] {
      mostQueued = std::max(mostQueued, server_->QueuedBytes());
      return done();
    });
  };
  ASSERT_TRUE(pumpReaders([&] { return server_->PeerCount() == peers - 1; })) << server_->QueuedBytes();
  EXPECT_LE(mostQueued, 32u * 1024 + 2048) << "bounded by the cap and one list";
  EXPECT_EQ(Matches(Log(), "dropped peer 11 \\(actor 0\\): [0-9]+ bytes sent to it are not taken"), 1) << Log();
  // What was queued for it is freed; the readers take theirs.
  EXPECT_TRUE(pumpReaders([&] { return server_->QueuedBytes() == 0; })) << server_->QueuedBytes();

  readers[0]->Send(Ping{7});
  ASSERT_TRUE(pumpReaders([&] { return readers[0]->Count<Pong>() == 1; }));
}

TEST_F(RoomsServerTest, ALongRoomListComesInPartsThatEachFitAPacket) {
  StartServer(true, [](ServerOptions& o) {
    o.maxPacketBytes = 1024;  // 40 rooms of 30-letter names take about 1.5 KB
    o.maxPeersPerAddress = 64;
  });
  std::set<std::string> names;
  for (int i = 0; i < 40; ++i) {
    std::string name = std::string(28, 'r') + char('A' + i / 26) + char('a' + i % 26);
    InRoom("P" + std::to_string(i), name, true);
    names.insert(name);
  }
  RawClient& c = Connect("Cid");
  c.Send(JoinLobby{});
  std::set<std::string> listed;
  ASSERT_TRUE(Pump([&] {
    listed.clear();
    for (const Message& m : c.received)
      if (auto* l = std::get_if<RoomList>(&m))
        for (const RoomEntry& e : l->rooms) listed.insert(e.name);
    return listed.size() == names.size();
  })) << listed.size() << " of " << names.size() << " rooms listed";
  EXPECT_EQ(listed, names);
  std::vector<const RoomList*> parts;
  for (const Message& m : c.received)
    if (auto* l = std::get_if<RoomList>(&m)) parts.push_back(l);
  ASSERT_GE(parts.size(), 2u);
  EXPECT_TRUE(parts[0]->full) << "the first part replaces what the client held";
  for (size_t i = 1; i < parts.size(); ++i) EXPECT_FALSE(parts[i]->full) << "the others add to it";
  for (const RoomList* l : parts) EXPECT_LE(Encode(*l).size(), 1024u);
  EXPECT_EQ(c.Count<Error>(), 0);
}

TEST_F(RoomsServerTest, PeersPerAddressAreCapped) {
  StartServer(true, [](ServerOptions& o) { o.maxPeersPerAddress = 2; });
  RawClient& a = Connect("Ann");
  RawClient& b = Connect("Bob");
  for (int i = 0; i < 2; ++i) {
    clients_.push_back(std::make_unique<RawClient>(*server_, server_->Port()));
    RawClient& extra = *clients_.back();
    EXPECT_TRUE(Pump([&] { return extra.disconnected; })) << "over the cap, knock " << i;
    EXPECT_EQ(server_->PeerCount(), 2u);
  }
  a.Send(Ping{1});
  ASSERT_TRUE(Pump([&] { return a.Count<Pong>() == 1; }));
  // A place freed is a place taken.
  b.Send(Bye{});
  ASSERT_TRUE(Pump([&] { return b.disconnected && server_->PeerCount() == 1; }));
  RawClient& c = Connect("Cid");
  c.Send(Ping{2});
  ASSERT_TRUE(Pump([&] { return c.Count<Pong>() == 1; }));
  EXPECT_EQ(Matches(Log(), "refused a connection from 127\\.0\\.0\\.1: the cap of 2 peers per address is reached"), 2)
      << Log();
}

TEST(RoomsServerOptions, PeersPerAddressHasACommandLineOption) {
  std::string error;
  char a0[] = "rooms_server", a1[] = "--max-peers-per-address", a2[] = "40";
  char* argv[] = {a0, a1, a2};
  auto o = ParseServerOptions(3, argv, error);
  ASSERT_TRUE(o.has_value()) << error;
  EXPECT_EQ(o->maxPeersPerAddress, 40u);
  EXPECT_GE(ServerOptions{}.maxPeersPerAddress, 4u) << "a few games on one machine";
  EXPECT_LT(ServerOptions{}.maxPeersPerAddress, ServerOptions{}.maxPeers / 4) << "one address cannot take the server";
  char b2[] = "0";
  char* zero[] = {a0, a1, b2};
  EXPECT_FALSE(ParseServerOptions(3, zero, error).has_value());
}

TEST_F(RoomsServerTest, OversizedPacketsAreRefusedInTheLogAndCounted) {
  RawClient& a = InRoom("Ann", "R", true);
  RawClient& big = Connect("Big");
  const uint32_t before = Refusals();
  // At the limit a packet is read (and refused as malformed); one byte more and it is not.
  struct Case {
    size_t bytes;
    const char* logged;
  };
  for (const Case& c : {Case{16 * 1024, "malformed \\(16384 bytes\\)"}, Case{16 * 1024 + 1, "packet of 16385 bytes"}}) {
    const uint32_t at = Refusals();
    big.SendBytes(std::vector<uint8_t>(c.bytes, 0xEE), kStateChannel, ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    ASSERT_TRUE(Pump([&] { return Refusals() == at + 1; })) << c.bytes;
    EXPECT_EQ(Matches(Log(), "refused UNKNOWN from peer 2 \\(actor 0\\): " + std::string(c.logged)), 1) << Log();
  }
  // Past the first twenty they are counted, not logged. Unreliable datagrams
  // may be lost on a busy machine, so it sends until 25 more were counted.
  const std::vector<uint8_t> oversize(40000, 0xEE);
  for (int tries = 0; Refusals() - before < 27 && tries < 200; ++tries) {
    const uint32_t at = Refusals();
    big.SendBytes(oversize, kStateChannel, ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    Pump([&] { return Refusals() > at; });
  }
  ASSERT_EQ(Refusals() - before, 27u);
  // A reliable one is counted once, however often ENet sends it again
  // (it is never acknowledged).
  big.SendBytes(oversize, kReliableChannel);
  ASSERT_TRUE(Pump([&] { return Refusals() - before == 28; }));
  Settle();
  EXPECT_EQ(Refusals() - before, 28u);
  EXPECT_EQ(big.Count<Error>(), 20);
  EXPECT_EQ(big.Last<Error>()->code, ErrorCode::TooMany);

  big.Vanish();
  ASSERT_TRUE(Pump([&] { return server_->PeerCount() == 1; }));
  const std::string log = Log();
  EXPECT_EQ(Matches(log, "refused [A-Z_]+ from peer 2 "), 20) << log;
  EXPECT_EQ(Matches(log, "peer 2 went after 28 refusals \\(20 of them logged above\\)"), 1) << log;
  a.Send(Ping{3});
  ASSERT_TRUE(Pump([&] { return a.Count<Pong>() == 1; }));
}

}  // namespace
