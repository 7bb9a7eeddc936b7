// The level camera's zooms, shake and follow.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/render/camera.h"
#include "game/play/camera/camera_control.h"
#include "game/state/settings_prefs.h"

namespace {

// A power of two, so the step is exact in binary and adding up frames brings no rounding drift.
constexpr float kDt = 1 / 64.0f;

// Kept apart from the test fixture so that a test with several cases can build a fresh world and
// camera for each one.
struct CameraRig {
  eng::World world;
  CameraControl* control = nullptr;
  eng::GameObject* body = nullptr;

  // The settings are static and outlive a world, so all three are set on each call, before the
  // camera exists. The closing frame lets the new components start.
  void Make(int cameraZoom) {
    SettingsPrefs::_zoomCamera = cameraZoom;
    SettingsPrefs::_zoom = true;
    SettingsPrefs::_shake = true;
    auto* cam = world.CreateObject("Main Camera");
    cam->AddComponent<eng::Camera>();
    control = cam->AddComponent<CameraControl>();
    body = world.CreateObject("body");
    control->AddTarget(body);
    world.Frame(kDt);
  }
  // Rounds to the nearest whole frame: 0.75 s is 48 frames, and 0.2 s, or 12.8 frames, becomes 13.
  void Seconds(float s) {
    for (int i = 0; i < int(s / kDt + 0.5f); ++i) world.Frame(kDt);
  }
};

struct CameraTest : ::testing::Test, CameraRig {};

TEST_F(CameraTest, ImpactZoomTarget) {
  struct Case {
    int cameraZoom, minus;
    float toward;
  };
  // The target is the size minus the impact, but not below 7: 9 - 3 = 6 and 9 - 10 = -1 both
  // become 7, while 20 - 3 = 17 stands.
  for (Case c : {Case{9, 3, 7}, Case{9, 10, 7}, Case{20, 3, 17}}) {
    SCOPED_TRACE(testing::Message() << c.cameraZoom << " - " << c.minus);
    CameraRig t;
    t.Make(c.cameraZoom);
    t.control->ChangeCameraDistance(c.cameraZoom);
    t.control->ZoomOnImpact(c.minus);
    t.Seconds(0.75f);
    EXPECT_NEAR(t.control->size(), c.toward, 0.1f);
    t.Seconds(0.5f + 0.75f + 0.1f);  // hold, come back, then it is done
    EXPECT_FLOAT_EQ(t.control->size(), float(c.cameraZoom));
    EXPECT_EQ(t.control->impactZoom, 0);
  }
}

TEST_F(CameraTest, ImpactZoomWhileOneRunsIsIgnored) {
  Make(9);
  control->ZoomOnImpact(1);
  int first = control->impactZoom;
  control->ZoomOnImpact(3);
  EXPECT_EQ(control->impactZoom, first);
  Seconds(0.75f);
  // The first impact heads for 9 - 1 = 8. Had the second replaced it, the size would be near 7 by
  // now.
  EXPECT_GT(control->size(), 7.5f);  // still heading for 8, not 7
}

TEST_F(CameraTest, WheelZoomStaysWithinRange) {
  Make(9);
  // One event per frame, and far more than the range needs, so the size is pressed against its
  // limit: 50 going out here, 7 coming back below.
  for (int i = 0; i < 100; ++i) {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::Wheel;
    e.wheel = -3;
    world.input.Push(e);
    world.Frame(kDt);
  }
  EXPECT_FLOAT_EQ(control->size(), 50);
  for (int i = 0; i < 100; ++i) {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::Wheel;
    e.wheel = 3;
    world.input.Push(e);
    world.Frame(kDt);
  }
  EXPECT_FLOAT_EQ(control->size(), 7);
}

TEST_F(CameraTest, OverviewLeavesTheRangeAndStopsTheImpactZoom) {
  Make(12);
  control->ChangeCameraDistance(12);
  control->ZoomOnImpact(3);
  Seconds(0.2f);
  control->IncreaseCameraSize(0.2f);
  // Beyond the 50 that the wheel can reach, and read without running a frame, so the overview
  // takes effect immediately.
  EXPECT_FLOAT_EQ(control->size(), 60);
  EXPECT_EQ(control->impactZoom, 0);
  control->ZoomOnImpact(3);  // ignored while the overview is on
  EXPECT_EQ(control->impactZoom, 0);
  control->ResetCameraSize();
  control->ZoomOnImpact(3);  // back on the body: impacts zoom again
  EXPECT_NE(control->impactZoom, 0);
}

TEST_F(CameraTest, FollowsTheTargetAfterTheLaunch) {
  Make(9);
  control->FromStartToFollow();
  body->SetPosition({20, 5});
  Seconds(2);
  eng::Vec2 p = control->gameObject().position();
  EXPECT_NEAR(p.x, 20, 0.05f);
  EXPECT_NEAR(p.y, 5, 0.05f);
}

TEST_F(CameraTest, ShakeReturnsToItsStart) {
  Make(9);
  eng::Vec2 start = control->gameObject().position();
  control->ShakeOnHit();
  // The flag rises within the call itself. Thirteen frames later it must be down, with the
  // position exactly equal to the start, so repeated shakes cannot shift the camera.
  EXPECT_TRUE(control->isShaked);
  Seconds(0.2f);
  EXPECT_FALSE(control->isShaked);
  EXPECT_EQ(control->gameObject().position(), start);
}

}  // namespace
