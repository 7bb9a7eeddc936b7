#pragma once
// The game as the headless runner sets it up (in-memory store, recorded sound,
// the scripted frame clock), for benchmarks that play a scenario script.
#include <memory>
#include <string>

#include "apps/game/app_services.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/runner/script.h"
#include "engine/runner/script_runner.h"

namespace bench {

class HeadlessGame {
 public:
  HeadlessGame(int width, int height, unsigned seed = 7);

  /// Runs the commands; aborts the benchmark run with the runner's message on failure.
  void Play(const eng::ParsedScript& script);
  /// Runs `count` frames at the script frame time, checking nothing between them.
  void Frames(long count);
  eng::World& world() { return *world_; }
  eng::DrawList& drawList() { return *drawList_; }

 private:
  std::unique_ptr<eng::World> world_;
  std::unique_ptr<eng::DrawList> drawList_;
  std::unique_ptr<AppServices> services_;
  std::unique_ptr<eng::ScriptRunner> runner_;
};

/// A scenario script of tests/scenarios, split before its first command of
/// `splitVerb` (and first word `splitArg`, if given): `from` starts with it.
struct ScriptParts {
  eng::ParsedScript before, from;
};
ScriptParts LoadScenario(const std::string& fileName, const std::string& splitVerb, const std::string& splitArg = "");

}  // namespace bench
