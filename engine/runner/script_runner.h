#pragma once
// Plays a headless script against a world at a fixed frame time, so the same
// script and seed give the same run. See the README for the command list.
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
  /// "script line N: …" to `errors` and returns 2.
  int Run(const ParsedScript& script, std::ostream& dumps, std::ostream& errors);

  /// The state dump, with the chosen objects' state.
  nlohmann::json Dump(const std::vector<std::string>& objectNames = {}) const;

  /// Advances one frame at the runner's frame time.
  void Step();
  float frameTime() const { return frameTime_; }

 private:
  std::string Execute(const ScriptCommand& cmd, std::ostream& dumps);
  std::string RunUntil(const std::function<bool()>& done, double realTimeout, const std::string& what);
  std::string Evaluate(const std::vector<std::string>& words, size_t first, bool& result) const;

  World& world_;
  Hooks hooks_;
  float frameTime_;
};

}  // namespace eng
