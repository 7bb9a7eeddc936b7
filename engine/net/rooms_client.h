#pragma once
// The rooms client: one connection to a rooms server for the whole run. Every
// notice is raised inside Service(), which the engine calls once per frame on
// the main thread; no notice is raised inside a call, except the local run
// of a remote call (SendRpc), which happens at once.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/net/rooms_protocol.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace eng {

struct RoomsSettings {
  std::string host = "127.0.0.1";
  uint16_t port = 7710;
  std::string appId;
  std::string appVersion;
  uint32_t timeoutMs = 5000;  // a silent link counts as lost after this
};

/// A player of the current room as this client knows it.
struct RoomPlayer {
  int32_t actor = 0;
  std::string nickname;
  int number = -1;  // 0 or 1 in a room of two; -1 until known
  bool isLocal = false;
  rooms::Properties props;

  const rooms::Value* Get(const std::string& key) const;
  bool GetBool(const std::string& key, bool absent = false) const;
  /// Merges keys into this copy (no notice, nothing sent).
  void Merge(const rooms::Properties& changed);
};

/// A networked object of the current room.
struct NetObject {
  uint32_t view = 0;
  int32_t owner = 0;
  rooms::Scope scope = rooms::Scope::Player;
  std::string templateName;
  rooms::Vec3 position;
  float rotation = 0;
};

enum class DisconnectCause { Client, Timeout, ConnectFailed, Refused };
const char* DisconnectCauseName(DisconnectCause cause);

class RoomsClient {
 public:
  enum class State {
    Disconnected, Connecting, Authenticating, ConnectedToMaster, JoiningLobby, JoinedLobby, Joining, Joined,
    Leaving, Disconnecting
  };

  RoomsClient();
  ~RoomsClient();
  RoomsClient(const RoomsClient&) = delete;
  RoomsClient& operator=(const RoomsClient&) = delete;

  // --- Connection ---------------------------------------------------------
  /// Starts connecting; `connected` is raised once lobby and rooms may be used.
  bool Connect(const RoomsSettings& settings);
  /// Says goodbye and disconnects; `disconnected` follows within about 1 s.
  void Disconnect();
  /// Handles the traffic that came since the last call and raises its notices;
  /// waits up to `waitMs` for the first packet when none is there.
  void Service(uint32_t waitMs = 0);
  bool IsConnected() const;
  State state() const { return state_; }
  const char* StateName() const;

  /// The name others see; sent at once when outside a room.
  void SetNickname(const std::string& nickname);
  const std::string& nickname() const { return nickname_; }

  // --- Lobby ----------------------------------------------------------------
  void JoinLobby();
  void LeaveLobby();
  bool InLobby() const { return state_ == State::JoinedLobby; }

  // --- Rooms ------------------------------------------------------------------
  void CreateRoom(const std::string& name, int maxPlayers, bool open, bool visible);
  void JoinRoom(const std::string& name);
  /// Leaves the current room; harmless outside one or when disconnected.
  void LeaveRoom();
  bool InRoom() const { return state_ == State::Joined; }
  void SetRoomFlags(bool open, bool visible);
  const std::string& roomName() const { return roomName_; }
  int roomMaxPlayers() const { return roomMax_; }
  bool roomOpen() const { return roomOpen_; }
  bool roomVisible() const { return roomVisible_; }

  // --- Players --------------------------------------------------------------
  /// The room's players, sorted by actor number (the same order everywhere).
  const std::vector<RoomPlayer>& players() const { return players_; }
  const RoomPlayer* Player(int32_t actor) const;
  const RoomPlayer* LocalPlayer() const;
  int32_t localActor() const { return localActor_; }
  int32_t masterActor() const { return masterActor_; }
  bool IsMaster() const { return InRoom() && masterActor_ == localActor_; }
  /// Writes the local player's properties: the local copy changes at once,
  /// and every member (this one too) gets a notice later.
  void SetLocalProperties(const rooms::Properties& props);

  // --- Objects, calls, states -----------------------------------------------
  /// A view id from this player's own range.
  uint32_t AllocateViewId();
  /// Records the object at once and announces it to the others.
  void Spawn(uint32_t view, rooms::Scope scope, const std::string& templateName, rooms::Vec3 position, float rotation);
  void Despawn(uint32_t view);
  const NetObject* Object(uint32_t view) const;
  const std::map<uint32_t, NetObject>& objects() const { return objects_; }
  bool IsMine(uint32_t view) const;
  /// Runs the call locally at once (through `rpc`) and sends it to the others.
  void SendRpc(uint32_t view, const std::string& name);
  void SendState(uint32_t view, const std::vector<rooms::BodyState>& bodies);
  /// This client's estimate of the server's clock, in ms.
  uint32_t ServerTimeMs() const;

  // --- Synchronised scene loads ---------------------------------------------
  /// When on, a master's scene load makes this client load the same scene.
  bool automaticallySyncScene = false;
  /// Asks the host to load a scene at the end of the frame (set by the engine).
  std::function<void(const std::string&)> requestSceneLoad;
  /// The master loads a scene here and in every member of the room.
  void LoadLevel(const std::string& scene);
  /// The engine reports that a requested scene has been built; notices resume.
  void SceneLoadFinished();
  bool loadingScene() const { return loadingScene_; }

  /// Loopback test servers only: turn one of their knobs.
  void SendTestKnob(rooms::Knob knob, int32_t value);
  /// Test use: drops the link with no word to the server, as a crash would.
  void DropLinkSilently();

  // --- Notices ----------------------------------------------------------------
  Event<> connected;
  Event<DisconnectCause> disconnected;
  Event<> joinedLobby;
  Event<> leftLobby;
  Event<const std::vector<rooms::RoomEntry>&> roomListUpdate;
  Event<rooms::FailReason> createRoomFailed;
  Event<rooms::FailReason> joinRoomFailed;
  Event<> joinedRoom;
  Event<> leftRoom;
  Event<const RoomPlayer&> playerEntered;
  /// The departed player's entry is readable (and writable) during the call.
  Event<RoomPlayer&> playerLeft;
  Event<const RoomPlayer&> masterSwitched;
  Event<const RoomPlayer&, const rooms::Properties&> playerPropertiesUpdate;
  /// Raised at the end of the Service() that brought new player numbers.
  Event<> numbersChanged;
  Event<> roomFlagsChanged;
  Event<const NetObject&> objectSpawned;
  Event<const NetObject&> objectDespawned;
  Event<const NetObject&> ownerChanged;
  Event<int32_t, uint32_t, const std::string&> rpc;  // sender, view, name
  Event<const rooms::StateRelayed&> stateReceived;

  /// Errors the server reported (refusals); for logs and tests.
  int errorCount() const { return errorCount_; }

 private:
  void Send(const rooms::Message& m, uint8_t channel = rooms::kReliableChannel);
  void Dispatch(const rooms::Message& m);
  void Lost(DisconnectCause cause);
  void ClearRoom();
  void SortPlayers();
  uint32_t LocalMs() const;

  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  RoomsSettings settings_;
  State state_ = State::Disconnected;
  std::string nickname_;
  uint32_t disconnectStartedMs_ = 0;
  uint32_t nextRequestId_ = 1;

  std::string roomName_;
  int roomMax_ = 0;
  bool roomOpen_ = false, roomVisible_ = false;
  std::vector<RoomPlayer> players_;
  int32_t localActor_ = 0, masterActor_ = 0;
  std::map<uint32_t, NetObject> objects_;
  uint32_t nextViewSerial_ = 1;
  uint32_t stateSeq_ = 0;
  bool numbersDirty_ = false;

  bool loadingScene_ = false;
  std::deque<rooms::Message> inbox_;

  int64_t serverOffsetMs_ = 0;
  uint32_t lastPingMs_ = 0;
  bool clockKnown_ = false;
  int errorCount_ = 0;
};

}  // namespace eng
