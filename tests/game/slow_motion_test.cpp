// Slow motion while hits keep coming.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/anim/animator.h"
#include "game/play/camera/slow_motion_intro.h"
#include "game/play/camera/slow_motion_manager.h"
#include "game/screens/panel_animator.h"
#include "game/state/bad_logic.h"
#include "game/state/settings_prefs.h"

namespace {

// Steps a small world in frames of 1/64 second and checks how hits, the slow setting and pause
// move its time scale and physics step. SetUp puts the pause flag and the slow setting, both
// static and so shared by the tests, into a known state, then runs one frame before the test acts.
// SlowFor drives the frames for the timing tests, measuring in scaled time. The intro panel's test
// needs an animator too and builds its own world.
struct SlowMotion : ::testing::Test {
  eng::World world;
  SlowMotionManager* slow = world.CreateObject("slow")->AddComponent<SlowMotionManager>();
  void SetUp() override {
    BadLogic::pause = false;
    SettingsPrefs::_slow = true;
    world.Frame(1 / 64.0f);
  }
  // Runs frames until the slow motion ends; returns the scaled seconds it lasted.
  double SlowFor(const std::function<void(double)>& atScaled = {}) {
    double start = world.time.time;
    // The limit ends the loop if the slow motion never does. It counts scaled seconds, so at a
    // scale of 0.2 it allows 150 real seconds, or 9600 frames.
    while (slow->slowOnHit && world.time.time - start < 30) {
      world.Frame(1 / 64.0f);
      if (atScaled) atScaled(world.time.time - start);
    }
    return world.time.time - start;
  }
};

TEST_F(SlowMotion, OneBreakSlowsForOneScaledSecond) {
  // The hit's own frame still runs at full speed: the new time scale
  // applies from the next frame, so allow that one frame.
  slow->_SlowOnHit();
  double realStart = world.time.unscaledTime;
  double lasted = SlowFor([&](double) {
    // The callback also runs after the frame that ends the slow motion, when the flag is already
    // clear, so that frame is left out.
    if (slow->slowOnHit) {
      EXPECT_FLOAT_EQ(world.time.timeScale, 0.2f);
      EXPECT_FLOAT_EQ(world.time.fixedDeltaTime, 0.004f);
    }
  });
  EXPECT_NEAR(lasted, 1.0, 1 / 64.0);
  // One scaled second at 0.2 takes five real ones. The full-speed first frame uses up 1/64 of a
  // scaled second, which would otherwise take five frames, hence the tolerance.
  EXPECT_NEAR(world.time.unscaledTime - realStart, 5.0, 5 / 64.0);
  world.Frame(1 / 64.0f);
  EXPECT_FLOAT_EQ(world.time.timeScale, 1);
}

TEST_F(SlowMotion, ASecondBreakInTheWindowExtendsIt) {
  slow->_SlowOnHit();
  bool hit = false;
  double lasted = SlowFor([&](double t) {
    // The flag keeps this to one extra hit, since t stays past 0.5 on later frames. A total of 2.0
    // means the hit adds a full second; restarting the window would give about 1.5.
    if (!hit && t >= 0.5) slow->_SlowOnHit(), hit = true;
  });
  EXPECT_NEAR(lasted, 2.0, 0.02);
}

TEST_F(SlowMotion, SettingOffCountsButKeepsTheSpeed) {
  SettingsPrefs::_slow = false;
  slow->_SlowOnHit();
  world.Frame(1 / 64.0f);
  EXPECT_EQ(slow->countSlowOnHit, 1);
  EXPECT_FLOAT_EQ(world.time.timeScale, 1);
}

TEST_F(SlowMotion, PauseLeavesTheTimeScaleAlone) {
  BadLogic::pause = true;
  world.time.timeScale = 0;
  world.Frame(1 / 64.0f);
  EXPECT_FLOAT_EQ(world.time.timeScale, 0);
  BadLogic::pause = false;
}

// The intro panel's freeze: one call locks the scene at 0.001 with the
// physics step shrunk alongside, not tied to the frame time.
TEST(SlowMotionIntroPanel, StartSlowFreezesOnceAndShowsThePanel) {
  BadLogic::pause = false;
  eng::World world;
  eng::GameObject* panelObject = world.CreateObject("IntroPanel");
  eng::AnimatorController c;
  c.AddState("Idle", 0);
  c.AddState("Show", 0.5f);
  c.AddTransition("Idle", "Show").OnTrigger("show");
  auto* animator = panelObject->AddComponent<eng::Animator>(c);
  auto* panel = panelObject->AddComponent<PanelAnimator>();
  panel->anim = animator;
  auto* intro = world.CreateObject("SlowMotionIntro")->AddComponent<SlowMotionIntro>();
  intro->anim = panel;
  // Starting away from 1 makes the check below prove that the component sets the scale itself.
  world.time.timeScale = 0.3f;
  world.Frame(1 / 64.0f);
  EXPECT_EQ(SlowMotionIntro::Instance.Get(), intro);
  EXPECT_FLOAT_EQ(world.time.timeScale, 1);
  EXPECT_FLOAT_EQ(world.time.fixedDeltaTime, 0.02f);

  intro->startSlow();
  EXPECT_TRUE(animator->IsTriggerSet("show"));
  world.Frame(1 / 64.0f);
  EXPECT_FLOAT_EQ(world.time.timeScale, 0.001f);
  EXPECT_FLOAT_EQ(world.time.fixedDeltaTime, 0.02f * 0.001f);

  // Clearing the trigger by hand lets a repeated call show itself: it would set the trigger again.
  animator->ResetTrigger("show");
  intro->startSlow();
  EXPECT_FALSE(animator->IsTriggerSet("show"));

  BadLogic::pause = true;
  world.time.timeScale = 0;
  world.Frame(1 / 64.0f);
  EXPECT_FLOAT_EQ(world.time.timeScale, 0);
  BadLogic::pause = false;
}

}  // namespace
