#pragma once
// The engine services an app adds to its world (UI events, audio, tweens),
// and the script hooks that reach them.
#include "engine/runner/script_runner.h"

namespace eng {
class World;
}

class AppServices {
 public:
  AppServices(eng::World& world, bool windowed);
  eng::ScriptRunner::Hooks ScriptHooks();

 private:
  eng::World& world_;
};
