/*
 * Relays messages between the players of small rooms over ENet and checks them on the way. Poll
 * drives everything: it takes ENet's events, and OnReceive passes a message that is within its
 * budget, decodes and comes after HELLO to Handle, which changes the peer and room records and
 * answers through Send. Peers and rooms refer to each other by id, actor number and name, not by
 * pointer, so either side can be looked up again after a removal. Failed checks end in Refuse,
 * which counts them. Start must succeed before Poll does any work.
 */
#include "apps/rooms_server/rooms_server.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <type_traits>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/net/peer_text.h"
#include "engine/net/rooms_codec.h"

using namespace eng::rooms;

namespace {

// Refusals logged line by line (and answered with ERROR) per peer; past that a
// flood is only counted, and the count is logged when the peer goes, so no
// refusal goes unrecorded and a flood cannot grow the log or the send queue.
constexpr uint32_t kLoggedRefusalsPerPeer = 20;
// Messages held back by the delay knob, per peer: a flood under a delay
// must not grow the server's memory.
constexpr size_t kMaxHeldBytesPerPeer = 256 * 1024;
// A peer dropped with this much queued gives its memory back to the system.
constexpr size_t kTrimAfterBytes = 64 * 1024;
// Poll can run every few milliseconds, so the walk over the peers is spaced out; a peer may
// therefore outstay its HELLO timeout by about this much.
constexpr uint32_t kSilentCheckEveryMs = 50;

// A decoded float can be NaN or infinite. Handle tests values with these before it stores or
// relays them.
bool Finite(float v) { return std::isfinite(v); }
bool Finite(const Vec3& v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

// An exact, case-sensitive match. An empty list allows nothing, so a server set up without call
// names or templates refuses every call or spawn.
bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// The buffer starts zeroed, so a conversion that fails still leaves a terminated string for the
// log.
std::string DottedAddress(const ENetAddress& a) {
  char text[64] = {};
  enet_address_get_host_ip(&a, text, sizeof text);
  return text;
}

}  // namespace

// The server's hooks into ENet. `Intercept` watches every datagram ENet reads
// for fragments of a packet over the size limit, which ENet drops without a
// word; the server counts them after the read. `PacketFreed` tells a peer's
// meter that ENet let go of a packet sent to it.
struct EnetHooks {
  // ENet hands its intercept callback only the host, so the server is passed through here. Poll
  // sets it around enet_host_service alone. It is per thread, so servers polled on different
  // threads do not see each other.
  static thread_local RoomsServer* reading;

  // ENet calls this whenever it frees a packet that SendRaw made: after an acknowledgement, after
  // an unreliable send, or when a peer's queues are cleared. The meter can outlive its peer. If
  // three packets are still queued when the peer is forgotten, the third call here deletes the
  // meter.
  static void ENET_CALLBACK PacketFreed(ENetPacket* packet) {
    auto* meter = static_cast<RoomsServer::SendMeter*>(packet->userData);
    if (!meter) return;
    meter->bytes -= std::min(meter->bytes, packet->dataLength);
    if (--meter->packets == 0 && meter->peerGone) delete meter;
  }

  // Only looks: each path returns 0, which lets ENet process the datagram as usual. The walk
  // follows ENet's wire format of a short header and then commands, some of them followed by their
  // data.
  static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent*) {
    RoomsServer* server = reading;
    const uint8_t* data = host->receivedData;
    const size_t length = host->receivedDataLength;
    // The shortest header is the peer field alone, without the sent time, so anything shorter
    // cannot be read.
    if (!server || length < offsetof(ENetProtocolHeader, sentTime)) return 0;
    uint16_t peerId = 0;
    std::memcpy(&peerId, data, sizeof peerId);
    peerId = ENET_NET_TO_HOST_16(peerId);
    const uint16_t flags = peerId & ENET_PROTOCOL_HEADER_FLAG_MASK;
    peerId &= ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    // A compressed body cannot be walked as commands. A peer number beyond the slots, as a new
    // connection's first datagram carries, belongs to no peer yet.
    if ((flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) || peerId >= host->peerCount) return 0;
    const ENetPeer& link = host->peers[peerId];
    // The peer number in a datagram is just a claim. Without the address check a datagram from
    // elsewhere could put refusals on another peer's account. Null data marks a link the server
    // does not keep, or has let go.
    if (!link.data || link.address.host != host->receivedAddress.host ||
        link.address.port != host->receivedAddress.port)
      return 0;
    // Commands start after 4 bytes when the sent time is present and after 2 when it is not.
    size_t at = (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader)
                                                               : offsetof(ENetProtocolHeader, sentTime);
    while (at + sizeof(ENetProtocolCommandHeader) <= length) {
      const uint8_t number = data[at] & ENET_PROTOCOL_COMMAND_MASK;
      if (number >= ENET_PROTOCOL_COMMAND_COUNT) break;
      const size_t size = enet_protocol_command_size(number);
      // The whole command must lie inside the datagram before it is copied out below.
      if (size == 0 || at + size > length) break;
      ENetProtocol command;
      // Copied rather than cast, since a command can start at an unaligned byte. Its fields are in
      // network byte order.
      std::memcpy(&command, data + at, size);
      // Stays 0 for commands without data, such as acknowledgements, so the next command follows
      // directly. A reliable send of 100 bytes moves `at` on by 6 + 100.
      size_t payload = 0;
      switch (number) {
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: payload = ENET_NET_TO_HOST_16(command.sendReliable.dataLength); break;
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
          payload = ENET_NET_TO_HOST_16(command.sendUnreliable.dataLength);
          break;
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
          payload = ENET_NET_TO_HOST_16(command.sendUnsequenced.dataLength);
          break;
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: {
          payload = ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
          const uint32_t total = ENET_NET_TO_HOST_32(command.sendFragment.totalLength);
          if (total > host->maximumPacketSize) {
            // Only the fragment at offset 0 holds the message's first byte, which is its type. A
            // later fragment reports type 0.
            const bool first = ENET_NET_TO_HOST_32(command.sendFragment.fragmentOffset) == 0;
            const uint8_t type = first && payload > 0 && at + size < length ? data[at + size] : 0;
            // The same for every fragment of one packet, so CountOversize can tell them from a new
            // packet. A reliable fragment (command 8) on channel 0 with start sequence 5 gives
            // 0x08000005.
            const uint32_t key = uint32_t(number) << 24 | uint32_t(command.header.channelID) << 16 |
                                 ENET_NET_TO_HOST_16(command.sendFragment.startSequenceNumber);
            // Only noted here, because a refusal sends a packet and this runs in the middle of
            // ENet's read. The peer is kept as an id, which can still be looked up if the peer has
            // gone by then.
            server->oversize_.push_back({uint32_t(reinterpret_cast<uintptr_t>(link.data)), key, total, type});
          }
          break;
        }
        default: break;
      }
      // `size` is at least 1 here, so the walk ends; a data length that points past the datagram
      // fails the loop's condition.
      at += size + payload;
    }
    return 0;
  }
};
thread_local RoomsServer* EnetHooks::reading = nullptr;

RoomsServer::RoomsServer(ServerOptions options) : options_(std::move(options)) {}

// The meters must outlive the host: destroying it frees the queued packets, and PacketFreed writes
// to their meters. Marking them earlier would let PacketFreed delete a meter that the second loop
// still reads.
RoomsServer::~RoomsServer() {
  if (host_) {
    for (auto& [id, p] : peers_)
      if (p.link) enet_peer_disconnect_now(p.link, 0);
    enet_host_destroy(host_);
  }
  for (auto& [id, p] : peers_) {
    if (!p.meter) continue;
    p.meter->peerGone = true;
    if (p.meter->packets == 0) delete p.meter;
  }
}

// Milliseconds since Start in 32 bits. The value wraps after about 49.7 days, which is why ages
// are taken as differences such as now - connectedMs.
uint32_t RoomsServer::NowMs() const {
  using namespace std::chrono;
  uint64_t now = uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  return uint32_t(now - startMs_);
}

// On failure `host_` stays null and Poll returns at once. The start time is set first because
// NowMs counts from it.
bool RoomsServer::Start(std::string* error) {
  using namespace std::chrono;
  startMs_ = uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  if (options_.testKnobs && !IsLoopbackAddress(options_.bind)) {
    if (error) *error = "test knobs are for a loopback address only";
    return false;
  }
  // ENet is initialised once per process and the result is kept, so several servers share it and a
  // failed attempt is not repeated.
  static const bool initialised = enet_initialize() == 0;
  if (!initialised) {
    if (error) *error = "ENet did not start";
    return false;
  }
  ENetAddress address{};
  // A numeric address is tried first and needs no name lookup; only when that fails is the text
  // resolved as a host name.
  if (enet_address_set_host_ip(&address, options_.bind.c_str()) != 0 &&
      enet_address_set_host(&address, options_.bind.c_str()) != 0) {
    if (error) *error = "cannot use the address " + options_.bind;
    return false;
  }
  address.port = options_.port;
  // One slot past the cap, so a connection over it is seen, logged and closed
  // instead of silently ignored by ENet.
  host_ = enet_host_create(&address, options_.maxPeers + 1, kChannelCount, 0, 0);
  if (!host_) {
    if (error) *error = "cannot bind " + options_.bind + ":" + std::to_string(options_.port);
    return false;
  }
  // Bounded memory per peer: no message is anywhere near these sizes.
  // ENet refuses longer packets unseen, so the datagrams are watched to log them.
  host_->maximumPacketSize = options_.maxPacketBytes;
  // Limits how many bytes of received packets ENet keeps waiting for delivery per peer.
  host_->maximumWaitingData = 64 * 1024;
  // As with the cap on peers, one past the cap per address is let in to be refused in the log.
  host_->duplicatePeers = std::min(options_.maxPeersPerAddress, options_.maxPeers) + 1;
  host_->intercept = EnetHooks::Intercept;
  // Read back from ENet because with port 0 the system picks the port.
  port_ = host_->address.port;
  return true;
}

// Waits up to `timeoutMs` for the first event only; further reads use a timeout of 0. One call
// handles everything that has arrived, then what the delay held back, and then the peers that must
// go.
void RoomsServer::Poll(uint32_t timeoutMs) {
  if (!host_) return;
  ENetEvent event;
  uint32_t readBefore = host_->totalReceivedPackets;
  EnetHooks::reading = this;
  int r = enet_host_service(host_, &event, timeoutMs);
  bool readCut = false;
  for (;;) {
    // Oversized packets are counted before the event is handled, so a peer whose disconnection
    // came with the same read is still on record for its refusals.
    EnetHooks::reading = nullptr;
    CountOversize();
    if (r <= 0) {
      // ENet stops reading after 256 datagrams, or at a connection or
      // disconnection; what is left is read now, not a tick later.
      if (r < 0 || (!readCut && host_->totalReceivedPackets - readBefore < 256)) break;
      readBefore = host_->totalReceivedPackets;
      readCut = false;
      EnetHooks::reading = this;
      r = enet_host_service(host_, &event, 0);
      continue;
    }
    // Remembered across all events of one read, since a connection or disconnection may be
    // followed by others that were already queued.
    readCut = readCut || event.type == ENET_EVENT_TYPE_CONNECT || event.type == ENET_EVENT_TYPE_DISCONNECT;
    OnEvent(event);
    // Takes events that the last read already queued, without touching the socket. When none is
    // left, the test above decides whether to read again.
    r = enet_host_check_events(host_, &event);
  }
  // The order matters. Held messages and timeouts can send, so peers over their queue bound are
  // dropped after both. The flush comes last so that this tick's answers leave now and do not wait
  // for the next poll.
  FlushHeld();
  DropSilentPeers();
  DropOverQueued();
  enet_host_flush(host_);
}

void RoomsServer::OnEvent(const ENetEvent& event) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: OnConnect(event.peer); break;
      case ENET_EVENT_TYPE_DISCONNECT: {
        // The data field holds the peer's id as a number, not a pointer. A link the server refused
        // or dropped has null there, which reads as id 0.
        uint32_t id = uint32_t(reinterpret_cast<uintptr_t>(event.peer->data));
        event.peer->data = nullptr;
        if (auto it = peers_.find(id); it != peers_.end()) {
          // ENet may give the slot to a new connection, so the pointer is cleared at once. With a
          // delay the record itself stays, and the departure waits its turn behind messages the
          // peer sent earlier.
          it->second.link = nullptr;
          if (options_.delayInMs)
            inbound_.push_back({NowMs() + options_.delayInMs, id, 0, true, {}});
          else
            OnDisconnect(id);
        }
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        uint32_t id = uint32_t(reinterpret_cast<uintptr_t>(event.peer->data));
        // Copied so that ENet's packet can be freed here on every path, even when the bytes are
        // held back.
        std::vector<uint8_t> bytes(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
        auto it = peers_.find(id);
        if (it == peers_.end()) break;
        if (options_.delayInMs) {
          Peer& p = it->second;
          // The bound is 262144 bytes: with 262000 held, a message of 200 is refused and one of
          // 100 is still taken.
          if (p.heldBytes + bytes.size() > kMaxHeldBytesPerPeer) {
            Refuse(p, ErrorCode::TooMany, bytes.empty() ? 0 : bytes[0], "too much held back by the delay");
            break;
          }
          p.heldBytes += bytes.size();
          inbound_.push_back({NowMs() + options_.delayInMs, id, event.channelID, false, std::move(bytes)});
        } else {
          OnReceive(id, event.channelID, bytes);
        }
        break;
      }
      case ENET_EVENT_TYPE_NONE: break;
    }
}

// Runs outside ENet's read, where sending is allowed. The notes are swapped out first, so the list
// is empty again before any refusal is made.
void RoomsServer::CountOversize() {
  std::vector<Oversize> seen;
  seen.swap(oversize_);
  for (const Oversize& o : seen) {
    auto it = peers_.find(o.peer);
    if (it == peers_.end()) continue;
    Peer& p = it->second;
    // An oversized packet arrives as many fragments, and ENet can resend them; the recent keys
    // make them count as one refusal.
    if (std::find(std::begin(p.oversizeSeen), std::end(p.oversizeSeen), o.key) != std::end(p.oversizeSeen)) continue;
    // A small ring: once it is full, the newest key replaces the oldest.
    p.oversizeSeen[p.oversizeNext++ % std::size(p.oversizeSeen)] = o.key;
    Refuse(p, ErrorCode::TooMany, o.type,
           "packet of " + std::to_string(o.totalBytes) + " bytes, over " + std::to_string(options_.maxPacketBytes));
  }
}

// Dropped after the events, as a send found them over their queue bound in
// the middle of walking a room or the lobby.
void RoomsServer::DropOverQueued() {
  bool trim = false;
  // A loop that reads the list afresh, because Depart below sends to the rest of the room and can
  // push another peer over its bound while this runs.
  while (!overQueued_.empty()) {
    uint32_t id = overQueued_.back();
    overQueued_.pop_back();
    auto it = peers_.find(id);
    if (it == peers_.end()) continue;
    Peer& p = it->second;
    ++refusals_;
    std::fprintf(options_.log, "dropped peer %u (actor %d): %zu bytes sent to it are not taken\n", p.id, p.actor,
                 p.meter->bytes);
    std::fflush(options_.log);
    // Read now, because Forget can delete the meter.
    trim = trim || p.meter->bytes >= kTrimAfterBytes;
    if (p.link) {
      p.link->data = nullptr;
      enet_peer_disconnect_now(p.link, 0);  // frees what ENet held for it
      p.link = nullptr;
    }
    // Depart needs the peer's record to find its room and actor, so it comes before Forget.
    if (!p.room.empty()) Depart(p, LeaveReason::Lost);
    Forget(id);
  }
#if defined(__GLIBC__)
  if (trim) malloc_trim(0);  // the freed queue is many small blocks the heap would keep
#endif
}

// Counts the payload in both directions that the delay knobs hold back; what ENet has queued is in
// QueuedBytes.
size_t RoomsServer::HeldBytes() const {
  size_t total = 0;
  for (const Held& h : inbound_) total += h.bytes.size();
  for (const Held& h : outbound_) total += h.bytes.size();
  return total;
}

void RoomsServer::FlushHeld() {
  uint32_t now = NowMs();
  // The signed difference stays right when the clock wraps: due at 0xFFFFFFF0 and now 0x10 gives
  // 32, so the message is due. The loop stops at the first one not yet due, so a later message
  // with a shorter delay cannot overtake it.
  while (!inbound_.empty() && int32_t(now - inbound_.front().dueMs) >= 0) {
    Held h = std::move(inbound_.front());
    inbound_.pop_front();
    if (h.disconnect) {
      OnDisconnect(h.peer);
    } else if (auto it = peers_.find(h.peer); it != peers_.end()) {
      // Gives back the room in the peer's held budget that OnEvent charged.
      it->second.heldBytes -= std::min(it->second.heldBytes, h.bytes.size());
      OnReceive(h.peer, h.channel, h.bytes);
    }
  }
  while (!outbound_.empty() && int32_t(now - outbound_.front().dueMs) >= 0) {
    Held h = std::move(outbound_.front());
    outbound_.pop_front();
    // The peer is looked up again there, so a message to one that has gone in the meantime is
    // dropped.
    SendRaw(h.peer, h.channel, h.bytes);
  }
}

void RoomsServer::DropSilentPeers() {
  uint32_t now = NowMs();
  if (now - lastSilentCheckMs_ < kSilentCheckEveryMs) return;
  lastSilentCheckMs_ = now;
  // Collected first, since Forget erases from the map being walked.
  std::vector<uint32_t> late;
  for (auto& [id, p] : peers_)
    if (!p.welcomed && p.link && now - p.connectedMs > options_.helloTimeoutMs) late.push_back(id);
  for (uint32_t id : late) {
    Peer& p = peers_[id];
    Refuse(p, ErrorCode::NotWelcome, 0, "no HELLO in time, dropped");
    p.link->data = nullptr;
    enet_peer_disconnect_now(p.link, 0);
    Forget(id);
  }
}

// Both caps are tested before a Peer exists, so a refused link costs no record and its null data
// makes later events on it meaningless. The count per address is raised here and lowered in
// Forget, and the two must stay paired.
void RoomsServer::OnConnect(ENetPeer* link) {
  if (peers_.size() >= options_.maxPeers) {
    ++refusals_;
    std::fprintf(options_.log, "refused a connection from %s: the cap of %zu peers is reached\n",
                 DottedAddress(link->address).c_str(), options_.maxPeers);
    std::fflush(options_.log);
    link->data = nullptr;
    enet_peer_disconnect_now(link, 0);
    return;
  }
  if (auto at = peersPerAddress_.find(link->address.host);
      at != peersPerAddress_.end() && at->second >= options_.maxPeersPerAddress) {
    ++refusals_;
    std::fprintf(options_.log, "refused a connection from %s: the cap of %zu peers per address is reached\n",
                 DottedAddress(link->address).c_str(), options_.maxPeersPerAddress);
    std::fflush(options_.log);
    link->data = nullptr;
    enet_peer_disconnect_now(link, 0);
    return;
  }
  Peer p;
  // A fresh number for each connection, not ENet's slot, so a held message or a note about a
  // departed peer does not reach the next user of that slot.
  p.id = nextPeerId_++;
  p.link = link;
  p.loopback = IsLoopbackAddress(DottedAddress(link->address));
  p.connectedMs = NowMs();
  p.addressHost = link->address.host;
  // Both buckets start full, so a newcomer may send a burst at once.
  p.actions = {options_.actionBurst, p.connectedMs};
  p.requests = {options_.requestBurst, p.connectedMs};
  // On the heap because packets inside ENet point to it. They can outlive the Peer, and the Peer
  // itself is moved into the map below.
  p.meter = new SendMeter;
  ++peersPerAddress_[p.addressHost];
  link->data = reinterpret_cast<void*>(uintptr_t(p.id));
  // The same value for minimum and maximum makes ENet give up once a reliable packet has gone
  // unacknowledged for that long, whatever the round trip. The 0 keeps ENet's default for the
  // retry limit.
  enet_peer_timeout(link, 0, options_.peerTimeoutMs, options_.peerTimeoutMs);
  peers_[p.id] = std::move(p);
}

// Harmless for a peer that is already gone, as when a delayed disconnection comes due after the
// peer was dropped for another reason.
void RoomsServer::OnDisconnect(uint32_t peerId) {
  auto it = peers_.find(peerId);
  if (it == peers_.end()) return;
  if (!it->second.room.empty()) Depart(it->second, LeaveReason::Lost);
  Forget(peerId);
}

// Erases the record, so any reference to the Peer is dead afterwards. A peer that is in a room
// must go through Depart first, or the room would keep a player without a connection.
void RoomsServer::Forget(uint32_t peerId) {
  auto it = peers_.find(peerId);
  if (it == peers_.end()) return;
  const Peer& p = it->second;
  if (p.refusals > p.loggedRefusals) {
    std::fprintf(options_.log, "peer %u went after %u refusals (%u of them logged above)\n", p.id, p.refusals,
                 p.loggedRefusals);
    std::fflush(options_.log);
  }
  // The entry is erased at 0, so the map holds only addresses with a live peer.
  if (auto at = peersPerAddress_.find(p.addressHost); at != peersPerAddress_.end() && --at->second == 0)
    peersPerAddress_.erase(at);
  // With packets still inside ENet the meter is left for PacketFreed to delete.
  if (p.meter) {
    p.meter->peerGone = true;
    if (p.meter->packets == 0) delete p.meter;
  }
  peers_.erase(it);
}

// Bytes handed to ENet that it has not freed; reliable ones count until they are acknowledged.
size_t RoomsServer::QueuedBytes() const {
  size_t total = 0;
  for (const auto& [id, p] : peers_)
    if (p.meter) total += p.meter->bytes;
  return total;
}

// The last step of every send. A message is dropped without a word when the peer is gone, has lost
// its link, or is already marked for dropping.
void RoomsServer::SendRaw(uint32_t peerId, uint8_t channel, const std::vector<uint8_t>& bytes) {
  auto it = peers_.find(peerId);
  if (it == peers_.end() || !it->second.link || it->second.overQueued) return;
  Peer& p = it->second;
  // Packets on other channels may be lost, which suits states that the next one replaces.
  uint32_t flags = channel == kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
  // The meter is attached and charged before the send, so the free callback balances it on every
  // path. That includes the failed send below, where destroying the packet takes the bytes off
  // again.
  packet->userData = p.meter;
  packet->freeCallback = EnetHooks::PacketFreed;
  p.meter->bytes += bytes.size();
  p.meter->packets++;
  if (enet_peer_send(p.link, channel, packet) != 0) enet_packet_destroy(packet);
  // A peer that does not read (nor acknowledge) would have its queue grow without end.
  if (p.meter->bytes > options_.maxQueuedBytesPerPeer) {
    // Only marked, because a caller may be looping over players or peers. The flag also stops
    // further sends and keeps the id from being listed twice.
    p.overQueued = true;
    overQueued_.push_back(p.id);
  }
}

void RoomsServer::Send(uint32_t peerId, const Message& m, uint8_t channel) {
  // With 30 per cent, draws from 0 to 29 of 0 to 99 are dropped. Only the state channel loses
  // messages this way.
  if (channel == kStateChannel && options_.stateDropPercent > 0 &&
      int(dropRandom_() % 100) < options_.stateDropPercent)
    return;
  std::vector<uint8_t> bytes = Encode(m);
  // Also holds back when the delay is 0 but older messages still wait, or the new one would
  // overtake them. If the last is due at 5000 and the delay is set to 0 at 4200, the next one is
  // due at 5000 too.
  if (options_.delayOutMs || !outbound_.empty()) {
    // Held messages keep their order even when the delay shrinks.
    uint32_t due = std::max(NowMs() + options_.delayOutMs, lastOutboundDue_);
    lastOutboundDue_ = due;
    outbound_.push_back({due, peerId, channel, false, std::move(bytes)});
    return;
  }
  SendRaw(peerId, channel, bytes);
}

// Queues messages and may mark a peer, but removes no player or object, so callers can use it
// while they walk the room.
void RoomsServer::SendToRoom(const Room& room, const Message& m, int32_t exceptActor, uint8_t channel) {
  for (const auto& [actor, player] : room.players)
    if (actor != exceptActor) Send(player.peer, m, channel);
}

// Each refusal is counted, while the log line and the ERROR answer stop after 20 for a peer. It
// does not end the connection; callers that want that do it themselves.
void RoomsServer::Refuse(Peer& p, ErrorCode code, uint8_t about, const std::string& why) {
  ++refusals_;
  ++p.refusals;
  if (p.loggedRefusals >= kLoggedRefusalsPerPeer) return;
  std::fprintf(options_.log, "refused %s from peer %u (actor %d): %s\n", MessageName(about), p.id, p.actor,
               why.c_str());
  if (++p.loggedRefusals == kLoggedRefusalsPerPeer)
    std::fprintf(options_.log, "further refusals from peer %u are counted, not logged or answered\n", p.id);
  std::fflush(options_.log);
  // The link is null while a peer's disconnection is held back by the delay and its earlier
  // messages are still being handled.
  if (p.link) Send(p.id, Error{code, about});
}

// A token bucket that is refilled only when asked, from the time since the last call. At 5 per
// second, 400 ms add 2 tokens, and the total stops at `burst`. Fractions are kept, so frequent
// calls lose nothing.
bool RoomsServer::Take(Bucket& b, double burst, double perSecond) {
  uint32_t now = NowMs();
  b.tokens = std::min(burst, b.tokens + (now - b.refillMs) * perSecond / 1000.0);
  b.refillMs = now;
  if (b.tokens < 1) return false;
  b.tokens -= 1;
  return true;
}

// Null means the peer is in no room. Handle looks this up once per message and uses it as its test
// for room membership.
RoomsServer::Room* RoomsServer::RoomOf(Peer& p) {
  if (p.room.empty()) return nullptr;
  auto it = rooms_.find(p.room);
  return it == rooms_.end() ? nullptr : &it->second;
}

// CreateRoom limits a room to two players, so the count fits its byte.
RoomEntry RoomsServer::EntryOf(const Room& r, bool removed) const {
  return RoomEntry{r.name, uint8_t(r.players.size()), r.maxPlayers, r.open, r.visible, removed};
}

// Sends a change of a room to the lobby: shown rooms as they are, a room
// that closes or hides once with that flag, a removed room once.
void RoomsServer::ListChanged(Room& r, bool removed) {
  // `listed` remembers what the lobby last saw. A room that hides goes from listed to not shown:
  // one change is sent with its visible flag off, and further changes stay silent until it is
  // shown again.
  bool shown = !removed && r.open && r.visible;
  if (!r.listed && !shown) return;
  r.listed = shown;
  RoomList delta{false, {EntryOf(r, removed)}};
  for (auto& [id, p] : peers_)
    if (p.inLobby) Send(id, delta);
}

// The caller has checked that the peer is in no room and that this one has space. A new room
// passes through here as well, and its creator is simply the first to enter.
void RoomsServer::EnterRoom(Peer& p, Room& r) {
  if (p.inLobby) {
    p.inLobby = false;
    Send(p.id, LobbyLeft{});
  }
  Player player;
  // Numbers only grow within a room and are not given out again, so a newcomer's view range cannot
  // clash with objects a former player left behind.
  player.actor = r.nextActor++;
  player.peer = p.id;
  player.nickname = p.nickname;
  // Takes the lowest free number: when player 0 has left and 1 remains, the newcomer becomes 0.
  for (int8_t n = 0; n < int8_t(r.maxPlayers); ++n) {
    bool taken = std::any_of(r.players.begin(), r.players.end(), [&](auto& e) { return e.second.number == n; });
    if (!taken) {
      player.number = n;
      break;
    }
  }
  p.room = r.name;
  p.actor = player.actor;
  if (r.players.empty()) r.master = player.actor;
  PlayerEntered entered{player.actor, player.nickname, player.number};
  // Sent before the newcomer is added, so only the others get it. The newcomer learns about
  // everybody, itself included, from the RoomJoined below.
  SendToRoom(r, entered);
  r.players[player.actor] = player;

  // A full snapshot, so a late joiner needs no replay. Objects appear as they were spawned, with
  // their present owner; relayed states are not stored.
  RoomJoined joined;
  joined.name = r.name;
  joined.maxPlayers = r.maxPlayers;
  joined.open = r.open;
  joined.visible = r.visible;
  joined.ownActor = player.actor;
  joined.masterActor = r.master;
  joined.scene = r.scene;
  joined.sceneSeq = r.sceneSeq;
  for (const auto& [actor, pl] : r.players) joined.players.push_back({actor, pl.nickname, pl.number, pl.props});
  for (const auto& [view, o] : r.objects) joined.objects.push_back(o);
  Send(p.id, joined);
  ListChanged(r, false);
}

// Departure order: PLAYER_LEFT, the leaver's own objects despawned, a new
// master if needed, room objects handed to the master, then the lobby.
void RoomsServer::Depart(Peer& p, LeaveReason reason) {
  // Looked up before the name is cleared. The peer's own fields are reset first, so it counts as
  // outside even when the room is not found.
  Room* r = RoomOf(p);
  int32_t actor = p.actor;
  p.room.clear();
  p.actor = 0;
  if (!r) return;
  // Removed before anything is sent, so the leaver does not get the messages about its own
  // departure.
  r->players.erase(actor);
  SendToRoom(*r, PlayerLeft{actor, reason});
  for (auto it = r->objects.begin(); it != r->objects.end();) {
    if (it->second.owner == actor && it->second.scope == Scope::Player) {
      SendToRoom(*r, Despawned{it->first});
      it = r->objects.erase(it);
    } else {
      ++it;
    }
  }
  if (r->players.empty()) {
    // Must come before the erase, which destroys the room that `r` points to.
    ListChanged(*r, true);
    rooms_.erase(r->name);
    return;
  }
  if (r->master == actor) {
    // The master is settled before the objects below are handed over, since they go to the current
    // one.
    r->master = r->players.begin()->first;
    SendToRoom(*r, MasterChanged{r->master});
  }
  for (auto& [view, o] : r->objects) {
    // What the leaver still owns has room scope. The test is on the owner, not on who was master,
    // because a handed-over master role leaves objects with their former owner.
    if (o.owner == actor) {
      o.owner = r->master;
      SendToRoom(*r, OwnerChanged{view, r->master});
    }
  }
  ListChanged(*r, false);
}

// The peer must exist, because the index below would otherwise create an empty one; both callers
// look it up first. Checks run from cheap to specific: budget, decoding, HELLO, channel.
void RoomsServer::OnReceive(uint32_t peerId, uint8_t channel, const std::vector<uint8_t>& bytes) {
  Peer& p = peers_[peerId];
  uint8_t type = bytes.empty() ? 0 : bytes[0];
  // Before anything else: some answers (the room list) are far larger than their request.
  if (!Take(p.requests, options_.requestBurst, options_.requestsPerSecond))
    return Refuse(p, ErrorCode::RateLimited, type, "too many requests");
  std::optional<Message> m = Decode(bytes);
  if (!m) return Refuse(p, ErrorCode::Malformed, type, "malformed (" + std::to_string(bytes.size()) + " bytes)");
  if (!p.welcomed && !std::holds_alternative<Hello>(*m)) return Refuse(p, ErrorCode::NotWelcome, type, "before HELLO");
  bool isState = std::holds_alternative<SendState>(*m);
  // The rule goes one way: only states may use the state channel, but a state on the reliable
  // channel is accepted.
  if (channel == kStateChannel && !isState) return Refuse(p, ErrorCode::NotAllowed, type, "on the state channel");
  std::visit([&](const auto& msg) { Handle(p, msg); }, *m);
}

// Instantiated once per message type, with only the matching branch compiled in. Branches check
// everything first and change the room afterwards, so a refused message leaves it as it was.
template <class M>
void RoomsServer::Handle(Peer& p, const M& m) {
  using T = std::decay_t<M>;
  const uint32_t selfId = p.id;  // `p` may be gone after a test knob drops it
  const uint8_t type = MessageType(Message(m));
  Room* room = RoomOf(p);
  // These helpers send the refusal themselves, so a branch only has to return when one yields
  // false.
  auto needRoom = [&]() {
    if (room) return true;
    Refuse(p, ErrorCode::NotInRoom, type, "not in a room");
    return false;
  };
  auto needMaster = [&]() {
    if (!needRoom()) return false;
    if (room->master == p.actor) return true;
    Refuse(p, ErrorCode::NotMaster, type, "not the master");
    return false;
  };
  // A second budget besides the one in OnReceive, for actions that are sent on to the room. It is
  // asked after needRoom, so a message from outside a room costs no action token.
  auto needToken = [&]() {
    if (Take(p.actions, options_.actionBurst, options_.actionsPerSecond)) return true;
    Refuse(p, ErrorCode::RateLimited, type, "too fast");
    return false;
  };

  if constexpr (std::is_same_v<T, Hello>) {
    if (p.welcomed) return Refuse(p, ErrorCode::NotAllowed, type, "second HELLO");
    if (m.protocol != kProtocolVersion || m.appId != options_.appId) {
      Refuse(p, ErrorCode::BadVersion, type, "protocol or app mismatch");
      // Waits until the queued packets are sent, so the ERROR can still reach the client.
      if (p.link) enet_peer_disconnect_later(p.link, 0);
      return;
    }
    p.welcomed = true;
    // The cleaned name goes back in the Welcome, so the client knows what others will see.
    p.nickname = SanitizePeerText(m.nickname, kMaxNicknameBytes);
    Send(p.id, Welcome{NowMs(), p.nickname});
  } else if constexpr (std::is_same_v<T, Nick>) {
    // Players carry a copy of the nickname made on entry, which a change here would not reach.
    if (room) return Refuse(p, ErrorCode::InRoom, type, "nickname change inside a room");
    p.nickname = SanitizePeerText(m.nickname, kMaxNicknameBytes);
  } else if constexpr (std::is_same_v<T, Ping>) {
    Send(p.id, Pong{m.clientMs, NowMs()});
  } else if constexpr (std::is_same_v<T, JoinLobby>) {
    if (room) return Refuse(p, ErrorCode::InRoom, type, "in a room");
    p.inLobby = true;
    Send(p.id, LobbyJoined{});
    // In parts that each fit a packet (ENet sends nothing longer): the first
    // is the full list, the rest add to it as a change would.
    RoomList list{true, {}};
    size_t bytes = 0;
    for (auto& [name, r] : rooms_) {
      if (!r.listed) continue;
      // Counts a length byte, the name and five more for the other fields. A 20-byte name gives
      // 26, so with a packet limit of 4096 a part holds 78 such rooms: 78 * 26 is 2028, and one
      // more would pass 2048.
      const size_t entryBytes = 1 + r.name.size() + 5;
      if (!list.rooms.empty() && bytes + entryBytes > options_.maxPacketBytes / 2) {
        Send(p.id, list);
        list = RoomList{false, {}};
        bytes = 0;
      }
      list.rooms.push_back(EntryOf(r, false));
      bytes += entryBytes;
    }
    // Sent even when it is empty, so a client in a lobby without rooms still gets its full list.
    Send(p.id, list);
  } else if constexpr (std::is_same_v<T, LeaveLobby>) {
    if (!p.inLobby) return Refuse(p, ErrorCode::NotAllowed, type, "not in the lobby");
    p.inLobby = false;
    Send(p.id, LobbyLeft{});
  } else if constexpr (std::is_same_v<T, CreateRoom>) {
    // The answer with the request's id goes out each time, while the ERROR from Refuse stops once
    // the peer has used up its logged refusals.
    auto fail = [&](FailReason reason, const char* why) {
      Refuse(p, ErrorCode::NotAllowed, type, why);
      Send(p.id, CreateFailed{m.requestId, reason});
    };
    if (room) return fail(FailReason::AlreadyInRoom, "already in a room");
    std::string name = SanitizePeerText(m.name, kMaxRoomNameBytes);
    // The raw length is tested too, so an overlong name is refused instead of being cut to a
    // different one.
    if (name.empty() || m.name.size() > kMaxRoomNameBytes) return fail(FailReason::BadName, "bad room name");
    if (rooms_.count(name)) return fail(FailReason::NameTaken, "room name taken");
    if (rooms_.size() >= options_.maxRooms) return fail(FailReason::ServerFull, "room cap reached");
    // Creates the room, so every check has to come before it.
    Room& r = rooms_[name];
    r.name = name;
    // A request for 0 becomes 1, and one for 8 becomes 2.
    r.maxPlayers = uint8_t(std::clamp<int>(m.maxPlayers, 1, 2));
    r.open = m.open;
    r.visible = m.visible;
    EnterRoom(p, r);
  } else if constexpr (std::is_same_v<T, JoinRoom>) {
    auto fail = [&](FailReason reason, const char* why) {
      Refuse(p, ErrorCode::NotAllowed, type, why);
      Send(p.id, JoinFailed{m.requestId, reason});
    };
    if (room) return fail(FailReason::AlreadyInRoom, "already in a room");
    // Visibility is not tested: a hidden room can be joined by anyone who knows its name.
    auto it = rooms_.find(m.name);
    if (it == rooms_.end()) return fail(FailReason::NoSuchRoom, "no such room");
    if (!it->second.open) return fail(FailReason::Closed, "room closed");
    if (it->second.players.size() >= it->second.maxPlayers) return fail(FailReason::Full, "room full");
    EnterRoom(p, it->second);
  } else if constexpr (std::is_same_v<T, LeaveRoom>) {
    if (!needRoom()) return;
    Send(p.id, RoomLeft{});
    Depart(p, LeaveReason::Left);
  } else if constexpr (std::is_same_v<T, SetRoomFlags>) {
    if (!needMaster()) return;
    room->open = m.open;
    room->visible = m.visible;
    SendToRoom(*room, RoomFlags{m.open, m.visible});
    ListChanged(*room, false);
  } else if constexpr (std::is_same_v<T, SetProps>) {
    if (!needRoom() || !needToken()) return;
    Player& me = room->players[p.actor];
    Properties changed;
    // All entries are checked before the first is applied, so one bad value rejects the whole
    // message.
    for (const auto& [key, value] : m.props) {
      if (key.empty() || key.size() > kMaxKeyBytes || SanitizePeerText(key, kMaxKeyBytes) != key)
        return Refuse(p, ErrorCode::BadValue, type, "bad key");
      if (const auto* f = std::get_if<float>(&value); f && !Finite(*f))
        return Refuse(p, ErrorCode::BadValue, type, "float not finite: " + key);
      if (const auto* s = std::get_if<std::string>(&value);
          s && (s->size() > kMaxStringValueBytes || SanitizePeerText(*s, kMaxStringValueBytes) != *s))
        return Refuse(p, ErrorCode::BadValue, type, "bad text value: " + key);
    }
    // Merged on a copy because the cap applies to the result: replacing an existing key does not
    // count as a new one, and going over the cap leaves the player's properties alone.
    Properties merged = me.props;
    for (const auto& kv : m.props) {
      auto it = std::find_if(merged.begin(), merged.end(), [&](auto& e) { return e.first == kv.first; });
      if (it != merged.end())
        it->second = kv.second;
      else
        merged.push_back(kv);
    }
    if (merged.size() > kMaxKeysPerPlayer) return Refuse(p, ErrorCode::TooMany, type, "too many keys");
    me.props = std::move(merged);
    // Only the changed keys are sent, and to the sender as well, unlike calls and spawns.
    SendToRoom(*room, PropsChanged{p.actor, m.props});
  } else if constexpr (std::is_same_v<T, CallRpc>) {
    if (!needRoom() || !needToken()) return;
    auto it = room->objects.find(m.view);
    if (it == room->objects.end()) return Refuse(p, ErrorCode::NotOwner, type, "no such view");
    if (it->second.owner != p.actor) return Refuse(p, ErrorCode::NotOwner, type, "call on a view it does not own");
    if (!Contains(options_.rpcNames, m.name)) return Refuse(p, ErrorCode::NotAllowed, type, "call not allowed");
    SendToRoom(*room, RpcCalled{p.actor, m.view, m.name}, p.actor);
  } else if constexpr (std::is_same_v<T, Spawn>) {
    if (!needRoom() || !needToken()) return;
    // Each actor has its own block of view ids, so two clients can pick ids without asking. If
    // kViewsPerActor were 1000, actor 2 could use 2001 to 2999.
    uint32_t first = uint32_t(p.actor) * kViewsPerActor + 1, last = first + kViewsPerActor - 2;
    if (m.view < first || m.view > last) return Refuse(p, ErrorCode::NotAllowed, type, "view outside its range");
    if (room->objects.count(m.view)) return Refuse(p, ErrorCode::NotAllowed, type, "view in use");
    if (!Contains(options_.templates, m.templateName)) return Refuse(p, ErrorCode::NotAllowed, type, "unknown template");
    if (m.scope == Scope::Room && room->master != p.actor)
      return Refuse(p, ErrorCode::NotMaster, type, "room object by a non-master");
    if (!Finite(m.position) || !Finite(m.rotation)) return Refuse(p, ErrorCode::BadValue, type, "not finite");
    if (room->objects.size() >= options_.maxObjectsPerRoom) return Refuse(p, ErrorCode::TooMany, type, "object cap");
    Spawned s{p.actor, m.view, m.scope, m.templateName, m.position, m.rotation};
    // Stored so that later joiners find the object in their RoomJoined. The sender already has it
    // and is left out below.
    room->objects[m.view] = s;
    SendToRoom(*room, s, p.actor);
  } else if constexpr (std::is_same_v<T, Despawn>) {
    if (!needRoom()) return;
    auto it = room->objects.find(m.view);
    // An unknown view and somebody else's view get the same refusal. No action token is asked for
    // here.
    if (it == room->objects.end() || it->second.owner != p.actor)
      return Refuse(p, ErrorCode::NotOwner, type, "despawn of a view it does not own");
    room->objects.erase(it);
    SendToRoom(*room, Despawned{m.view}, p.actor);
  } else if constexpr (std::is_same_v<T, SendState>) {
    if (!room) return Refuse(p, ErrorCode::NotInRoom, type, "not in a room");
    auto it = room->objects.find(m.view);
    if (it == room->objects.end() || it->second.owner != p.actor)
      return Refuse(p, ErrorCode::NotOwner, type, "state of a view it does not own");
    if (m.bodies.size() > kMaxBodiesPerState) return Refuse(p, ErrorCode::TooMany, type, "too many bodies");
    for (const BodyState& b : m.bodies)
      if (!Finite(b.x) || !Finite(b.y) || !Finite(b.angle) || !Finite(b.vx) || !Finite(b.vy) ||
          !Finite(b.angularVelocity))
        return Refuse(p, ErrorCode::BadValue, type, "state not finite");
    // Relayed, not stored, with the server's time next to the owner's. It goes over the state
    // channel even if it came in on the reliable one.
    SendToRoom(*room, StateRelayed{m.view, m.seq, m.ownerMs, NowMs(), m.bodies}, p.actor, kStateChannel);
  } else if constexpr (std::is_same_v<T, LoadScene>) {
    if (!needMaster()) return;
    std::string scene = SanitizePeerText(m.scene, kMaxSceneNameBytes);
    if (scene.empty() || scene != m.scene) return Refuse(p, ErrorCode::BadValue, type, "bad scene name");
    room->scene = scene;
    room->sceneSeq++;
    // Objects of the old scene go without a Despawned for each; SceneLoaded is the only message
    // about it. The new sequence number is also part of every later RoomJoined.
    room->objects.clear();
    SendToRoom(*room, SceneLoaded{scene, room->sceneSeq}, p.actor);
  } else if constexpr (std::is_same_v<T, Bye>) {
    // The room is left now, but the record stays until ENet reports the disconnection.
    // OnDisconnect then finds no room, so the departure is not announced twice.
    if (room) Depart(p, LeaveReason::Bye);
    p.inLobby = false;
    if (p.link) enet_peer_disconnect_later(p.link, 0);
  } else if constexpr (std::is_same_v<T, TestKnob>) {
    // The sender must itself be on the loopback address, in addition to the check of the bind
    // address in Start.
    if (!options_.testKnobs || !p.loopback) return Refuse(p, ErrorCode::NotAllowed, type, "test knobs are off");
    std::fprintf(options_.log, "test knob %d = %d from peer %u\n", int(m.knob), m.value, p.id);
    switch (m.knob) {
      case Knob::DelayInMs: options_.delayInMs = uint32_t(std::clamp(m.value, 0, 60000)); break;
      case Knob::DelayOutMs: options_.delayOutMs = uint32_t(std::clamp(m.value, 0, 60000)); break;
      case Knob::StateDropPercent: options_.stateDropPercent = std::clamp(m.value, 0, 100); break;
      case Knob::PeerTimeoutMs:
        options_.peerTimeoutMs = uint32_t(std::clamp(m.value, 100, 600000));
        // OnConnect sets the timeout only for new links, so the present ones are updated here.
        for (auto& [id, other] : peers_)
          if (other.link) enet_peer_timeout(other.link, 0, options_.peerTimeoutMs, options_.peerTimeoutMs);
        break;
      case Knob::DropPeer:
      case Knob::HandOverMaster: {
        if (!needRoom()) return;
        // The value is an actor number in the sender's own room, not a peer id.
        auto target = room->players.find(m.value);
        if (target == room->players.end()) return Refuse(p, ErrorCode::BadValue, type, "no such actor");
        if (m.knob == Knob::HandOverMaster) {
          room->master = m.value;
          SendToRoom(*room, MasterChanged{m.value});
        } else {
          Peer& victim = peers_[target->second.peer];
          if (victim.link) {
            victim.link->data = nullptr;
            // Resets the link without telling the other side, which makes it look like a
            // connection that broke off.
            enet_peer_reset(victim.link);
            victim.link = nullptr;
          }
          Depart(victim, LeaveReason::Lost);
          // The victim can be the sender itself, so from here on neither `victim` nor `p` may be
          // used. The answer below goes by `selfId`, and SendRaw drops it if that peer is gone.
          Forget(victim.id);
        }
        break;
      }
      // Changes nothing; the statistics below are the answer to every knob that was applied.
      case Knob::QueryStats: break;
    }
    Send(selfId, TestStats{refusals_, uint32_t(peers_.size()), uint32_t(rooms_.size())});
  } else {
    // Reached by types that decode correctly but that only the server sends.
    Refuse(p, ErrorCode::NotAllowed, type, "a server message from a client");
  }
}
