#pragma once
// What the rooms server is started with.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

struct ServerOptions {
  std::string bind = "127.0.0.1";
  uint16_t port = 7710;
  std::string appId = "ragdoll-duel";
  // Enough for 1,000 pairs in as many rooms; a wake-up costs little more for the larger table.
  size_t maxPeers = 2048;
  // Peers from one address: a few games on one machine; loopback test rigs raise it.
  size_t maxPeersPerAddress = 8;
  size_t maxRooms = 1024;
  size_t maxObjectsPerRoom = 64;
  uint32_t helloTimeoutMs = 5000;
  uint32_t peerTimeoutMs = 5000;
  // The server wakes at most once a tick and handles all that came meanwhile:
  // each wake-up walks ENet's whole peer table, so waking per datagram costs
  // the table each time.
  uint32_t tickMs = 4;
  // Property writes, calls and spawns: a burst of this many, refilled per second.
  double actionBurst = 200;
  double actionsPerSecond = 100;
  // Every message a peer sends, whatever it asks: a burst of this many, refilled per second.
  double requestBurst = 200;
  double requestsPerSecond = 100;
  // What is queued for a peer and not yet taken by it; past this the peer is dropped.
  size_t maxQueuedBytesPerPeer = 256 * 1024;
  // Longest packet either way; no message a client sends comes near it, and
  // the room list is sent in parts that fit.
  size_t maxPacketBytes = 16 * 1024;
  std::vector<std::string> rpcNames{"SetKineMatic", "FinishLocalGame", "FinishResult"};
  std::vector<std::string> templates{"PlayerPVP", "MapPVP"};

  // Test knobs, honoured only on a loopback bind and from loopback peers.
  bool testKnobs = false;
  uint32_t delayInMs = 0;
  uint32_t delayOutMs = 0;
  int stateDropPercent = 0;

  FILE* log = stderr;
};

const char* ServerUsage();
/// The options of the command line, or nothing with `error` set (empty for --help).
std::optional<ServerOptions> ParseServerOptions(int argc, char** argv, std::string& error);
/// True for an address in 127.0.0.0/8.
bool IsLoopbackAddress(const std::string& dotted);
