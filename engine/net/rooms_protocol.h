#pragma once
// The rooms protocol: the messages a rooms client and the rooms server
// exchange over ENet. One message per packet; channel 0 is reliable and
// ordered (everything but transform states), channel 1 is unreliable and
// sequenced (states only, better dropped than late).
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng::rooms {

inline constexpr uint16_t kProtocolVersion = 1;
inline constexpr uint8_t kReliableChannel = 0;
inline constexpr uint8_t kStateChannel = 1;
inline constexpr uint8_t kChannelCount = 2;

// Limits both sides agree on; the server refuses anything larger.
inline constexpr size_t kMaxNicknameBytes = 16;
inline constexpr size_t kMaxRoomNameBytes = 32;
inline constexpr size_t kMaxSceneNameBytes = 32;
inline constexpr size_t kMaxKeyBytes = 32;
inline constexpr size_t kMaxStringValueBytes = 64;
inline constexpr size_t kMaxKeysPerPlayer = 32;
inline constexpr size_t kMaxBodiesPerState = 32;
inline constexpr int32_t kViewsPerActor = 1000;

/// A property value keeps its type on the wire: a bool, an int, a float and
/// a string are different values even when they print alike.
using Value = std::variant<bool, int32_t, float, std::string>;
/// Keys in the order they were written.
using Properties = std::vector<std::pair<std::string, Value>>;

enum class Scope : uint8_t { Player = 0, Room = 1 };

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

struct BodyState {
  float x = 0, y = 0, angle = 0, vx = 0, vy = 0, angularVelocity = 0;
  bool operator==(const BodyState&) const = default;
};

// ---- client to server ----
struct Hello {
  uint16_t protocol = kProtocolVersion;
  std::string appId, appVersion, nickname;
  bool operator==(const Hello&) const = default;
};
struct Nick {
  std::string nickname;
  bool operator==(const Nick&) const = default;
};
struct Ping {
  uint32_t clientMs = 0;
  bool operator==(const Ping&) const = default;
};
struct JoinLobby {
  bool operator==(const JoinLobby&) const = default;
};
struct LeaveLobby {
  bool operator==(const LeaveLobby&) const = default;
};
struct CreateRoom {
  uint32_t requestId = 0;
  std::string name;
  uint8_t maxPlayers = 2;
  bool open = true, visible = true;
  bool operator==(const CreateRoom&) const = default;
};
struct JoinRoom {
  uint32_t requestId = 0;
  std::string name;
  bool operator==(const JoinRoom&) const = default;
};
struct LeaveRoom {
  bool operator==(const LeaveRoom&) const = default;
};
struct SetRoomFlags {
  bool open = true, visible = true;
  bool operator==(const SetRoomFlags&) const = default;
};
/// Writes the sender's own properties; there is no way to name another player.
struct SetProps {
  Properties props;
  bool operator==(const SetProps&) const = default;
};
struct CallRpc {
  uint32_t view = 0;
  std::string name;
  bool operator==(const CallRpc&) const = default;
};
struct Spawn {
  uint32_t view = 0;
  Scope scope = Scope::Player;
  std::string templateName;
  Vec3 position;
  float rotation = 0;
  bool operator==(const Spawn&) const = default;
};
struct Despawn {
  uint32_t view = 0;
  bool operator==(const Despawn&) const = default;
};
struct SendState {
  uint32_t view = 0, seq = 0, ownerMs = 0;
  std::vector<BodyState> bodies;
  bool operator==(const SendState&) const = default;
};
struct LoadScene {
  std::string scene;
  bool operator==(const LoadScene&) const = default;
};
struct Bye {
  bool operator==(const Bye&) const = default;
};

/// Loopback test servers only: change a knob of the running server.
enum class Knob : uint8_t {
  DelayInMs = 1,      // hold every received message this long before handling it
  DelayOutMs = 2,     // hold every sent message this long
  StateDropPercent = 3,
  DropPeer = 4,       // value = actor in the sender's room; reset its link with no notice
  HandOverMaster = 5, // value = actor in the sender's room
  PeerTimeoutMs = 6,
  QueryStats = 7,     // answered with TestStats
};
struct TestKnob {
  Knob knob = Knob::QueryStats;
  int32_t value = 0;
  bool operator==(const TestKnob&) const = default;
};

// ---- server to client ----
struct Welcome {
  uint32_t serverMs = 0;
  std::string nickname;  // as the server will show it
  bool operator==(const Welcome&) const = default;
};
struct Pong {
  uint32_t clientMs = 0, serverMs = 0;
  bool operator==(const Pong&) const = default;
};
struct LobbyJoined {
  bool operator==(const LobbyJoined&) const = default;
};
struct LobbyLeft {
  bool operator==(const LobbyLeft&) const = default;
};
struct RoomEntry {
  std::string name;
  uint8_t count = 0, maxPlayers = 0;
  bool open = true, visible = true, removed = false;
  bool operator==(const RoomEntry&) const = default;
};
struct RoomList {
  bool full = false;
  std::vector<RoomEntry> rooms;
  bool operator==(const RoomList&) const = default;
};
enum class FailReason : uint8_t { NameTaken = 1, BadName = 2, NoSuchRoom = 3, Closed = 4, Full = 5, AlreadyInRoom = 6, ServerFull = 7 };
struct CreateFailed {
  uint32_t requestId = 0;
  FailReason reason = FailReason::NameTaken;
  bool operator==(const CreateFailed&) const = default;
};
struct JoinFailed {
  uint32_t requestId = 0;
  FailReason reason = FailReason::NoSuchRoom;
  bool operator==(const JoinFailed&) const = default;
};
struct PlayerInfo {
  int32_t actor = 0;
  std::string nickname;
  int8_t number = -1;
  Properties props;
  bool operator==(const PlayerInfo&) const = default;
};
struct Spawned {
  int32_t owner = 0;
  uint32_t view = 0;
  Scope scope = Scope::Player;
  std::string templateName;
  Vec3 position;
  float rotation = 0;
  bool operator==(const Spawned&) const = default;
};
struct RoomJoined {
  std::string name;
  uint8_t maxPlayers = 2;
  bool open = true, visible = true;
  int32_t ownActor = 0, masterActor = 0;
  std::string scene;
  uint32_t sceneSeq = 0;
  std::vector<PlayerInfo> players;  // sorted by actor
  std::vector<Spawned> objects;     // the room's buffered objects
  bool operator==(const RoomJoined&) const = default;
};
struct RoomLeft {
  bool operator==(const RoomLeft&) const = default;
};
struct PlayerEntered {
  int32_t actor = 0;
  std::string nickname;
  int8_t number = -1;
  bool operator==(const PlayerEntered&) const = default;
};
enum class LeaveReason : uint8_t { Left = 1, Bye = 2, Lost = 3 };
struct PlayerLeft {
  int32_t actor = 0;
  LeaveReason reason = LeaveReason::Left;
  bool operator==(const PlayerLeft&) const = default;
};
struct MasterChanged {
  int32_t actor = 0;
  bool operator==(const MasterChanged&) const = default;
};
struct OwnerChanged {
  uint32_t view = 0;
  int32_t actor = 0;
  bool operator==(const OwnerChanged&) const = default;
};
struct RoomFlags {
  bool open = true, visible = true;
  bool operator==(const RoomFlags&) const = default;
};
struct PropsChanged {
  int32_t actor = 0;
  Properties props;
  bool operator==(const PropsChanged&) const = default;
};
struct RpcCalled {
  int32_t sender = 0;
  uint32_t view = 0;
  std::string name;
  bool operator==(const RpcCalled&) const = default;
};
struct Despawned {
  uint32_t view = 0;
  bool operator==(const Despawned&) const = default;
};
struct StateRelayed {
  uint32_t view = 0, seq = 0, ownerMs = 0, serverMs = 0;
  std::vector<BodyState> bodies;
  bool operator==(const StateRelayed&) const = default;
};
struct SceneLoaded {
  std::string scene;
  uint32_t seq = 0;
  bool operator==(const SceneLoaded&) const = default;
};
enum class ErrorCode : uint8_t {
  Malformed = 1, NotWelcome = 2, BadVersion = 3, NotInRoom = 4, NotMaster = 5, NotOwner = 6,
  NotAllowed = 7, BadValue = 8, RateLimited = 9, InRoom = 10, TooMany = 11,
};
struct Error {
  ErrorCode code = ErrorCode::Malformed;
  uint8_t about = 0;  // the type byte of the refused message
  bool operator==(const Error&) const = default;
};
struct TestStats {
  uint32_t refusals = 0, peers = 0, rooms = 0;
  bool operator==(const TestStats&) const = default;
};

/// Every message; the index in this list is not the wire type (see MessageType).
using Message = std::variant<Hello, Nick, Ping, JoinLobby, LeaveLobby, CreateRoom, JoinRoom, LeaveRoom, SetRoomFlags,
                             SetProps, CallRpc, Spawn, Despawn, SendState, LoadScene, Bye, TestKnob, Welcome, Pong,
                             LobbyJoined, LobbyLeft, RoomList, CreateFailed, JoinFailed, RoomJoined, RoomLeft,
                             PlayerEntered, PlayerLeft, MasterChanged, OwnerChanged, RoomFlags, PropsChanged, RpcCalled,
                             Spawned, Despawned, StateRelayed, SceneLoaded, Error, TestStats>;

/// The wire type byte of a message.
uint8_t MessageType(const Message& m);
/// A short name for logs ("SET_PROPS").
const char* MessageName(uint8_t type);

}  // namespace eng::rooms
