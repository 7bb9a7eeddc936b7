/*
 * Both entry points go through SetTimeScale, which shrinks the physics step with the time scale,
 * so a real second holds the same number of steps: 0.5 gives 0.01, 0.05 gives 0.001.
 */
#include "game/play/camera/slow_motion_home.h"

#include "engine/core/world.h"

namespace {
constexpr float kStepAtFullSpeed = 0.02f;
constexpr float kIntroSpeed = 0.5f;
}  // namespace

void SlowMotionHome::OnStart() { SetTimeScale(kIntroSpeed); }

void SlowMotionHome::DoSlowmotion() { SetTimeScale(slowdownFactor); }

void SlowMotionHome::SetTimeScale(float scale) {
  world().time.timeScale = scale;
  world().time.fixedDeltaTime = kStepAtFullSpeed * scale;
}
