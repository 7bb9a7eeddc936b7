// Rooms codec: every message survives a round trip with the fields that make
// it differ from its neighbours; truncated, padded and mistagged bytes are
// refused without reading past the buffer.
#include <gtest/gtest.h>

#include "engine/net/rooms_codec.h"

using namespace eng::rooms;

namespace {

// Builds one filled-in sample of each message type, which the round-trip test encodes, decodes and
// compares, and the truncation test cuts and pads. The other tests write or alter bytes by hand to
// reach what Encode would not produce. A new message type needs a sample here, or the size check
// in EveryMessageRoundTrips fails.
std::vector<Message> EveryMessage() {
  // One property of each value type, so any message carrying props exercises all four encodings.
  Properties props{{"IsPlayerReadyPVP", true}, {"score", int32_t(-42)}, {"AirTi", 1.25f}, {"PlayerLivesPVP", std::string("READY")}};
  Spawned map{3, 3001, Scope::Room, "MapPVP", {0, 0, 0}, 0};
  Spawned ragdoll{4, 4001, Scope::Player, "PlayerPVP", {-9.1f, 7.51f, 0}, 90};
  // The components all differ, so two swapped fields would show up in the comparison.
  std::vector<BodyState> bodies{{1, 2, 3, 4, 5, 6}, {-1, -2, -3, -4, -5, -6}};
  return {
      Hello{kProtocolVersion, "ragdoll-duel", "1.0", "Ann"},
      Nick{"Bob"},
      Ping{0xDEADBEEF},
      JoinLobby{},
      LeaveLobby{},
      CreateRoom{7, "ANN'S ROOM", 2, true, false},
      JoinRoom{8, "R"},
      LeaveRoom{},
      SetRoomFlags{false, true},
      SetProps{props},
      CallRpc{4001, "SetKineMatic"},
      Spawn{4001, Scope::Player, "PlayerPVP", {1.5f, -2, 0}, 45},
      Despawn{4001},
      SendState{4001, 9, 123456, bodies},
      LoadScene{"PvPMain"},
      Bye{},
      TestKnob{Knob::DelayOutMs, 1200},
      Welcome{77, "Ann"},
      Pong{1, 2},
      LobbyJoined{},
      LobbyLeft{},
      RoomList{true, {{"R", 1, 2, true, true, false}, {"S", 2, 2, false, true, true}}},
      CreateFailed{7, FailReason::NameTaken},
      JoinFailed{8, FailReason::Full},
      RoomJoined{"R", 2, true, true, 4, 3, "PvPMain", 2, {{3, "Ann", 0, props}, {4, "Bob", 1, {}}}, {map, ragdoll}},
      RoomLeft{},
      PlayerEntered{4, "Bob", 1},
      PlayerLeft{4, LeaveReason::Lost},
      MasterChanged{4},
      OwnerChanged{3001, 4},
      RoomFlags{false, false},
      PropsChanged{3, props},
      RpcCalled{3, 3001, "FinishResult"},
      ragdoll,
      Despawned{4001},
      StateRelayed{4001, 9, 100, 200, bodies},
      SceneLoaded{"PvPMain", 3},
      Error{ErrorCode::NotOwner, 11},
      TestStats{5, 2, 1},
  };
}

TEST(RoomsCodec, EveryMessageRoundTrips) {
  auto all = EveryMessage();
  ASSERT_EQ(all.size(), std::variant_size_v<Message>) << "a message type is missing from the table";
  for (const Message& m : all) {
    SCOPED_TRACE(MessageName(MessageType(m)));
    std::vector<uint8_t> bytes = Encode(m);
    // The type travels in the first byte; BadTagsAreRefused relies on this when it builds packets
    // by hand.
    ASSERT_EQ(bytes[0], MessageType(m));
    std::optional<Message> back = Decode(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, m);
  }
}

TEST(RoomsCodec, ValuesKeepTheirTypes) {
  // A bool true, an int 1 and a float 1 print alike but are different values.
  SetProps m{{{"a", true}, {"b", int32_t(1)}, {"c", 1.0f}, {"d", std::string("1")}}};
  auto back = std::get<SetProps>(*Decode(Encode(m)));
  EXPECT_TRUE(std::holds_alternative<bool>(back.props[0].second));
  EXPECT_TRUE(std::holds_alternative<int32_t>(back.props[1].second));
  EXPECT_TRUE(std::holds_alternative<float>(back.props[2].second));
  EXPECT_TRUE(std::holds_alternative<std::string>(back.props[3].second));
}

TEST(RoomsCodec, EveryTruncationAndPaddingIsRefused) {
  for (const Message& m : EveryMessage()) {
    SCOPED_TRACE(MessageName(MessageType(m)));
    std::vector<uint8_t> bytes = Encode(m);
    // Starts at 0, so the empty packet is covered too, and stops one short of the full length,
    // which is valid.
    for (size_t n = 0; n < bytes.size(); ++n)
      EXPECT_FALSE(Decode(std::span(bytes.data(), n)).has_value()) << "cut to " << n << " bytes";
    // Decode has to use up the packet exactly: a complete message with a byte left over is refused
    // as well.
    bytes.push_back(0);
    EXPECT_FALSE(Decode(bytes).has_value()) << "one byte too many";
  }
}

TEST(RoomsCodec, BadTagsAreRefused) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const uint8_t setProps = MessageType(SetProps{});
  const uint8_t hello = MessageType(Hello{});
  // Each packet is well formed up to one bad spot. The property cases read as type, count 1, key
  // length 1, 'k', value tag, value; tag 1 is a bool, so its value byte may not be 2. In the HELLO
  // case the version takes two bytes, then a length of 200 is followed by a single character.
  // Types start at 1, so with 39 message types the first one past the last is 40.
  const Case cases[] = {
      {"type 0", {0}},
      {"type past the last", {uint8_t(std::variant_size_v<Message> + 1)}},
      {"value tag 0", {setProps, 1, 1, 'k', 0, 0}},
      {"value tag 5", {setProps, 1, 1, 'k', 5, 0}},
      {"bool byte 2", {setProps, 1, 1, 'k', 1, 2}},
      {"string longer than the packet", {hello, 1, 0, 200, 'a'}},
      {"list count past the end", {MessageType(RoomList{}), 0, 0xFF, 0xFF}},
      {"unknown fail reason", {MessageType(JoinFailed{}), 0, 0, 0, 0, 99}},
  };
  for (const Case& c : cases) EXPECT_FALSE(Decode(c.bytes).has_value()) << c.what;

  std::vector<uint8_t> spawn = Encode(Spawn{4001, Scope::Room, "MapPVP", {}, 0});
  // The untouched bytes must decode first, so that the refusal below can only come from the
  // changed byte.
  ASSERT_TRUE(Decode(spawn).has_value());
  // Index 5 because the type takes byte 0 and the view id bytes 1 to 4.
  spawn[5] = 2;  // the scope byte
  EXPECT_FALSE(Decode(spawn).has_value()) << "scope 2";
}

}  // namespace
