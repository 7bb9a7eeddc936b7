#pragma once
// A test client that speaks the raw rooms protocol: it sends whatever a test
// asks, including what a well-behaved client never would, and keeps every
// message the server sends back.
#include <enet/enet.h>

#include <functional>
#include <string>
#include <vector>

#include "apps/rooms_server/rooms_server.h"
#include "engine/net/rooms_codec.h"

class RawClient {
 public:
  // The server is pumped by the test (see PumpUntil), not by the client.
  RawClient(RoomsServer&, uint16_t port) {
    host_ = enet_host_create(nullptr, 1, eng::rooms::kChannelCount, 0, 0);
    ENetAddress a{};
    enet_address_set_host_ip(&a, "127.0.0.1");
    a.port = port;
    peer_ = enet_host_connect(host_, &a, eng::rooms::kChannelCount, 0);
  }
  ~RawClient() {
    if (peer_ && connected) enet_peer_disconnect_now(peer_, 0);
    enet_host_destroy(host_);
  }

  bool connected = false, disconnected = false;
  std::vector<eng::rooms::Message> received;

  void Pump() {
    ENetEvent e;
    while (enet_host_service(host_, &e, 0) > 0) {
      if (e.type == ENET_EVENT_TYPE_CONNECT) connected = true;
      if (e.type == ENET_EVENT_TYPE_DISCONNECT) disconnected = true, connected = false;
      if (e.type == ENET_EVENT_TYPE_RECEIVE) {
        auto m = eng::rooms::Decode(std::span(e.packet->data, e.packet->dataLength));
        if (m) received.push_back(*m);
        enet_packet_destroy(e.packet);
      }
    }
  }
  /// `extraFlags`: ENet packet flags, e.g. to send a long packet as unreliable fragments.
  void SendBytes(const std::vector<uint8_t>& bytes, uint8_t channel = eng::rooms::kReliableChannel,
                 uint32_t extraFlags = 0) {
    ENetPacket* p =
        enet_packet_create(bytes.data(), bytes.size(), (channel == 0 ? ENET_PACKET_FLAG_RELIABLE : 0) | extraFlags);
    enet_peer_send(peer_, channel, p);
    enet_host_flush(host_);
  }
  void Send(const eng::rooms::Message& m, uint8_t channel = eng::rooms::kReliableChannel) {
    SendBytes(eng::rooms::Encode(m), channel);
  }
  /// Drops the link without telling the server, as a killed process would.
  void Vanish() {
    enet_peer_reset(peer_);
    peer_ = nullptr;
    connected = false;
  }

  template <class T>
  int Count() const {
    int n = 0;
    for (auto& m : received) n += std::holds_alternative<T>(m);
    return n;
  }
  template <class T>
  const T* Last() const {
    for (auto it = received.rbegin(); it != received.rend(); ++it)
      if (auto* t = std::get_if<T>(&*it)) return t;
    return nullptr;
  }

 private:
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
};

/// Pumps the server and the clients until `done` holds or about 3 s pass.
inline bool PumpUntil(RoomsServer& server, std::vector<RawClient*> clients, const std::function<bool()>& done,
                      int rounds = 3000) {
  for (int i = 0; i < rounds; ++i) {
    server.Poll(1);
    for (auto* c : clients) c->Pump();
    if (done()) return true;
  }
  return false;
}
