// The on-screen joystick's axes from a drag, and the tap recogniser.
#include "engine/ui/on_screen_joystick.h"
#include "engine/ui/tap_gesture.h"
#include "ui_test_scene.h"

namespace {

using eng::InputEvent;
using Gestures = uitest::UIScene;

// Feeds drags, presses and holds to the on-screen joystick and the tap recogniser, and checks the
// input axes and callbacks that result. The joystick writes its deflection into the world's
// Horizontal and Vertical axes, which game code reads like any other input, and must zero them
// when the finger lifts or the object is switched off. The tap recogniser reports a point only for
// a press that is short, still and inside its area.
TEST_F(Gestures, ADragOnTheJoystickSetsTheAxesWithinTheUnitCircleAndReleaseClearsThem) {
  // A 400-unit base at (100, 100)..(500, 500): its centre is (300, 300) on screen.
  auto* base = Image("Stick", {100, 100}, {400, 400});
  auto* stick = base->gameObject().AddComponent<eng::OnScreenJoystick>();
  stick->radius = 100;
  std::vector<eng::Vec2> reports;
  stick->onMoved.SubscribeForWholeRun([&](eng::OnScreenJoystick&, eng::Vec2 a) { reports.push_back(a); });
  struct Case {
    eng::Vec2 to;
    float h, v;
  };
  // Screen y grows downwards; the stick's up is +1. Past the radius it clamps.
  for (Case c : {Case{{350, 300}, 0.5f, 0}, Case{{300, 200}, 0, 1}, Case{{600, 300}, 1, 0},
                 Case{{300 - 300, 300 + 400}, -0.6f, -0.8f}}) {
    SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
    Push(InputEvent::Kind::PointerDown, {300, 300});
    // Deflection is the offset from the centre divided by the radius, so 50 pixels give 0.5. The
    // last case is offset by (-300, 400), 500 pixels long; clamping keeps its direction and gives
    // (-0.6, -0.8) with y flipped.
    Push(InputEvent::Kind::PointerMove, c.to);
    Frame();
    EXPECT_NEAR(world.input.GetAxis("Horizontal"), c.h, 1e-3f);
    EXPECT_NEAR(world.input.GetAxis("Vertical"), c.v, 1e-3f);
    EXPECT_TRUE(stick->held());
    Push(InputEvent::Kind::PointerUp, c.to);
    Frame();
    EXPECT_EQ(world.input.GetAxis("Horizontal"), 0);
    EXPECT_EQ(world.input.GetAxis("Vertical"), 0);
  }
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), eng::Vec2(0, 0));
}

TEST_F(Gestures, ASwitchedOffJoystickLetsGoOfTheAxes) {
  auto* base = Image("Stick", {100, 100}, {400, 400});
  auto* stick = base->gameObject().AddComponent<eng::OnScreenJoystick>();
  Push(InputEvent::Kind::PointerDown, {300, 300});
  Push(InputEvent::Kind::PointerMove, {420, 300});
  Frame();
  ASSERT_GT(world.input.GetAxis("Horizontal"), 0);
  base->gameObject().SetActive(false);
  // No frame runs after SetActive, so the axis has to be cleared during deactivation itself.
  EXPECT_EQ(world.input.GetAxis("Horizontal"), 0);
  EXPECT_FALSE(stick->held());
}

TEST_F(Gestures, ATapIsAShortStillPressOnTheArea) {
  auto* area = Image("Area", {100, 100}, {200, 200});
  auto* tap = area->gameObject().AddComponent<eng::TapGesture>();
  std::vector<eng::Vec2> taps;
  tap->onTapEnded.SubscribeForWholeRun([&](eng::Vec2 at) { taps.push_back(at); });
  Tap({150, 150});
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], eng::Vec2(150, 150));
  // Dragged off, or held too long: no tap.
  Push(InputEvent::Kind::PointerDown, {150, 150});
  // (250, 250) is still inside the area, which spans 100 to 300, so it is the distance moved that
  // rules out a tap.
  Push(InputEvent::Kind::PointerMove, {250, 250});
  Push(InputEvent::Kind::PointerUp, {250, 250});
  Frame();
  Push(InputEvent::Kind::PointerDown, {150, 150});
  Frame();
  // Sixty frames of 1/60 s hold the press for about one second.
  for (int i = 0; i < 60; ++i) Frame();
  Push(InputEvent::Kind::PointerUp, {150, 150});
  Frame();
  EXPECT_EQ(taps.size(), 1u);
  // Outside its area nothing is recognised.
  Tap({50, 50});
  EXPECT_EQ(taps.size(), 1u);
}

}  // namespace
