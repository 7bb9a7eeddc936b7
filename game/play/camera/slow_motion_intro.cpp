/*
 * Rewrites the world's time scale from `locked` on every unpaused frame, so a value written
 * elsewhere lasts only until the next such update.
 */
#include "game/play/camera/slow_motion_intro.h"

#include "engine/core/world.h"
#include "game/screens/panel_animator.h"
#include "game/state/bad_logic.h"

namespace {
constexpr float kStepAtFullSpeed = 0.02f;
constexpr float kLockedSpeed = 0.001f;
}  // namespace

void SlowMotionIntro::OnStart() { Instance = this; }

void SlowMotionIntro::OnUpdate() {
  if (BadLogic::pause) return;
  float scale = locked ? kLockedSpeed : 1.0f;
  world().time.timeScale = scale;
  world().time.fixedDeltaTime = kStepAtFullSpeed * scale;
}

void SlowMotionIntro::startSlow() {
  // Nothing in this class clears `locked`, so the first call alone shows the panel and the freeze
  // then holds.
  if (locked) return;
  locked = true;
  if (auto* panel = anim.Get()) panel->show();
}
