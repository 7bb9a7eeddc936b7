#pragma once
#include <optional>
#include <string>

struct AppOptions {
  bool headless = false;
  std::string scriptPath;  ///< Headless script; required with --headless.
  std::string dataDir;     ///< Where the store lives; headless runs keep it in memory when empty.
  std::optional<unsigned long> seed;
  float frameTime = 1 / 64.0f;  ///< Headless frame time in seconds.
  int width = 1280, height = 720;
  bool sizeGiven = false;  ///< --size was on the command line (else the default shrinks to fit the screen).
  std::string dumpPath;  ///< Headless dumps go here instead of stdout.
  std::string webServices;  ///< The web services' host ("http://127.0.0.1:8765"); empty keeps the default.
  std::string webConfig;    ///< A JSON file with the web services' addresses.
  double timeLimit = 300;  ///< Real seconds a headless run may take before it ends with an error.
  std::string startScene;   ///< A scene to enter right after boot (development and tests).
  std::string roomsServer;  ///< HOST:PORT of the duel's rooms server; the game's own when empty.
  /// Pixels of each window edge to treat as a phone's notch or rounded
  /// corner (left, top, right, bottom); the desktop has none by default.
  float safeInsetLeft = 0, safeInsetTop = 0, safeInsetRight = 0, safeInsetBottom = 0;
};

/// Parses the command line; on error returns nullopt and fills `error`.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error);
const char* AppUsage();
