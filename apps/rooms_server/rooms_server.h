#pragma once
// The duel's rooms server: lobby, rooms of at most two players, player
// properties, remote calls, networked objects, transform states and scene
// loads, relayed over ENet in one total order per room. It vouches that no
// client acts for another; it cannot vouch for what a client says of itself.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "apps/rooms_server/server_options.h"
#include "engine/net/rooms_protocol.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetEvent ENetEvent;

class RoomsServer {
 public:
  explicit RoomsServer(ServerOptions options);
  ~RoomsServer();
  RoomsServer(const RoomsServer&) = delete;
  RoomsServer& operator=(const RoomsServer&) = delete;

  /// Binds the address and port of the options; port 0 takes a free one.
  bool Start(std::string* error);
  uint16_t Port() const { return port_; }
  /// Waits up to `timeoutMs` for traffic, then handles every event that came
  /// and every held message that fell due.
  void Poll(uint32_t timeoutMs);

  uint32_t Refusals() const { return refusals_; }
  size_t PeerCount() const { return peers_.size(); }
  size_t RoomCount() const { return rooms_.size(); }
  /// Bytes of messages held back by the delay knobs, both ways.
  size_t HeldBytes() const;
  /// Bytes handed to ENet for the peers and not yet taken by them.
  size_t QueuedBytes() const;

 private:
  friend struct EnetHooks;
  // What ENet still holds of the packets sent to one peer; it outlives the
  // peer while ENet frees the last of them.
  struct SendMeter {
    size_t bytes = 0, packets = 0;
    bool peerGone = false;
  };
  struct Bucket {
    double tokens = 0;
    uint32_t refillMs = 0;
  };
  struct Peer {
    uint32_t id = 0;
    ENetPeer* link = nullptr;  // null once ENet let go of it
    bool loopback = false;
    bool welcomed = false;
    std::string nickname;
    uint32_t connectedMs = 0;
    bool inLobby = false;
    std::string room;  // empty outside a room
    int32_t actor = 0;
    uint32_t addressHost = 0;
    Bucket actions, requests;
    uint32_t refusals = 0, loggedRefusals = 0;
    size_t heldBytes = 0;  // received, waiting out the delay knob
    SendMeter* meter = nullptr;
    bool overQueued = false;  // to be dropped: it does not take what it is sent
    // Oversized packets already counted (channel and first sequence number),
    // so their retransmissions are not counted again.
    uint32_t oversizeSeen[8] = {};
    uint8_t oversizeNext = 0;
  };
  struct Oversize {
    uint32_t peer = 0;
    uint32_t key = 0;
    uint32_t totalBytes = 0;
    uint8_t type = 0;
  };
  struct Player {
    int32_t actor = 0;
    uint32_t peer = 0;
    std::string nickname;
    int8_t number = -1;
    eng::rooms::Properties props;
  };
  struct Room {
    std::string name;
    uint8_t maxPlayers = 2;
    bool open = true, visible = true;
    bool listed = false;  // lobby members hold it in their lists
    int32_t nextActor = 1;
    int32_t master = 0;
    std::map<int32_t, Player> players;
    std::string scene;
    uint32_t sceneSeq = 0;
    std::map<uint32_t, eng::rooms::Spawned> objects;
  };
  struct Held {
    uint32_t dueMs = 0;
    uint32_t peer = 0;
    uint8_t channel = 0;
    bool disconnect = false;
    std::vector<uint8_t> bytes;
  };

  uint32_t NowMs() const;
  void OnConnect(ENetPeer* link);
  void OnDisconnect(uint32_t peerId);
  /// Drops the server's record of a peer, logging the refusals not logged yet.
  void Forget(uint32_t peerId);
  void OnReceive(uint32_t peerId, uint8_t channel, const std::vector<uint8_t>& bytes);
  void OnEvent(const ENetEvent& event);
  void FlushHeld();
  void DropSilentPeers();
  void DropOverQueued();
  void CountOversize();

  void Send(uint32_t peerId, const eng::rooms::Message& m, uint8_t channel = eng::rooms::kReliableChannel);
  void SendRaw(uint32_t peerId, uint8_t channel, const std::vector<uint8_t>& bytes);
  void SendToRoom(const Room& room, const eng::rooms::Message& m, int32_t exceptActor = 0,
                  uint8_t channel = eng::rooms::kReliableChannel);
  void Refuse(Peer& p, eng::rooms::ErrorCode code, uint8_t about, const std::string& why);

  Room* RoomOf(Peer& p);
  eng::rooms::RoomEntry EntryOf(const Room& r, bool removed) const;
  void ListChanged(Room& r, bool removed);
  void EnterRoom(Peer& p, Room& r);
  void Depart(Peer& p, eng::rooms::LeaveReason reason);
  bool Take(Bucket& b, double burst, double perSecond);

  template <class M>
  void Handle(Peer& p, const M& m);

  ServerOptions options_;
  ENetHost* host_ = nullptr;
  uint16_t port_ = 0;
  uint64_t startMs_ = 0;
  uint32_t nextPeerId_ = 1;
  std::map<uint32_t, Peer> peers_;
  std::unordered_map<uint32_t, size_t> peersPerAddress_;
  std::vector<uint32_t> overQueued_;
  std::vector<Oversize> oversize_;  // seen while ENet read, counted after
  uint32_t lastSilentCheckMs_ = 0;
  std::map<std::string, Room> rooms_;
  std::deque<Held> inbound_, outbound_;
  uint32_t lastOutboundDue_ = 0;
  uint32_t refusals_ = 0;
  std::mt19937 dropRandom_{12345};
};
