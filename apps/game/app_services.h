#pragma once
// The engine services an app adds to its world (UI events, audio), and the
// script hooks that reach them.
#include "engine/runner/script_runner.h"

namespace eng {
class World;
class UIEventSystem;
class RecordingAudioBackend;
}  // namespace eng

class AppServices {
 public:
  /// A windowed app plays sound through SDL; a headless one records it.
  AppServices(eng::World& world, bool windowed);
  eng::ScriptRunner::Hooks ScriptHooks();

 private:
  eng::World& world_;
  eng::UIEventSystem* ui_ = nullptr;
  eng::RecordingAudioBackend* recording_ = nullptr;
};
