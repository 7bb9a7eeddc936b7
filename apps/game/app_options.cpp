/*
 * Turns the command line into an AppOptions, or into an error text and no value. ParseAppOptions
 * walks the arguments once, from left to right, and stops at the first one it cannot accept; a
 * repeated option overwrites the earlier value. Paths, scene names and the rooms server are stored
 * as given, while sizes and times are checked against their ranges. An empty error beside an empty
 * result means that help was asked for.
 */
#include "apps/game/app_options.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Beyond this a frame buffer is gigabytes: no screen is that large.
constexpr int kMaxSide = 8192;

// Splits at the first 'x' and writes the outputs only after both halves pass, so a refused size
// leaves them alone. "800x600" gives 800 and 600; "800x600x2" fails because the second half is
// "600x2".
bool ParseSize(std::string_view text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  // from_chars stops at the first character it cannot use, so the end must be the part's end too.
  // An empty part or a number too large for int sets ec.
  auto whole = [](std::string_view part, int& out) {
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
    return ec == std::errc() && end == part.data() + part.size();
  };
  int w = 0, h = 0;
  if (!whole(text.substr(0, x), w) || !whole(text.substr(x + 1), h)) return false;
  if (w < 160 || h < 120 || w > kMaxSide || h > kMaxSide) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace

const char* AppUsage() {
  return "usage: ragdoll [--data-dir DIR] [--size WxH] [--seed N] [--safe-inset L,T,R,B]\n"
         "               [--scene NAME] [--rooms-server HOST:PORT]\n"
         "       ragdoll --headless --script FILE [--data-dir DIR] [--seed N] [--frame-time S] [--dump FILE]\n"
         "               [--safe-inset L,T,R,B] [--time-limit S] [--scene NAME] [--rooms-server HOST:PORT]\n"
         "  both also take --web-services URL (the game's web services host) or --web-config FILE\n";
}

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Advances i past the value it takes, so the loop does not read that value as an option. The
    // next argument is taken whatever it looks like, even with leading dashes.
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--script") {
      const char* v = value("--script");
      if (!v) return std::nullopt;
      o.scriptPath = v;
    } else if (a == "--data-dir") {
      const char* v = value("--data-dir");
      if (!v) return std::nullopt;
      o.dataDir = v;
    } else if (a == "--dump") {
      const char* v = value("--dump");
      if (!v) return std::nullopt;
      o.dumpPath = v;
    } else if (a == "--scene") {
      const char* v = value("--scene");
      if (!v) return std::nullopt;
      o.startScene = v;
    } else if (a == "--rooms-server") {
      const char* v = value("--rooms-server");
      if (!v) return std::nullopt;
      o.roomsServer = v;
    } else if (a == "--seed") {
      const char* v = value("--seed");
      if (!v) return std::nullopt;
      char* end = nullptr;
      o.seed = std::strtoul(v, &end, 10);
      // The comma sets the error first and then returns nullopt; the other one-line refusals below
      // work the same way.
      if (!end || *end) return error = "--seed takes a whole number", std::nullopt;
    } else if (a == "--frame-time") {
      const char* v = value("--frame-time");
      if (!v) return std::nullopt;
      char* end = nullptr;
      o.frameTime = std::strtof(v, &end);
      // Written so that a NaN fails too.
      if (!end || *end || !(o.frameTime > 0 && o.frameTime <= 1)) return error = "--frame-time takes seconds in (0, 1]", std::nullopt;
    } else if (a == "--time-limit") {
      const char* v = value("--time-limit");
      if (!v) return std::nullopt;
      char* end = nullptr;
      o.timeLimit = std::strtod(v, &end);
      if (!end || *end || !(o.timeLimit > 0 && o.timeLimit <= 86400))
        return error = "--time-limit takes real seconds in (0, 86400]", std::nullopt;
    } else if (a == "--size") {
      const char* v = value("--size");
      if (!v) return std::nullopt;
      if (!ParseSize(v, o.width, o.height))
        return error = "--size takes WIDTHxHEIGHT, from 160x120 to " + std::to_string(kMaxSide) + "x" +
                       std::to_string(kMaxSide),
               std::nullopt;
      o.sizeGiven = true;
    } else if (a == "--safe-inset") {
      const char* v = value("--safe-inset");
      if (!v) return std::nullopt;
      char tail = 0;
      // %c is there to catch leftovers: "0,44,0,34" converts four items, while "0,44,0,34px"
      // converts five, and both too few and too many miss the 4.
      if (std::sscanf(v, "%f,%f,%f,%f%c", &o.safeInsetLeft, &o.safeInsetTop, &o.safeInsetRight, &o.safeInsetBottom,
                      &tail) != 4 ||
          o.safeInsetLeft < 0 || o.safeInsetTop < 0 || o.safeInsetRight < 0 || o.safeInsetBottom < 0)
        return error = "--safe-inset takes four pixel counts LEFT,TOP,RIGHT,BOTTOM", std::nullopt;
    } else if (a == "--web-services") {
      const char* v = value("--web-services");
      if (!v) return std::nullopt;
      o.webServices = v;
      // rfind from position 0 can match only at the start, which makes this a prefix test.
      if (o.webServices.rfind("http://", 0) != 0 && o.webServices.rfind("https://", 0) != 0)
        return error = "--web-services takes an http:// or https:// address", std::nullopt;
    } else if (a == "--web-config") {
      const char* v = value("--web-config");
      if (!v) return std::nullopt;
      o.webConfig = v;
    } else if (a == "--help" || a == "-h") {
      error = "";
      return std::nullopt;
    } else {
      error = "unknown option " + std::string(a);
      return std::nullopt;
    }
  }
  // Checked after the loop, so --script may come before or after --headless.
  if (o.headless && o.scriptPath.empty()) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  return o;
}
