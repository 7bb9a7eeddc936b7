// The game's web services server. Binds 127.0.0.1 unless told otherwise.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "apps/web_services/web_services.h"

namespace {

// A signal handler receives only the signal number, so it finds the server through this pointer;
// null except around Run.
web::WebServices* running = nullptr;

void OnSignal(int) {
  if (running) running->Stop();
}

const char* kUsage =
    "usage: ragdoll-web-services [--host ADDRESS] [--port N] [--code CODE] [--bonus COINS] [--per-address N]\n"
    "                            [--test-controls]\n"
    "  --host ADDRESS    address to listen on (default 127.0.0.1)\n"
    "  --port N          port (default 8765; 0 picks a free one)\n"
    "  --code CODE       the current redeem code (default RAGDOLL)\n"
    "  --bonus COINS     its coin bonus (default 500)\n"
    "  --per-address N   connections one client address may hold open at once (default 16)\n"
    "  --test-controls   adds the /control/ paths for tests (loopback clients only)\n";

}  // namespace

int main(int argc, char** argv) {
  web::Settings settings;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Advances `i` past the value it returns, so it must run only for an option that takes one.
    // The && below ensures that by testing the name first; a missing value gives null and falls
    // through to the error branch.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--test-controls") {
      settings.testControls = true;
    } else if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if ((a == "--host" || a == "--port" || a == "--code" || a == "--bonus" || a == "--per-address") && (v = value())) {
      // A repeated option overwrites the earlier one: "--port 80 --port 90" listens on 90.
      if (a == "--host") settings.host = v;
      if (a == "--code") settings.code = v;
      if (a == "--bonus") settings.bonus = v;
      if (a == "--port") {
        char* end = nullptr;
        long port = std::strtol(v, &end, 10);
        // `*end` catches trailing text: "80x" stops at the x and is refused. A number too big for
        // long comes back clamped to its limit, so the range test refuses it too.
        if (*end || port < 0 || port > 65535) {
          std::fprintf(stderr, "--port takes 0..65535\n");
          return 2;
        }
        settings.port = int(port);
      }
      if (a == "--per-address") {
        char* end = nullptr;
        long n = std::strtol(v, &end, 10);
        if (*end || n < 1 || n > 100000) {
          std::fprintf(stderr, "--per-address takes 1..100000\n");
          return 2;
        }
        settings.connectionsPerAddress = int(n);
      }
    } else {
      // Printing `a.data()` with %s works because the view spans a whole argv string, terminator
      // included.
      std::fprintf(stderr, "%s %s\n%s", a.data(), v ? "" : "is unknown or needs a value", kUsage);
      return 2;
    }
  }
  web::WebServices services(settings);
  std::string error;
  // Binding comes before the announcement so that port() holds the real number when 0 was asked
  // for. Exit status 1 means the bind failed, 2 a bad command line.
  if (!services.Bind(error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Tests read this line to learn the port.
  std::printf("listening on http://%s:%d/\n", settings.host.c_str(), services.port());
  // Stdout to a pipe is normally block-buffered and Run does not return until Stop, so an
  // unflushed line would leave a waiting test without the port.
  std::fflush(stdout);
  // Set before the handlers are installed, so the first signal they catch already finds the server
  // to stop.
  running = &services;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  services.Run();
  // Cleared before `services` is destroyed at the end of main, so a later signal does not reach a
  // dead object.
  running = nullptr;
  return 0;
}
