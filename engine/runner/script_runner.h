#pragma once
// Plays a headless script against a world at a fixed frame time, so the same
// script and seed give the same run. See the README for the command list.
#include <chrono>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runner/script.h"

namespace eng {

class World;

enum class UiAction { Press, Release, Tap };

class ScriptRunner {
 public:
  struct Hooks {
    /// Acts on the UI element named; returns an error message or "".
    std::function<std::string(const std::string& element, UiAction action)> uiAction;
    /// Every visible UI text, for dumps.
    std::function<nlohmann::json()> visibleTexts;
    /// Every shown control a player could press, by name and rectangle, for dumps.
    std::function<nlohmann::json()> shownControls;
    /// Writes a PNG of the current frame; returns an error message or "".
    std::function<std::string(const std::string& path)> screenshot;
    /// Named game state for dumps ("state" → name → json).
    std::map<std::string, std::function<nlohmann::json()>> stateProviders;
    /// Named conditions for wait-until.
    std::map<std::string, std::function<bool()>> conditions;
  };

  ScriptRunner(World& world, Hooks hooks, float frameTime = 1 / 64.0f);

  /// Runs the script. Returns 0 when every command succeeded; otherwise writes
  /// "script line N: …" to `errors` and returns 2. A run that takes longer
  /// than the wall-clock limit ends with an error too.
  int Run(const ParsedScript& script, std::ostream& dumps, std::ostream& errors);

  /// The state dump, with the chosen objects' state.
  nlohmann::json Dump(const std::vector<std::string>& objectNames = {}) const;

  /// Advances one frame at the runner's frame time.
  void Step();
  float frameTime() const { return frameTime_; }

  /// Real seconds a whole run may take (default 300).
  void SetWallClockLimit(double seconds) { wallLimit_ = seconds; }

 private:
  std::string Execute(const ScriptCommand& cmd, std::ostream& dumps);
  /// Runs frames until `done`; fails after `realTimeout` seconds of the
  /// game's real clock, or when the run is over its wall-clock limit.
  std::string RunUntil(const std::function<bool()>& done, double realTimeout, const std::string& what);
  std::string Evaluate(const std::vector<std::string>& words, size_t first, bool& result) const;
  /// One top-level part of the dump; for "keys" and "state" only `only`
  /// when it is given (a condition needs one key, not the whole store).
  nlohmann::json DumpSection(const std::string& section, const std::vector<std::string>& objectNames,
                             const std::string* only) const;
  std::string WallClockError() const;

  World& world_;
  Hooks hooks_;
  float frameTime_;
  double wallLimit_ = 300;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace eng
