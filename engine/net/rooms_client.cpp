/*
 * Keeps one ENet connection to the rooms server and a local copy of the room: players, objects,
 * flags and master. Calls such as JoinRoom check the state, change it and send a message; the
 * answers come in through Service, which has to be called regularly. Service puts reliable
 * messages in inbox_ and passes them in order to Dispatch, which updates the copy and raises
 * events. State messages skip that queue. While loadingScene_ is set the inbox is held back, until
 * SceneLoadFinished releases it. Lost is the common end of a connection, whatever the cause.
 */
#include "engine/net/rooms_client.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/net/rooms_codec.h"

namespace eng {

using namespace rooms;

namespace {

// A requested disconnect waits this long for the server's answer.
constexpr uint32_t kDisconnectCapMs = 1000;
constexpr uint32_t kPingEveryMs = 1000;

// The static runs enet_initialize once per process, and a failure is remembered, so Connect keeps
// returning false after it.
bool EnetReady() {
  static const bool ready = enet_initialize() == 0;
  return ready;
}

}  // namespace

const Value* RoomPlayer::Get(const std::string& key) const {
  for (auto& [k, v] : props)
    if (k == key) return &v;
  return nullptr;
}

// A key that exists but holds another type also gives `absent`.
bool RoomPlayer::GetBool(const std::string& key, bool absent) const {
  const Value* v = Get(key);
  if (!v) return absent;
  if (auto* b = std::get_if<bool>(v)) return *b;
  return absent;
}

// Overwrites or adds the given keys; keys not mentioned keep their values.
void RoomPlayer::Merge(const Properties& changed) {
  for (auto& kv : changed) {
    auto it = std::find_if(props.begin(), props.end(), [&](auto& e) { return e.first == kv.first; });
    if (it != props.end())
      it->second = kv.second;
    else
      props.push_back(kv);
  }
}

const char* DisconnectCauseName(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::Client: return "client";
    case DisconnectCause::Timeout: return "timeout";
    case DisconnectCause::ConnectFailed: return "connect failed";
    case DisconnectCause::Refused: return "refused";
  }
  return "?";
}

RoomsClient::RoomsClient() = default;

RoomsClient::~RoomsClient() {
  // What is queued goes out first: an abrupt disconnect would overtake it.
  if (host_) enet_host_flush(host_);
  if (peer_) enet_peer_disconnect_now(peer_, 0);
  if (host_) enet_host_destroy(host_);
}

// Cut to 32 bits, so it wraps after about 49 days. Unsigned differences such as LocalMs() -
// lastPingMs_ stay right across one wrap.
uint32_t RoomsClient::LocalMs() const {
  using namespace std::chrono;
  return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

const char* RoomsClient::StateName() const {
  switch (state_) {
    case State::Disconnected: return "Disconnected";
    case State::Connecting: return "Connecting";
    case State::Authenticating: return "Authenticating";
    case State::ConnectedToMaster: return "ConnectedToMaster";
    case State::JoiningLobby: return "JoiningLobby";
    case State::JoinedLobby: return "JoinedLobby";
    case State::Joining: return "Joining";
    case State::Joined: return "Joined";
    case State::Leaving: return "Leaving";
    case State::Disconnecting: return "Disconnecting";
  }
  return "?";
}

// True from the server's Welcome until the link goes down, so the lobby, joining and leaving
// states count too.
bool RoomsClient::IsConnected() const {
  return state_ != State::Disconnected && state_ != State::Connecting && state_ != State::Authenticating &&
         state_ != State::Disconnecting;
}

// True means only that the attempt has begun; success or failure shows later through Service as
// `connected` or `disconnected`. The ENet host is made once and reused by later connections.
bool RoomsClient::Connect(const RoomsSettings& settings) {
  if (state_ != State::Disconnected || !EnetReady()) return false;
  settings_ = settings;
  if (!host_) host_ = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  if (!host_) return false;
  ENetAddress address{};
  if (enet_address_set_host(&address, settings.host.c_str()) != 0) return false;
  address.port = settings.port;
  peer_ = enet_host_connect(host_, &address, kChannelCount, 0);
  if (!peer_) return false;
  // The 0 keeps ENet's default retry limit. Equal minimum and maximum make the time without
  // acknowledgement the deciding figure.
  enet_peer_timeout(peer_, 0, settings.timeoutMs, settings.timeoutMs);
  state_ = State::Connecting;
  clockKnown_ = false;
  return true;
}

// Only starts the goodbye. The `disconnected` event comes from a later Service, either on the
// server's answer or after kDisconnectCapMs.
void RoomsClient::Disconnect() {
  if (state_ == State::Disconnected || state_ == State::Disconnecting) return;
  if (state_ != State::Connecting) Send(Bye{});
  enet_peer_disconnect(peer_, 0);
  enet_host_flush(host_);
  state_ = State::Disconnecting;
  disconnectStartedMs_ = LocalMs();
}

// The reset tells the server nothing and raises no ENet event, so Lost has to be called by hand.
void RoomsClient::DropLinkSilently() {
  if (!peer_) return;
  enet_peer_reset(peer_);
  peer_ = nullptr;
  Lost(DisconnectCause::Client);
}

// State, peer and room are cleared before the event, so a handler sees a finished disconnect and
// may call Connect again. Nothing is raised when the client was already disconnected.
void RoomsClient::Lost(DisconnectCause cause) {
  bool wasUp = state_ != State::Disconnected;
  state_ = State::Disconnected;
  peer_ = nullptr;
  inbox_.clear();
  ClearRoom();
  loadingScene_ = false;
  if (wasUp) disconnected.Invoke(cause);
}

void RoomsClient::ClearRoom() {
  roomName_.clear();
  players_.clear();
  objects_.clear();
  localActor_ = masterActor_ = 0;
  numbersDirty_ = false;
}

// Without a peer the message is dropped silently. Channels other than kReliableChannel send
// without the reliable flag, so those packets may be lost.
void RoomsClient::Send(const Message& m, uint8_t channel) {
  if (!peer_) return;
  std::vector<uint8_t> bytes = Encode(m);
  ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), channel == kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0);
  // ENet takes over the packet only when the send succeeds; after a failure it must be destroyed
  // here.
  if (enet_peer_send(peer_, channel, p) != 0) enet_packet_destroy(p);
}

// One round of network work: collect ENet events, enforce the disconnect cap, dispatch the inbox,
// raise the batched numbers event, ping, then flush so that whatever handlers sent leaves in the
// same round.
void RoomsClient::Service(uint32_t waitMs) {
  if (!host_) return;
  ENetEvent e;
  while (host_ && enet_host_service(host_, &e, waitMs) > 0) {
    // Only the first wait may block; further events are taken without waiting.
    waitMs = 0;
    switch (e.type) {
      case ENET_EVENT_TYPE_CONNECT:
        state_ = State::Authenticating;
        Send(Hello{kProtocolVersion, settings_.appId, settings_.appVersion, nickname_});
        Send(Ping{LocalMs()});
        lastPingMs_ = LocalMs();
        break;
      case ENET_EVENT_TYPE_DISCONNECT: {
        // ENet gives no reason of its own, so the state at that moment supplies it: a link lost
        // after connecting but before Welcome counts as Refused, and one lost later as Timeout.
        DisconnectCause cause = state_ == State::Disconnecting ? DisconnectCause::Client
                                : state_ == State::Connecting   ? DisconnectCause::ConnectFailed
                                : state_ == State::Authenticating ? DisconnectCause::Refused
                                                                  : DisconnectCause::Timeout;
        Lost(cause);
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        auto m = Decode(std::span(e.packet->data, e.packet->dataLength));
        uint8_t channel = e.channelID;
        enet_packet_destroy(e.packet);
        if (!m) break;
        // States are delivered at once, ahead of anything waiting in the inbox, and only for views
        // already known here.
        if (channel == kStateChannel) {
          // States are not worth keeping through a load: a newer one comes.
          if (auto* s = std::get_if<StateRelayed>(&*m); s && !loadingScene_ && objects_.count(s->view))
            stateReceived.Invoke(*s);
          break;
        }
        inbox_.push_back(std::move(*m));
        break;
      }
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
  if (state_ == State::Disconnecting && LocalMs() - disconnectStartedMs_ > kDisconnectCapMs) {
    if (peer_) enet_peer_reset(peer_);
    Lost(DisconnectCause::Client);
  }
  // Checked again for each message, because a dispatched one may start a scene load or its handler
  // may end the connection. During a load the rest stay queued in order.
  while (!loadingScene_ && !inbox_.empty() && state_ != State::Disconnected) {
    // Taken out before dispatching, since a handler can lead to Lost, which empties inbox_.
    Message m = std::move(inbox_.front());
    inbox_.pop_front();
    Dispatch(m);
  }
  // Several arrivals in one round raise the event once, after all of them are in the list.
  if (numbersDirty_ && InRoom()) {
    numbersDirty_ = false;
    numbersChanged.Invoke();
  }
  if (IsConnected() && LocalMs() - lastPingMs_ >= kPingEveryMs) {
    lastPingMs_ = LocalMs();
    Send(Ping{lastPingMs_});
  }
  if (host_) enet_host_flush(host_);
}

void RoomsClient::SortPlayers() {
  std::sort(players_.begin(), players_.end(), [](auto& a, auto& b) { return a.actor < b.actor; });
}

// Applies one server message to the local copy, mostly before raising its event, so handlers read
// the new values. Messages that no longer fit the state, or name an unknown player or view, are
// mostly ignored.
void RoomsClient::Dispatch(const Message& message) {
  if (auto* m = std::get_if<Welcome>(&message)) {
    if (state_ != State::Authenticating) return;
    nickname_ = m->nickname;
    state_ = State::ConnectedToMaster;
    connected.Invoke();
  } else if (auto* m = std::get_if<Pong>(&message)) {
    uint32_t now = LocalMs();
    uint32_t rtt = now - m->clientMs;
    // Assumes the reply took half the round trip. Sent at 1000 and back at 1080 with server time
    // 5000, rtt is 80 and the offset 5000 + 40 - 1080 = 3960, so ServerTimeMs gives 5040 at that
    // moment.
    serverOffsetMs_ = int64_t(m->serverMs) + rtt / 2 - int64_t(now);
    clockKnown_ = true;
  } else if (std::holds_alternative<LobbyJoined>(message)) {
    if (state_ != State::JoiningLobby && state_ != State::ConnectedToMaster) return;
    state_ = State::JoinedLobby;
    joinedLobby.Invoke();
  } else if (std::holds_alternative<LobbyLeft>(message)) {
    if (state_ == State::JoinedLobby || state_ == State::JoiningLobby) state_ = State::ConnectedToMaster;
    leftLobby.Invoke();
  } else if (auto* m = std::get_if<RoomList>(&message)) {
    if (state_ == State::JoinedLobby) roomListUpdate.Invoke(m->rooms);
  } else if (auto* m = std::get_if<CreateFailed>(&message)) {
    // Only a client still waiting for the room falls back; the event is raised in any state.
    if (state_ == State::Joining) state_ = State::ConnectedToMaster;
    createRoomFailed.Invoke(m->reason);
  } else if (auto* m = std::get_if<JoinFailed>(&message)) {
    if (state_ == State::Joining) state_ = State::ConnectedToMaster;
    joinRoomFailed.Invoke(m->reason);
  } else if (auto* m = std::get_if<RoomJoined>(&message)) {
    ClearRoom();
    state_ = State::Joined;
    roomName_ = m->name;
    roomMax_ = m->maxPlayers;
    roomOpen_ = m->open;
    roomVisible_ = m->visible;
    localActor_ = m->ownActor;
    masterActor_ = m->masterActor;
    for (auto& p : m->players) players_.push_back({p.actor, p.nickname, p.number, p.actor == m->ownActor, p.props});
    SortPlayers();
    for (auto& o : m->objects) objects_[o.view] = {o.view, o.owner, o.scope, o.templateName, o.position, o.rotation};
    nextViewSerial_ = 1;
    numbersDirty_ = true;
    // Players, objects and flags are all filled in by now, so a handler can query the room. The
    // existing objects are announced after it.
    joinedRoom.Invoke();
    for (auto& o : m->objects) objectSpawned.Invoke(objects_[o.view]);
    // A master that already moved on to another scene pulls the joiner along.
    if (automaticallySyncScene && !m->scene.empty() && requestSceneLoad) {
      // Set before the request, so that a loader finishing inside the call can clear it through
      // SceneLoadFinished. In the other order the inbox would stay held.
      loadingScene_ = true;
      requestSceneLoad(m->scene);
    }
  } else if (std::holds_alternative<RoomLeft>(message)) {
    ClearRoom();
    // Joined is accepted too, so a RoomLeft that follows no LeaveRoom call still ends the room.
    if (state_ == State::Leaving || state_ == State::Joined) state_ = State::ConnectedToMaster;
    leftRoom.Invoke();
  } else if (auto* m = std::get_if<PlayerEntered>(&message)) {
    if (!InRoom()) return;
    players_.push_back({m->actor, m->nickname, m->number, false, {}});
    SortPlayers();
    numbersDirty_ = true;
    playerEntered.Invoke(*Player(m->actor));
  } else if (auto* m = std::get_if<PlayerLeft>(&message)) {
    auto it = std::find_if(players_.begin(), players_.end(), [&](auto& p) { return p.actor == m->actor; });
    if (it == players_.end()) return;
    // Moved out before the erase, so the event can still carry the player's data although Player()
    // no longer finds the actor.
    RoomPlayer gone = std::move(*it);
    players_.erase(it);
    playerLeft.Invoke(gone);
  } else if (auto* m = std::get_if<MasterChanged>(&message)) {
    masterActor_ = m->actor;
    if (const RoomPlayer* p = Player(m->actor)) masterSwitched.Invoke(*p);
  } else if (auto* m = std::get_if<OwnerChanged>(&message)) {
    auto it = objects_.find(m->view);
    if (it == objects_.end()) return;
    it->second.owner = m->actor;
    ownerChanged.Invoke(it->second);
  } else if (auto* m = std::get_if<RoomFlags>(&message)) {
    roomOpen_ = m->open;
    roomVisible_ = m->visible;
    roomFlagsChanged.Invoke();
  } else if (auto* m = std::get_if<PropsChanged>(&message)) {
    auto it = std::find_if(players_.begin(), players_.end(), [&](auto& p) { return p.actor == m->actor; });
    if (it == players_.end()) return;
    // The own echo never overwrites the local copy: it may have moved on.
    if (!it->isLocal) it->Merge(m->props);
    playerPropertiesUpdate.Invoke(*it, m->props);
  } else if (auto* m = std::get_if<RpcCalled>(&message)) {
    if (objects_.count(m->view)) rpc.Invoke(m->sender, m->view, m->name);
  } else if (auto* m = std::get_if<Spawned>(&message)) {
    if (!InRoom()) return;
    NetObject& o = objects_[m->view];
    o = {m->view, m->owner, m->scope, m->templateName, m->position, m->rotation};
    objectSpawned.Invoke(o);
  } else if (auto* m = std::get_if<Despawned>(&message)) {
    auto it = objects_.find(m->view);
    if (it == objects_.end()) return;
    NetObject gone = it->second;
    objects_.erase(it);
    objectDespawned.Invoke(gone);
  } else if (auto* m = std::get_if<SceneLoaded>(&message)) {
    if (!automaticallySyncScene || !requestSceneLoad) return;
    // The old scene's objects go without objectDespawned events. When syncing is off or no loader
    // is set, the return above leaves them in place.
    objects_.clear();
    loadingScene_ = true;
    requestSceneLoad(m->scene);
  } else if (auto* m = std::get_if<Error>(&message)) {
    ++errorCount_;
    std::fprintf(stderr, "rooms server refused %s (code %d)\n", MessageName(m->about), int(m->code));
  }
}

// Offline the name is just stored and goes out with the next Hello; in a room it is stored without
// being sent. Welcome later replaces it with the name the server settled on.
void RoomsClient::SetNickname(const std::string& nickname) {
  nickname_ = nickname;
  if (IsConnected() && !InRoom()) Send(Nick{nickname});
}

void RoomsClient::JoinLobby() {
  if (state_ != State::ConnectedToMaster) return;
  state_ = State::JoiningLobby;
  Send(rooms::JoinLobby{});
}

void RoomsClient::LeaveLobby() {
  if (state_ != State::JoinedLobby && state_ != State::JoiningLobby) return;
  // Set at once, without waiting for LobbyLeft, so room lists still on their way are ignored.
  state_ = State::ConnectedToMaster;
  Send(rooms::LeaveLobby{});
}

void RoomsClient::CreateRoom(const std::string& name, int maxPlayers, bool open, bool visible) {
  if (!IsConnected() || InRoom() || state_ == State::Joining) return;
  state_ = State::Joining;
  // The limit travels as one byte, so it is clamped first: 300 becomes 255 instead of wrapping to
  // 44, and 0 becomes 1.
  Send(rooms::CreateRoom{nextRequestId_++, name, uint8_t(std::clamp(maxPlayers, 1, 255)), open, visible});
}

void RoomsClient::JoinRoom(const std::string& name) {
  if (!IsConnected() || InRoom() || state_ == State::Joining) return;
  state_ = State::Joining;
  Send(rooms::JoinRoom{nextRequestId_++, name});
}

// The room's data stays readable until the server's RoomLeft clears it.
void RoomsClient::LeaveRoom() {
  if (!InRoom()) return;
  state_ = State::Leaving;
  Send(rooms::LeaveRoom{});
}

// Only the master may change the flags; the local copy changes at once, before any answer.
void RoomsClient::SetRoomFlags(bool open, bool visible) {
  if (!IsMaster()) return;
  roomOpen_ = open;
  roomVisible_ = visible;
  Send(rooms::SetRoomFlags{open, visible});
}

// The pointer goes stale once the player list changes, so it should not be kept across Service
// calls.
const RoomPlayer* RoomsClient::Player(int32_t actor) const {
  for (auto& p : players_)
    if (p.actor == actor) return &p;
  return nullptr;
}

const RoomPlayer* RoomsClient::LocalPlayer() const { return Player(localActor_); }

// Merged locally first, so reads show the new values at once; Dispatch does not merge the server's
// echo for the local player.
void RoomsClient::SetLocalProperties(const Properties& props) {
  if (!InRoom()) return;
  for (auto& p : players_)
    if (p.isLocal) p.Merge(props);
  Send(SetProps{props});
}

uint32_t RoomsClient::AllocateViewId() {
  // Each actor has its own block of ids: serial 1 of actor 3 is 3 * kViewsPerActor + 1. A serial
  // of kViewsPerActor would fall into the next actor's block, so counting restarts at 1.
  if (nextViewSerial_ >= uint32_t(kViewsPerActor)) nextViewSerial_ = 1;
  uint32_t view = uint32_t(localActor_) * kViewsPerActor + nextViewSerial_++;
  while (objects_.count(view)) view = uint32_t(localActor_) * kViewsPerActor + nextViewSerial_++;
  return view;
}

// Records the object under the local actor straight away and raises no objectSpawned here.
void RoomsClient::Spawn(uint32_t view, Scope scope, const std::string& templateName, Vec3 position, float rotation) {
  if (!InRoom()) return;
  objects_[view] = {view, localActor_, scope, templateName, position, rotation};
  Send(rooms::Spawn{view, scope, templateName, position, rotation});
}

// Only the owner's call has an effect; the object leaves the local map at once, without an
// objectDespawned event.
void RoomsClient::Despawn(uint32_t view) {
  auto it = objects_.find(view);
  if (it == objects_.end() || it->second.owner != localActor_) return;
  objects_.erase(it);
  Send(rooms::Despawn{view});
}

const NetObject* RoomsClient::Object(uint32_t view) const {
  auto it = objects_.find(view);
  return it == objects_.end() ? nullptr : &it->second;
}

bool RoomsClient::IsMine(uint32_t view) const {
  const NetObject* o = Object(view);
  return o && InRoom() && o->owner == localActor_;
}

void RoomsClient::SendRpc(uint32_t view, const std::string& name) {
  if (!InRoom() || !objects_.count(view)) return;
  rpc.Invoke(localActor_, view, name);
  Send(CallRpc{view, name});
}

void RoomsClient::SendState(uint32_t view, const std::vector<BodyState>& bodies) {
  if (!IsMine(view)) return;
  // One counter serves all views, so the numbers of a single view rise but may have gaps.
  Send(rooms::SendState{view, ++stateSeq_, ServerTimeMs(), bodies}, kStateChannel);
}

uint32_t RoomsClient::ServerTimeMs() const { return uint32_t(int64_t(LocalMs()) + serverOffsetMs_); }

// A client that is not master changes scene only for itself. The objects are forgotten even when
// no loader is set.
void RoomsClient::LoadLevel(const std::string& scene) {
  if (IsMaster()) Send(rooms::LoadScene{scene});
  objects_.clear();
  if (requestSceneLoad) {
    loadingScene_ = true;
    requestSceneLoad(scene);
  }
}

// Has to be called after each requested load: the messages held back are dispatched by the next
// Service, and none are before that.
void RoomsClient::SceneLoadFinished() { loadingScene_ = false; }

void RoomsClient::SendTestKnob(Knob knob, int32_t value) { Send(TestKnob{knob, value}); }

}  // namespace eng
