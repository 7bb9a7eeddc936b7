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
  size_t maxPeers = 256;
  size_t maxRooms = 128;
  size_t maxObjectsPerRoom = 64;
  uint32_t helloTimeoutMs = 5000;
  uint32_t peerTimeoutMs = 5000;
  // Property writes, calls and spawns: a burst of this many, refilled per second.
  double actionBurst = 200;
  double actionsPerSecond = 100;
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
