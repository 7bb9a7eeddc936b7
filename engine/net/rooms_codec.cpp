#include "engine/net/rooms_codec.h"

#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

namespace eng::rooms {
namespace {

class Writer {
 public:
  std::vector<uint8_t> out;

  void U8(uint8_t v) { out.push_back(v); }
  void Bool(bool v) { U8(v ? 1 : 0); }
  void U16(uint16_t v) {
    U8(uint8_t(v));
    U8(uint8_t(v >> 8));
  }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(uint8_t(v >> (8 * i)));
  }
  void I32(int32_t v) { U32(uint32_t(v)); }
  void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
  // Longer texts are cut: the caller's limits are far below 255 bytes.
  void Str(const std::string& s) {
    size_t n = std::min<size_t>(s.size(), 255);
    U8(uint8_t(n));
    out.insert(out.end(), s.begin(), s.begin() + long(n));
  }
  void V3(const Vec3& v) {
    F32(v.x);
    F32(v.y);
    F32(v.z);
  }
  void Val(const Value& v) {
    U8(uint8_t(v.index() + 1));
    std::visit(
        [this](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, bool>) Bool(x);
          else if constexpr (std::is_same_v<T, int32_t>) I32(x);
          else if constexpr (std::is_same_v<T, float>) F32(x);
          else Str(x);
        },
        v);
  }
  void Props(const Properties& p) {
    size_t n = std::min<size_t>(p.size(), 255);
    U8(uint8_t(n));
    for (size_t i = 0; i < n; ++i) {
      Str(p[i].first);
      Val(p[i].second);
    }
  }
  void Bodies(const std::vector<BodyState>& b) {
    size_t n = std::min<size_t>(b.size(), 255);
    U8(uint8_t(n));
    for (size_t i = 0; i < n; ++i) {
      F32(b[i].x);
      F32(b[i].y);
      F32(b[i].angle);
      F32(b[i].vx);
      F32(b[i].vy);
      F32(b[i].angularVelocity);
    }
  }
  void Obj(const Spawned& s) {
    I32(s.owner);
    U32(s.view);
    U8(uint8_t(s.scope));
    Str(s.templateName);
    V3(s.position);
    F32(s.rotation);
  }
  template <class T, class F>
  void List(const std::vector<T>& items, F each) {
    size_t n = std::min<size_t>(items.size(), 0xFFFF);
    U16(uint16_t(n));
    for (size_t i = 0; i < n; ++i) each(items[i]);
  }
};

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> b) : bytes_(b) {}
  bool ok = true;

  bool Done() const { return ok && pos_ == bytes_.size(); }
  uint8_t U8() {
    if (pos_ >= bytes_.size()) return ok = false, 0;
    return bytes_[pos_++];
  }
  bool Bool() {
    uint8_t v = U8();
    if (v > 1) ok = false;
    return v == 1;
  }
  uint16_t U16() {
    uint16_t lo = U8();
    return uint16_t(lo | (uint16_t(U8()) << 8));
  }
  uint32_t U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(U8()) << (8 * i);
    return v;
  }
  int32_t I32() { return int32_t(U32()); }
  int8_t I8() { return int8_t(U8()); }
  float F32() { return std::bit_cast<float>(U32()); }
  std::string Str() {
    size_t n = U8();
    if (!ok || bytes_.size() - pos_ < n) return ok = false, std::string();
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return s;
  }
  Vec3 V3() {
    Vec3 v;
    v.x = F32();
    v.y = F32();
    v.z = F32();
    return v;
  }
  Value Val() {
    switch (U8()) {
      case 1: return Bool();
      case 2: return I32();
      case 3: return F32();
      case 4: return Str();
      default: ok = false; return false;
    }
  }
  Properties Props() {
    Properties p;
    size_t n = U8();
    for (size_t i = 0; ok && i < n; ++i) {
      std::string k = Str();
      Value v = Val();
      p.emplace_back(std::move(k), std::move(v));
    }
    return p;
  }
  std::vector<BodyState> Bodies() {
    std::vector<BodyState> b;
    size_t n = U8();
    for (size_t i = 0; ok && i < n; ++i) {
      BodyState s;
      s.x = F32();
      s.y = F32();
      s.angle = F32();
      s.vx = F32();
      s.vy = F32();
      s.angularVelocity = F32();
      b.push_back(s);
    }
    return b;
  }
  Scope ScopeByte() {
    uint8_t v = U8();
    if (v > 1) ok = false;
    return Scope(v);
  }
  Spawned Obj() {
    Spawned s;
    s.owner = I32();
    s.view = U32();
    s.scope = ScopeByte();
    s.templateName = Str();
    s.position = V3();
    s.rotation = F32();
    return s;
  }
  template <class T, class F>
  std::vector<T> List(F each) {
    std::vector<T> items;
    size_t n = U16();
    // Each item takes at least one byte: a count past the end is a lie.
    if (n > bytes_.size() - std::min(pos_, bytes_.size())) ok = false;
    for (size_t i = 0; ok && i < n; ++i) items.push_back(each());
    return items;
  }
  template <class E>
  E EnumIn(uint8_t lo, uint8_t hi) {
    uint8_t v = U8();
    if (v < lo || v > hi) ok = false;
    return E(v);
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

void Put(Writer& w, const Hello& m) {
  w.U16(m.protocol);
  w.Str(m.appId);
  w.Str(m.appVersion);
  w.Str(m.nickname);
}
void Get(Reader& r, Hello& m) {
  m.protocol = r.U16();
  m.appId = r.Str();
  m.appVersion = r.Str();
  m.nickname = r.Str();
}
void Put(Writer& w, const Nick& m) { w.Str(m.nickname); }
void Get(Reader& r, Nick& m) { m.nickname = r.Str(); }
void Put(Writer& w, const Ping& m) { w.U32(m.clientMs); }
void Get(Reader& r, Ping& m) { m.clientMs = r.U32(); }
void Put(Writer&, const JoinLobby&) {}
void Get(Reader&, JoinLobby&) {}
void Put(Writer&, const LeaveLobby&) {}
void Get(Reader&, LeaveLobby&) {}
void Put(Writer& w, const CreateRoom& m) {
  w.U32(m.requestId);
  w.Str(m.name);
  w.U8(m.maxPlayers);
  w.Bool(m.open);
  w.Bool(m.visible);
}
void Get(Reader& r, CreateRoom& m) {
  m.requestId = r.U32();
  m.name = r.Str();
  m.maxPlayers = r.U8();
  m.open = r.Bool();
  m.visible = r.Bool();
}
void Put(Writer& w, const JoinRoom& m) {
  w.U32(m.requestId);
  w.Str(m.name);
}
void Get(Reader& r, JoinRoom& m) {
  m.requestId = r.U32();
  m.name = r.Str();
}
void Put(Writer&, const LeaveRoom&) {}
void Get(Reader&, LeaveRoom&) {}
void Put(Writer& w, const SetRoomFlags& m) {
  w.Bool(m.open);
  w.Bool(m.visible);
}
void Get(Reader& r, SetRoomFlags& m) {
  m.open = r.Bool();
  m.visible = r.Bool();
}
void Put(Writer& w, const SetProps& m) { w.Props(m.props); }
void Get(Reader& r, SetProps& m) { m.props = r.Props(); }
void Put(Writer& w, const CallRpc& m) {
  w.U32(m.view);
  w.Str(m.name);
}
void Get(Reader& r, CallRpc& m) {
  m.view = r.U32();
  m.name = r.Str();
}
void Put(Writer& w, const Spawn& m) {
  w.U32(m.view);
  w.U8(uint8_t(m.scope));
  w.Str(m.templateName);
  w.V3(m.position);
  w.F32(m.rotation);
}
void Get(Reader& r, Spawn& m) {
  m.view = r.U32();
  m.scope = r.ScopeByte();
  m.templateName = r.Str();
  m.position = r.V3();
  m.rotation = r.F32();
}
void Put(Writer& w, const Despawn& m) { w.U32(m.view); }
void Get(Reader& r, Despawn& m) { m.view = r.U32(); }
void Put(Writer& w, const SendState& m) {
  w.U32(m.view);
  w.U32(m.seq);
  w.U32(m.ownerMs);
  w.Bodies(m.bodies);
}
void Get(Reader& r, SendState& m) {
  m.view = r.U32();
  m.seq = r.U32();
  m.ownerMs = r.U32();
  m.bodies = r.Bodies();
}
void Put(Writer& w, const LoadScene& m) { w.Str(m.scene); }
void Get(Reader& r, LoadScene& m) { m.scene = r.Str(); }
void Put(Writer&, const Bye&) {}
void Get(Reader&, Bye&) {}
void Put(Writer& w, const TestKnob& m) {
  w.U8(uint8_t(m.knob));
  w.I32(m.value);
}
void Get(Reader& r, TestKnob& m) {
  m.knob = r.EnumIn<Knob>(1, 7);
  m.value = r.I32();
}
void Put(Writer& w, const Welcome& m) {
  w.U32(m.serverMs);
  w.Str(m.nickname);
}
void Get(Reader& r, Welcome& m) {
  m.serverMs = r.U32();
  m.nickname = r.Str();
}
void Put(Writer& w, const Pong& m) {
  w.U32(m.clientMs);
  w.U32(m.serverMs);
}
void Get(Reader& r, Pong& m) {
  m.clientMs = r.U32();
  m.serverMs = r.U32();
}
void Put(Writer&, const LobbyJoined&) {}
void Get(Reader&, LobbyJoined&) {}
void Put(Writer&, const LobbyLeft&) {}
void Get(Reader&, LobbyLeft&) {}
void Put(Writer& w, const RoomList& m) {
  w.Bool(m.full);
  w.List(m.rooms, [&](const RoomEntry& e) {
    w.Str(e.name);
    w.U8(e.count);
    w.U8(e.maxPlayers);
    w.Bool(e.open);
    w.Bool(e.visible);
    w.Bool(e.removed);
  });
}
void Get(Reader& r, RoomList& m) {
  m.full = r.Bool();
  m.rooms = r.List<RoomEntry>([&] {
    RoomEntry e;
    e.name = r.Str();
    e.count = r.U8();
    e.maxPlayers = r.U8();
    e.open = r.Bool();
    e.visible = r.Bool();
    e.removed = r.Bool();
    return e;
  });
}
void Put(Writer& w, const CreateFailed& m) {
  w.U32(m.requestId);
  w.U8(uint8_t(m.reason));
}
void Get(Reader& r, CreateFailed& m) {
  m.requestId = r.U32();
  m.reason = r.EnumIn<FailReason>(1, 7);
}
void Put(Writer& w, const JoinFailed& m) {
  w.U32(m.requestId);
  w.U8(uint8_t(m.reason));
}
void Get(Reader& r, JoinFailed& m) {
  m.requestId = r.U32();
  m.reason = r.EnumIn<FailReason>(1, 7);
}
void Put(Writer& w, const RoomJoined& m) {
  w.Str(m.name);
  w.U8(m.maxPlayers);
  w.Bool(m.open);
  w.Bool(m.visible);
  w.I32(m.ownActor);
  w.I32(m.masterActor);
  w.Str(m.scene);
  w.U32(m.sceneSeq);
  w.List(m.players, [&](const PlayerInfo& p) {
    w.I32(p.actor);
    w.Str(p.nickname);
    w.U8(uint8_t(p.number));
    w.Props(p.props);
  });
  w.List(m.objects, [&](const Spawned& s) { w.Obj(s); });
}
void Get(Reader& r, RoomJoined& m) {
  m.name = r.Str();
  m.maxPlayers = r.U8();
  m.open = r.Bool();
  m.visible = r.Bool();
  m.ownActor = r.I32();
  m.masterActor = r.I32();
  m.scene = r.Str();
  m.sceneSeq = r.U32();
  m.players = r.List<PlayerInfo>([&] {
    PlayerInfo p;
    p.actor = r.I32();
    p.nickname = r.Str();
    p.number = r.I8();
    p.props = r.Props();
    return p;
  });
  m.objects = r.List<Spawned>([&] { return r.Obj(); });
}
void Put(Writer&, const RoomLeft&) {}
void Get(Reader&, RoomLeft&) {}
void Put(Writer& w, const PlayerEntered& m) {
  w.I32(m.actor);
  w.Str(m.nickname);
  w.U8(uint8_t(m.number));
}
void Get(Reader& r, PlayerEntered& m) {
  m.actor = r.I32();
  m.nickname = r.Str();
  m.number = r.I8();
}
void Put(Writer& w, const PlayerLeft& m) {
  w.I32(m.actor);
  w.U8(uint8_t(m.reason));
}
void Get(Reader& r, PlayerLeft& m) {
  m.actor = r.I32();
  m.reason = r.EnumIn<LeaveReason>(1, 3);
}
void Put(Writer& w, const MasterChanged& m) { w.I32(m.actor); }
void Get(Reader& r, MasterChanged& m) { m.actor = r.I32(); }
void Put(Writer& w, const OwnerChanged& m) {
  w.U32(m.view);
  w.I32(m.actor);
}
void Get(Reader& r, OwnerChanged& m) {
  m.view = r.U32();
  m.actor = r.I32();
}
void Put(Writer& w, const RoomFlags& m) {
  w.Bool(m.open);
  w.Bool(m.visible);
}
void Get(Reader& r, RoomFlags& m) {
  m.open = r.Bool();
  m.visible = r.Bool();
}
void Put(Writer& w, const PropsChanged& m) {
  w.I32(m.actor);
  w.Props(m.props);
}
void Get(Reader& r, PropsChanged& m) {
  m.actor = r.I32();
  m.props = r.Props();
}
void Put(Writer& w, const RpcCalled& m) {
  w.I32(m.sender);
  w.U32(m.view);
  w.Str(m.name);
}
void Get(Reader& r, RpcCalled& m) {
  m.sender = r.I32();
  m.view = r.U32();
  m.name = r.Str();
}
void Put(Writer& w, const Spawned& m) { w.Obj(m); }
void Get(Reader& r, Spawned& m) { m = r.Obj(); }
void Put(Writer& w, const Despawned& m) { w.U32(m.view); }
void Get(Reader& r, Despawned& m) { m.view = r.U32(); }
void Put(Writer& w, const StateRelayed& m) {
  w.U32(m.view);
  w.U32(m.seq);
  w.U32(m.ownerMs);
  w.U32(m.serverMs);
  w.Bodies(m.bodies);
}
void Get(Reader& r, StateRelayed& m) {
  m.view = r.U32();
  m.seq = r.U32();
  m.ownerMs = r.U32();
  m.serverMs = r.U32();
  m.bodies = r.Bodies();
}
void Put(Writer& w, const SceneLoaded& m) {
  w.Str(m.scene);
  w.U32(m.seq);
}
void Get(Reader& r, SceneLoaded& m) {
  m.scene = r.Str();
  m.seq = r.U32();
}
void Put(Writer& w, const Error& m) {
  w.U8(uint8_t(m.code));
  w.U8(m.about);
}
void Get(Reader& r, Error& m) {
  m.code = r.EnumIn<ErrorCode>(1, 11);
  m.about = r.U8();
}
void Put(Writer& w, const TestStats& m) {
  w.U32(m.refusals);
  w.U32(m.peers);
  w.U32(m.rooms);
}
void Get(Reader& r, TestStats& m) {
  m.refusals = r.U32();
  m.peers = r.U32();
  m.rooms = r.U32();
}

template <size_t I>
bool DecodeAs(size_t index, Reader& r, std::optional<Message>& out) {
  if constexpr (I < std::variant_size_v<Message>) {
    if (index != I) return DecodeAs<I + 1>(index, r, out);
    std::variant_alternative_t<I, Message> m;
    Get(r, m);
    if (r.Done()) out = std::move(m);
    return true;
  } else {
    return false;
  }
}

}  // namespace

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
  static_assert(std::size(kNames) == std::variant_size_v<Message>);
  if (type == 0 || type > std::size(kNames)) return "UNKNOWN";
  return kNames[type - 1];
}

std::vector<uint8_t> Encode(const Message& message) {
  Writer w;
  w.U8(MessageType(message));
  std::visit([&](const auto& m) { Put(w, m); }, message);
  return std::move(w.out);
}

std::optional<Message> Decode(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  Reader r(bytes.subspan(1));
  std::optional<Message> out;
  if (bytes[0] == 0) return std::nullopt;
  DecodeAs<0>(size_t(bytes[0]) - 1, r, out);
  return out;
}

}  // namespace eng::rooms
