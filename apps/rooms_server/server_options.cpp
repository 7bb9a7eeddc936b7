/*
 * Turns the command line into a ServerOptions, beginning with the struct's defaults and
 * overwriting a field for each option it meets. Parsing stops at the first bad option, with a
 * message in `error` and no options returned. Rules that span several options are checked only
 * after the last argument, so the order of options does not matter.
 */
#include "apps/rooms_server/server_options.h"

#include <cstdlib>
#include <string_view>

const char* ServerUsage() {
  return "usage: rooms_server [--bind ADDR] [--port N] [--max-peers N] [--max-peers-per-address N]\n"
         "                    [--max-rooms N]\n"
         "                    [--hello-timeout-ms N] [--peer-timeout-ms N] [--tick-ms N]\n"
         "                    [--test-knobs [--delay-in-ms N] [--delay-out-ms N] [--drop-states PERCENT]]\n"
         "  --bind defaults to 127.0.0.1, --port to 7710 (0 takes a free port and prints it).\n"
         "  --max-peers-per-address defaults to 8; games that share a machine share its address.\n"
         "  --tick-ms (default 4): the longest a message waits for the server to wake up.\n"
         "  --test-knobs lets loopback clients set delays, drops, master hand-over and timeouts;\n"
         "  it is refused on an address other than loopback.\n";
}

bool IsLoopbackAddress(const std::string& dotted) { return dotted.rfind("127.", 0) == 0 || dotted == "localhost"; }

std::optional<ServerOptions> ParseServerOptions(int argc, char** argv, std::string& error) {
  ServerOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Takes the argument after the current option by advancing the loop's own `i`, so the loop
    // does not read the value as an option. On failure it has already set `error`, and the caller
    // only returns.
    auto number = [&](long lo, long hi, long& out) -> bool {
      if (i + 1 >= argc) return error = std::string(a) + " needs a value", false;
      char* end = nullptr;
      out = std::strtol(argv[++i], &end, 10);
      // `*end` catches trailing text: "12x" stops at the x. A number too large for long comes back
      // clamped to the end of its range, which the bounds then refuse.
      if (!end || *end || out < lo || out > hi)
        return error = std::string(a) + " takes a number from " + std::to_string(lo) + " to " + std::to_string(hi),
               false;
      return true;
    };
    long n = 0;
    if (a == "--bind") {
      if (i + 1 >= argc) return error = "--bind needs an address", std::nullopt;
      o.bind = argv[++i];
    } else if (a == "--port") {
      if (!number(0, 65535, n)) return std::nullopt;
      // The range checked above makes the narrowing lossless.
      o.port = uint16_t(n);
    } else if (a == "--max-peers") {
      if (!number(1, 4094, n)) return std::nullopt;  // ENet hosts hold 4095, one is kept spare
      o.maxPeers = size_t(n);
    } else if (a == "--max-peers-per-address") {
      if (!number(1, 4094, n)) return std::nullopt;
      o.maxPeersPerAddress = size_t(n);
    } else if (a == "--max-rooms") {
      if (!number(1, 100000, n)) return std::nullopt;
      o.maxRooms = size_t(n);
    } else if (a == "--hello-timeout-ms") {
      if (!number(10, 600000, n)) return std::nullopt;
      o.helloTimeoutMs = uint32_t(n);
    } else if (a == "--peer-timeout-ms") {
      if (!number(100, 600000, n)) return std::nullopt;
      o.peerTimeoutMs = uint32_t(n);
    } else if (a == "--tick-ms") {
      if (!number(0, 50, n)) return std::nullopt;
      o.tickMs = uint32_t(n);
    } else if (a == "--test-knobs") {
      o.testKnobs = true;
    } else if (a == "--delay-in-ms") {
      if (!number(0, 60000, n)) return std::nullopt;
      o.delayInMs = uint32_t(n);
    } else if (a == "--delay-out-ms") {
      if (!number(0, 60000, n)) return std::nullopt;
      o.delayOutMs = uint32_t(n);
    } else if (a == "--drop-states") {
      if (!number(0, 100, n)) return std::nullopt;
      o.stateDropPercent = int(n);
    } else if (a == "--help" || a == "-h") {
      // An empty error tells a request for help from a mistake.
      error = "";
      return std::nullopt;
    } else {
      error = "unknown option " + std::string(a);
      return std::nullopt;
    }
  }
  // A knob set to 0 counts as unused, so "--delay-in-ms 0" passes without --test-knobs.
  bool knobsUsed = o.delayInMs || o.delayOutMs || o.stateDropPercent;
  if (knobsUsed && !o.testKnobs) return error = "delays and drops need --test-knobs", std::nullopt;
  if (o.testKnobs && !IsLoopbackAddress(o.bind))
    return error = "--test-knobs is for a loopback address only", std::nullopt;
  return o;
}
