/*
 * Turns a rooms message into packet bytes and back through one field list per type, the Fields
 * overloads, so writing and reading follow the same order. Encode puts the type byte first and
 * runs the list with a Writer; Decode picks the type from that byte and runs the same list with a
 * Reader. Both choose an encoding by the C++ type of the field and call Fields again for a nested
 * record. The Writer shortens what exceeds a length or count prefix, while the Reader notes a
 * failure in one flag, and Decode then yields nothing. Each call builds its own Writer or Reader,
 * so no state is kept between calls.
 */
#include "engine/net/rooms_codec.h"

#include <bit>
#include <concepts>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace eng::rooms {
namespace {

// Each message lists its fields once, in wire order (see Fields below); the
// writer and the reader walk that list, each picking the encoding by type.
template <class M, class T>
concept Of = std::same_as<std::remove_const_t<M>, T>;

// A wire enum is one byte; the reader refuses one outside its named range.
struct ByteRange {
  // Both ends are inclusive.
  uint8_t lo, hi;
};
// With lo above hi no byte passes, so an enum without its own range makes every message that
// carries it fail to decode.
template <class E>
constexpr ByteRange kEnumRange{1, 0};  // none: every wire enum names its own below
template <>
constexpr ByteRange kEnumRange<Scope>{0, 1};
// A new last enumerator needs hi raised too: the writer does not check the range, so a Knob of 8
// would be sent and then refused by the reader.
template <>
constexpr ByteRange kEnumRange<Knob>{1, 7};
template <>
constexpr ByteRange kEnumRange<FailReason>{1, 7};
template <>
constexpr ByteRange kEnumRange<LeaveReason>{1, 3};
template <>
constexpr ByteRange kEnumRange<ErrorCode>{1, 11};

// Fields is declared further down; the calls here still find it because lookup by argument type
// happens when the templates are instantiated.
class Writer {
 public:
  std::vector<uint8_t> out;

  // The comma fold runs left to right, which is what makes the argument order in Fields the wire
  // order.
  template <class... T>
  void operator()(const T&... fields) {
    (Field(fields), ...);
  }

 private:
  void U8(uint8_t v) { out.push_back(v); }
  // Low byte first: 0x0102 goes out as 02 01.
  void U16(uint16_t v) {
    U8(uint8_t(v));
    U8(uint8_t(v >> 8));
  }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(uint8_t(v >> (8 * i)));
  }
  // Longer texts are cut: the caller's limits are far below 255 bytes.
  void Str(const std::string& s) {
    size_t n = std::min<size_t>(s.size(), 255);
    U8(uint8_t(n));
    out.insert(out.end(), s.begin(), s.begin() + long(n));
  }
  void Val(const Value& v) {
    // The tag is the position in Value plus one, so an int32_t (index 1) gets tag 2. Reordering
    // Value's alternatives would break the match with the cases in Reader::Val.
    U8(uint8_t(v.index() + 1));
    std::visit([this](const auto& x) { Field(x); }, v);
  }
  // A property set and a state's bodies are counted in one byte, other lists in two.
  template <class T>
  void Items(const std::vector<T>& items, size_t most) {
    // The count and the loop share this cut. Without it 256 pairs would announce a count of 0 in
    // one byte, and the reader would take the pairs for the next field.
    size_t n = std::min(items.size(), most);
    if (most > 255) U16(uint16_t(n));
    else U8(uint8_t(n));
    for (size_t i = 0; i < n; ++i) Item(items[i]);
  }
  void Item(const std::pair<std::string, Value>& p) {
    Str(p.first);
    Val(p.second);
  }
  template <class T>
  void Item(const T& item) {
    Fields(*this, item);
  }

  // The order of the tests matters: a string, a property set and a body list also have begin(), so
  // they must be matched before the general list case with its two-byte count.
  template <class T>
  void Field(const T& v) {
    if constexpr (std::is_same_v<T, bool>) U8(v ? 1 : 0);
    else if constexpr (std::is_same_v<T, uint8_t>) U8(v);
    else if constexpr (std::is_same_v<T, int8_t>) U8(uint8_t(v));
    else if constexpr (std::is_same_v<T, uint16_t>) U16(v);
    else if constexpr (std::is_same_v<T, uint32_t>) U32(v);
    else if constexpr (std::is_same_v<T, int32_t>) U32(uint32_t(v));
    else if constexpr (std::is_same_v<T, float>) U32(std::bit_cast<uint32_t>(v));
    else if constexpr (std::is_same_v<T, std::string>) Str(v);
    else if constexpr (std::is_enum_v<T>) U8(uint8_t(v));
    else if constexpr (std::is_same_v<T, Properties>) Items(v, 255);
    else if constexpr (std::is_same_v<T, std::vector<BodyState>>) Items(v, 255);
    else if constexpr (requires { v.begin(); }) Items(v, 0xFFFF);
    else Fields(*this, v);
  }
};

// Failure is sticky: nothing sets ok back to true, so the Fields lists need no check after each
// field. Values read after a failure are fillers that Decode drops with the message.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> b) : bytes_(b) {}
  bool ok = true;

  // Leftover bytes count as a failure as well, so a packet must match its field list exactly.
  bool Done() const { return ok && pos_ == bytes_.size(); }

  template <class... T>
  void operator()(T&... fields) {
    (Field(fields), ...);
  }

 private:
  uint8_t U8() {
    // Past the end it yields 0 and leaves the position alone, so multi-byte reads need no length
    // check of their own.
    if (pos_ >= bytes_.size()) return ok = false, 0;
    return bytes_[pos_++];
  }
  bool Bool() {
    uint8_t v = U8();
    if (v > 1) ok = false;
    return v == 1;
  }
  uint16_t U16() {
    // The low byte is read in a statement of its own, since the operands of | have no fixed
    // evaluation order.
    uint16_t lo = U8();
    return uint16_t(lo | (uint16_t(U8()) << 8));
  }
  uint32_t U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(U8()) << (8 * i);
    return v;
  }
  float F32() { return std::bit_cast<float>(U32()); }
  std::string Str() {
    size_t n = U8();
    // pos_ never exceeds the size, so the subtraction cannot wrap. A length of 5 with 3 bytes left
    // fails here before any are copied.
    if (!ok || bytes_.size() - pos_ < n) return ok = false, std::string();
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return s;
  }
  Value Val() {
    switch (U8()) {
      case 1: return Bool();
      case 2: return int32_t(U32());
      case 3: return F32();
      case 4: return Str();
      default: ok = false; return false;
    }
  }
  template <class T>
  void Items(std::vector<T>& items, size_t count) {
    items.clear();
    // Stops at the first failed item, so a large count over a short packet does not run on.
    for (size_t i = 0; ok && i < count; ++i) items.push_back(Item<T>());
  }
  template <class T>
  T Item() {
    if constexpr (std::is_same_v<T, std::pair<std::string, Value>>) {
      std::string k = Str();
      Value v = Val();
      return {std::move(k), std::move(v)};
    } else {
      T item;
      Fields(*this, item);
      return item;
    }
  }

  template <class T>
  void Field(T& v) {
    if constexpr (std::is_same_v<T, bool>) v = Bool();
    else if constexpr (std::is_same_v<T, uint8_t>) v = U8();
    else if constexpr (std::is_same_v<T, int8_t>) v = int8_t(U8());
    else if constexpr (std::is_same_v<T, uint16_t>) v = U16();
    else if constexpr (std::is_same_v<T, uint32_t>) v = U32();
    else if constexpr (std::is_same_v<T, int32_t>) v = int32_t(U32());
    else if constexpr (std::is_same_v<T, float>) v = F32();
    else if constexpr (std::is_same_v<T, std::string>) v = Str();
    else if constexpr (std::is_enum_v<T>) {
      // An out-of-range byte is still stored, but the cleared flag keeps the message from leaving
      // Decode.
      uint8_t b = U8();
      if (b < kEnumRange<T>.lo || b > kEnumRange<T>.hi) ok = false;
      v = T(b);
    } else if constexpr (std::is_same_v<T, Properties> || std::is_same_v<T, std::vector<BodyState>>) {
      Items(v, U8());
    } else if constexpr (requires { v.begin(); }) {
      size_t n = U16();
      // Each item takes at least one byte: a count past the end is a lie.
      if (n > bytes_.size() - std::min(pos_, bytes_.size())) ok = false;
      // After a count refused above, ok is false and this loop adds nothing.
      Items(v, n);
    } else {
      Fields(*this, v);
    }
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

// The fields of each message and of each record inside one, in wire order.
// A message without fields is its type byte alone.
template <class M>
  requires std::is_empty_v<std::remove_const_t<M>>
void Fields(auto&, M&) {}
// Of accepts the record both const and non-const, so one overload serves the Writer and the
// Reader.
void Fields(auto& io, Of<Vec3> auto& v) { io(v.x, v.y, v.z); }
void Fields(auto& io, Of<BodyState> auto& b) { io(b.x, b.y, b.angle, b.vx, b.vy, b.angularVelocity); }
void Fields(auto& io, Of<RoomEntry> auto& e) { io(e.name, e.count, e.maxPlayers, e.open, e.visible, e.removed); }
// A number of -1 travels as 0xFF and is cast back to -1.
void Fields(auto& io, Of<PlayerInfo> auto& p) { io(p.actor, p.nickname, p.number, p.props); }
void Fields(auto& io, Of<Spawned> auto& s) { io(s.owner, s.view, s.scope, s.templateName, s.position, s.rotation); }

void Fields(auto& io, Of<Hello> auto& m) { io(m.protocol, m.appId, m.appVersion, m.nickname); }
void Fields(auto& io, Of<Nick> auto& m) { io(m.nickname); }
void Fields(auto& io, Of<Ping> auto& m) { io(m.clientMs); }
void Fields(auto& io, Of<CreateRoom> auto& m) { io(m.requestId, m.name, m.maxPlayers, m.open, m.visible); }
void Fields(auto& io, Of<JoinRoom> auto& m) { io(m.requestId, m.name); }
void Fields(auto& io, Of<SetRoomFlags> auto& m) { io(m.open, m.visible); }
void Fields(auto& io, Of<SetProps> auto& m) { io(m.props); }
void Fields(auto& io, Of<CallRpc> auto& m) { io(m.view, m.name); }
void Fields(auto& io, Of<Spawn> auto& m) { io(m.view, m.scope, m.templateName, m.position, m.rotation); }
void Fields(auto& io, Of<Despawn> auto& m) { io(m.view); }
void Fields(auto& io, Of<SendState> auto& m) { io(m.view, m.seq, m.ownerMs, m.bodies); }
void Fields(auto& io, Of<LoadScene> auto& m) { io(m.scene); }
void Fields(auto& io, Of<TestKnob> auto& m) { io(m.knob, m.value); }
void Fields(auto& io, Of<Welcome> auto& m) { io(m.serverMs, m.nickname); }
void Fields(auto& io, Of<Pong> auto& m) { io(m.clientMs, m.serverMs); }
void Fields(auto& io, Of<RoomList> auto& m) { io(m.full, m.rooms); }
void Fields(auto& io, Of<CreateFailed> auto& m) { io(m.requestId, m.reason); }
void Fields(auto& io, Of<JoinFailed> auto& m) { io(m.requestId, m.reason); }
void Fields(auto& io, Of<RoomJoined> auto& m) {
  io(m.name, m.maxPlayers, m.open, m.visible, m.ownActor, m.masterActor, m.scene, m.sceneSeq, m.players, m.objects);
}
void Fields(auto& io, Of<PlayerEntered> auto& m) { io(m.actor, m.nickname, m.number); }
void Fields(auto& io, Of<PlayerLeft> auto& m) { io(m.actor, m.reason); }
void Fields(auto& io, Of<MasterChanged> auto& m) { io(m.actor); }
void Fields(auto& io, Of<OwnerChanged> auto& m) { io(m.view, m.actor); }
void Fields(auto& io, Of<RoomFlags> auto& m) { io(m.open, m.visible); }
void Fields(auto& io, Of<PropsChanged> auto& m) { io(m.actor, m.props); }
void Fields(auto& io, Of<RpcCalled> auto& m) { io(m.sender, m.view, m.name); }
void Fields(auto& io, Of<Despawned> auto& m) { io(m.view); }
// With 32 bodies this takes 16 bytes of integers, 1 of count and 32 * 24 of floats: 785, or 786
// with the type byte.
void Fields(auto& io, Of<StateRelayed> auto& m) { io(m.view, m.seq, m.ownerMs, m.serverMs, m.bodies); }
void Fields(auto& io, Of<SceneLoaded> auto& m) { io(m.scene, m.seq); }
void Fields(auto& io, Of<Error> auto& m) { io(m.code, m.about); }
void Fields(auto& io, Of<TestStats> auto& m) { io(m.refusals, m.peers, m.rooms); }

// Turns the run-time index into a compile-time type by trying the alternatives one after another.
// The return value only says that the type exists; a known type with a bad body returns true and
// leaves out empty.
template <size_t I>
bool DecodeAs(size_t index, Reader& r, std::optional<Message>& out) {
  if constexpr (I < std::variant_size_v<Message>) {
    if (index != I) return DecodeAs<I + 1>(index, r, out);
    std::variant_alternative_t<I, Message> m;
    Fields(r, m);
    if (r.Done()) out = std::move(m);
    return true;
  } else {
    return false;
  }
}

}  // namespace

// Counting from 1 keeps 0 free as an invalid type. Inserting or moving an alternative in Message
// renumbers those after it on the wire, so both ends must be built from the same list.
uint8_t MessageType(const Message& m) { return uint8_t(m.index() + 1); }

const char* MessageName(uint8_t type) {
  static const char* const kNames[] = {
      "HELLO",        "NICK",         "PING",          "JOIN_LOBBY",   "LEAVE_LOBBY",    "CREATE_ROOM",
      "JOIN_ROOM",    "LEAVE_ROOM",   "SET_ROOM_FLAGS", "SET_PROPS",   "RPC",            "SPAWN",
      "DESPAWN",      "STATE",        "LOAD_SCENE",    "BYE",          "TEST_KNOB",      "WELCOME",
      "PONG",         "LOBBY_JOINED", "LOBBY_LEFT",    "ROOM_LIST",    "CREATE_FAILED",  "JOIN_FAILED",
      "ROOM_JOINED",  "ROOM_LEFT",    "PLAYER_ENTERED", "PLAYER_LEFT", "MASTER_CHANGED", "OWNER_CHANGED",
      "ROOM_FLAGS",   "PROPS",        "RPC_CALLED",    "SPAWNED",      "DESPAWNED",      "STATE_RELAYED",
      "SCENE_LOADED", "ERROR",        "TEST_STATS"};
  // Checks the number of names, not their order, which has to follow Message by hand.
  static_assert(std::size(kNames) == std::variant_size_v<Message>);
  if (type == 0 || type > std::size(kNames)) return "UNKNOWN";
  return kNames[type - 1];
}

std::vector<uint8_t> Encode(const Message& message) {
  Writer w;
  w.out.push_back(MessageType(message));
  std::visit([&](const auto& m) { Fields(w, m); }, message);
  // w.out is a member, not a local variable, so without the move it would be copied.
  return std::move(w.out);
}

std::optional<Message> Decode(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  Reader r(bytes.subspan(1));
  std::optional<Message> out;
  // Type 0 has to go before the subtraction below, which would wrap. As an example, 02 02 68 69
  // gives index 1, a Nick, with the nickname "hi"; without the last byte the string fails and the
  // result is empty.
  if (bytes[0] == 0) return std::nullopt;
  DecodeAs<0>(size_t(bytes[0]) - 1, r, out);
  return out;
}

}  // namespace eng::rooms
