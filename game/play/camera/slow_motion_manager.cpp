/*
 * Hits only count and raise slowOnHit; OnUpdate turns that flag into a time scale, and the Window
 * sequence lowers it once a whole window passes without a new hit.
 */
#include "game/play/camera/slow_motion_manager.h"

#include "engine/core/world.h"
#include "game/services/app_events_initialize.h"
#include "game/state/bad_logic.h"
#include "game/state/settings_prefs.h"

void SlowMotionManager::OnStart() { Instance = this; }

void SlowMotionManager::OnUpdate() {
  // Paused, or frozen under the app-events SDK's screens.
  if (BadLogic::pause || AppEventsInitialize::isGameHidden) return;
  auto& t = world().time;
  t.timeScale = slowOnHit && SettingsPrefs::_slow ? timeScaleSlow : timeScalee;
  t.fixedDeltaTime = 0.02f * t.timeScale;
}

void SlowMotionManager::_SlowOnHit() {
  ++countSlowOnHit;
  // A window is already running and will see the raised count; a second sequence would end the
  // slowdown on its own schedule.
  if (slowOnHit) return;
  countSlowOnHitLate = countSlowOnHit;
  slowOnHit = true;
  StartSequence(Window());
}

eng::Sequence SlowMotionManager::Window() {
  while (true) {
    co_await eng::WaitSeconds(CheckBetweenSlows);
    // Hit 1 starts with both counts at 1; a hit during the wait makes 2 against 1, so one more
    // window runs, and 2 against 2 then ends it.
    if (countSlowOnHitLate == countSlowOnHit) break;
    countSlowOnHitLate = countSlowOnHit;  // a hit came: another window
  }
  slowOnHit = false;
  countSlowOnHit = countSlowOnHitLate = 0;
}
