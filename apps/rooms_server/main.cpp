// The duel's rooms server: `rooms_server --port 7710` (binds 127.0.0.1).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "apps/rooms_server/rooms_server.h"
#include "apps/rooms_server/server_options.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::optional<ServerOptions> options = ParseServerOptions(argc, argv, error);
  if (!options) {
    std::fprintf(error.empty() ? stdout : stderr, "%s%s%s", error.c_str(), error.empty() ? "" : "\n", ServerUsage());
    return error.empty() ? 0 : 2;
  }
  RoomsServer server(*options);
  if (!server.Start(&error)) {
    std::fprintf(stderr, "rooms server: %s\n", error.c_str());
    return 1;
  }
  // The first line names the port, so a harness that asked for port 0 learns it.
  std::printf("rooms server listening on %s:%u\n", options->bind.c_str(), unsigned(server.Port()));
  std::fflush(stdout);
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  // At most one wake-up a tick: the first message of a quiet spell is handled
  // at once, what follows waits for the next tick and is handled in one go.
  const auto tick = std::chrono::milliseconds(options->tickMs);
  while (!stopRequested) {
    const auto woke = std::chrono::steady_clock::now();
    server.Poll(options->tickMs ? options->tickMs : 5);
    std::this_thread::sleep_until(woke + tick);
  }
  std::printf("rooms server stopped (%u refusals)\n", server.Refusals());
  return 0;
}
