// The rooms server under abuse: a flood of malformed and oversized
// datagrams, a peer that connects and never speaks, and more peers and rooms
// than it takes. It keeps serving a well-behaved pair, holds its caps, keeps
// its memory per peer bounded and accounts for every refusal in its log.
#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "tests/rooms/server_fixture.h"

using namespace eng::rooms;

namespace {

// Datagrams no client should send: random bytes, valid messages cut short or
// padded, unknown types and tags, a type byte of 0, near the packet limit.
std::vector<std::vector<uint8_t>> Junk(int count) {
  std::mt19937 random(7);
  const std::vector<uint8_t> valid = Encode(SetProps{{{"score", int32_t(5)}, {"PlayerLivesPVP", std::string("READY")}}});
  std::vector<std::vector<uint8_t>> out;
  for (int i = 0; i < count; ++i) {
    std::vector<uint8_t> d;
    switch (i % 5) {
      case 0:
        d.resize(1 + random() % 40);
        for (auto& b : d) b = uint8_t(random());
        d[0] = uint8_t(100 + random() % 156);  // no such type
        break;
      case 1: d.assign(valid.begin(), valid.begin() + long(1 + random() % (valid.size() - 1))); break;
      case 2:
        d = valid;
        d.push_back(uint8_t(random()));
        break;
      case 3:
        d = valid;
        d[8] = 9;  // the first value's tag
        break;
      case 4: d.assign(i % 50 == 4 ? 15000 : 1 + random() % 8, 0); break;
    }
    out.push_back(std::move(d));
  }
  return out;
}

int RefusalLines(const std::string& log, uint32_t peer) {
  std::regex line("refused [A-Z_]+ from peer " + std::to_string(peer) + " ");
  return int(std::distance(std::sregex_iterator(log.begin(), log.end(), line), std::sregex_iterator()));
}

TEST_F(RoomsServerTest, AFloodAndASilentPeerLeaveAPlayingPairServed) {
  RawClient& a = InRoom("Ann", "R", true);
  RawClient& b = InRoom("Bob", "R", false);
  a.Send(Spawn{1001, Scope::Player, "PlayerPVP", {}, 0});
  ASSERT_TRUE(Pump([&] { return b.Count<Spawned>() == 1; }));
  RawClient& silent = Connect("", false);
  RawClient& flood = Connect("Flood");

  const auto junk = Junk(1000);
  const uint32_t before = Refusals();
  for (size_t i = 0; i < junk.size(); ++i) {
    flood.SendBytes(junk[i], i % 3 == 0 ? kStateChannel : kReliableChannel);
    if (i % 20 == 0) {
      a.Send(SetProps{{{"score", int32_t(i / 20)}}});
      a.Send(CallRpc{1001, "SetKineMatic"});
      server_->Poll(0);
      for (RawClient* c : All()) c->Pump();
    }
  }
  ASSERT_TRUE(Pump([&] { return b.Count<PropsChanged>() == 50 && b.Count<RpcCalled>() == 50; }))
      << b.Count<PropsChanged>() << " writes, " << b.Count<RpcCalled>() << " calls";
  int32_t expect = 0;
  for (const Message& m : b.received) {
    if (auto* p = std::get_if<PropsChanged>(&m)) {
      EXPECT_EQ(std::get<int32_t>(p->props[0].second), expect++);
    }
  }
  EXPECT_TRUE(Pump([&] { return silent.disconnected; })) << "a peer that never says HELLO is dropped";

  // The unreliable channel may lose a few of the flood's datagrams on the way.
  Settle();
  const uint32_t refused = Refusals() - before;
  EXPECT_GE(refused, 900u);
  EXPECT_LE(refused, uint32_t(junk.size()) + 1);  // +1: the silent peer
  // Only the first refusals are answered: a flood cannot grow the send queue.
  EXPECT_EQ(flood.Count<Error>(), 20);
  EXPECT_EQ(a.Count<Error>() + b.Count<Error>(), 0);
  EXPECT_EQ(server_->HeldBytes(), 0u);

  // When the flooder goes, its count reaches the log.
  const uint32_t floodId = 4;  // Ann, Bob, the silent peer, then the flooder
  flood.Send(Bye{});
  ASSERT_TRUE(Pump([&] { return flood.disconnected; }));
  Settle();
  const std::string log = Log();
  EXPECT_EQ(RefusalLines(log, floodId), 20) << log;
  std::smatch total;
  ASSERT_TRUE(std::regex_search(log, total, std::regex("peer 4 went after ([0-9]+) refusals \\(20 of them logged")))
      << log;
  // Every refusal of the flood is in that count (one of `refused` may be the silent peer's).
  EXPECT_GE(std::stoul(total[1]) + 1, refused);
  EXPECT_LE(std::stoul(total[1]), refused);
  EXPECT_NE(log.find("no HELLO in time"), std::string::npos);

  // The pair plays on.
  b.Send(SetProps{{{"PlayereNd", true}}});
  ASSERT_TRUE(Pump([&] { return a.Count<PropsChanged>() == 51; }));
  EXPECT_EQ(*a.Last<PropsChanged>(), (PropsChanged{2, {{"PlayereNd", true}}}));
}

TEST_F(RoomsServerTest, WhatADelayHoldsBackIsBoundedPerPeer) {
  RawClient& a = InRoom("Ann", "R", true);
  RawClient& flood = Connect("Flood");
  a.Send(TestKnob{Knob::DelayInMs, 400});
  ASSERT_TRUE(Pump([&] { return a.Count<TestStats>() == 1; }));
  const std::vector<uint8_t> big(12000, 0xEE);
  size_t mostHeld = 0;
  for (int i = 0; i < 60; ++i) {  // 720 KB, well over what one peer may have held
    flood.SendBytes(big);
    server_->Poll(0);
    flood.Pump();
    mostHeld = std::max(mostHeld, server_->HeldBytes());
  }
  ASSERT_TRUE(Pump([&] {
    mostHeld = std::max(mostHeld, server_->HeldBytes());
    return server_->HeldBytes() == 0 && Refusals() >= 60;
  }));
  EXPECT_LE(mostHeld, 256u * 1024);
  EXPECT_GT(mostHeld, 0u);
  EXPECT_NE(Log().find("too much held back by the delay"), std::string::npos);
  // Held messages still arrive, late and in order.
  a.Send(Ping{9});
  ASSERT_TRUE(Pump([&] { return a.Count<Pong>() == 1; }));
}

TEST_F(RoomsServerTest, CapsOnPeersAndRoomsHold) {
  StartServer(true, [](ServerOptions& o) {
    o.maxPeers = 3;
    o.maxRooms = 2;
  });
  RawClient& a = InRoom("Ann", "R1", true);
  InRoom("Bob", "R2", true);
  RawClient& c = Connect("Cid");
  c.Send(CreateRoom{3, "R3", 2, true, true});
  ASSERT_TRUE(Pump([&] { return c.Count<CreateFailed>() == 1; }));
  EXPECT_EQ(c.Last<CreateFailed>()->reason, FailReason::ServerFull);
  EXPECT_EQ(server_->RoomCount(), 2u);

  // Two more knock: each is let in only to be told no, and logged.
  for (int i = 0; i < 2; ++i) {
    clients_.push_back(std::make_unique<RawClient>(*server_, server_->Port()));
    RawClient& extra = *clients_.back();
    EXPECT_TRUE(Pump([&] { return extra.disconnected; })) << "over the cap, knock " << i;
    EXPECT_EQ(server_->PeerCount(), 3u);
  }
  // The three inside are still served.
  a.Send(SetProps{{{"score", int32_t(1)}}});
  ASSERT_TRUE(Pump([&] { return a.Count<PropsChanged>() == 1; }));
  // A place freed is a place taken.
  c.Send(Bye{});
  ASSERT_TRUE(Pump([&] { return c.disconnected && server_->PeerCount() == 2; }));
  RawClient& d = Connect("Dan");
  d.Send(Ping{1});
  ASSERT_TRUE(Pump([&] { return d.Count<Pong>() == 1; }));

  const std::string log = Log();
  EXPECT_NE(log.find("room cap reached"), std::string::npos) << log;
  std::regex capLine("refused a connection from 127\\.0\\.0\\.1: the cap of 3 peers is reached");
  EXPECT_EQ(std::distance(std::sregex_iterator(log.begin(), log.end(), capLine), std::sregex_iterator()), 2) << log;
}

}  // namespace
