// Fan flight: the joystick pushes and turns the root, gravity drops to a tenth.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/on_screen_joystick.h"
#include "game/play/fan/player_joystick_control.h"
#include "game/play/ragdoll/movement_script.h"
#include "game/play/vehicles/vehicle_shop.h"
#include "game/play/vehicles/vehicles_movement.h"
#include "round_fixture.h"

namespace {

struct FanFlight : RoundFixture {
  MovementScript* fan = nullptr;
  eng::Rigidbody2D* root = nullptr;
  void SetUp() override {
    RoundFixture::SetUp();
    PlayerMovement* pm = ragdoll();
    pm->_ADDFORCE(0);  // dynamic, no push
    Frames(1);
    fan = pm->gameObject().GetComponent<MovementScript>();
    root = pm->rg2d.Get();
    world.physics().SetGravity({0, 0});  // isolate the fan's own push
    fan->TurnOnScript();
  }
  void Step() {
    long s = world.time.stepCount;
    while (world.time.stepCount == s) world.Frame(kDt);
  }
};

TEST_F(FanFlight, StartsOffAndFloatsWithATenthOfGravityWhenOn) {
  EXPECT_TRUE(fan->enabled());
  Step();
  EXPECT_FLOAT_EQ(root->gravityScale(), 0.2f);  // the root's share is doubled
  EXPECT_FLOAT_EQ(fan->rigi2dAll[2]->gravityScale(), 0.1f);
  fan->TurnOffScript();
  for (auto& body : fan->rigi2dAll) EXPECT_FLOAT_EQ(body->gravityScale(), 1);  // the root and second too
  EXPECT_FALSE(fan->enabled());
}

TEST_F(FanFlight, StraightRightPushesWithoutTurning) {
  // The root gains moveSpeed each step; its joints share that with the other
  // parts, so the whole ragdoll's momentum grows by root mass × moveSpeed.
  ragdoll()->gameObject().SetPosition({0, 8});  // off the ground: nothing else pushes
  Step();
  auto momentum = [&] {
    float p = 0;
    for (auto& b : fan->rigi2dAll) p += b->velocity().x * b->mass();
    return p;
  };
  fan->setHV(1, 0);
  float rotation = root->rotation();
  float before = momentum();
  Step();
  EXPECT_NEAR(momentum() - before, root->mass() * fan->moveSpeed, root->mass() * fan->moveSpeed * 0.05f);
  EXPECT_NEAR(root->rotation(), rotation, 2.0f);
}

TEST_F(FanFlight, OnlyGradualTurnsAreFollowed) {
  fan->distanceLate = -45;
  fan->setHV(1, 1);  // wants 45 - 90 = -45: within `smooth`
  Step();
  EXPECT_FLOAT_EQ(fan->distanceLate, -45);
  fan->setHV(-1, -1);  // wants -225: a jump of 180 degrees is ignored
  Step();
  EXPECT_FLOAT_EQ(fan->distanceLate, -45);
}

TEST_F(FanFlight, ASweepThroughStraightLeftKeepsTurning) {
  // The stick goes round clockwise from straight up in 10-degree steps, past
  // straight left; every step is within `smooth`, so the body follows all of it.
  fan->distanceLate = 0;
  for (int deg = 90; deg >= 90 - 360; deg -= 10) {
    float a = float(deg) * 3.14159265f / 180;
    float h = std::cos(a), v = std::sin(a);
    if (std::fabs(h) < 1e-4f || std::fabs(v) < 1e-4f) continue;  // an axis at zero turns nothing
    // Through the axes, as the joystick gives them: the ragdoll passes them on each frame.
    world.input.SetAxisOverride("Horizontal", h);
    world.input.SetAxisOverride("Vertical", v);
    world.Frame(kDt);  // the ragdoll hands the axes over in its frame update
    Step();
    SCOPED_TRACE(deg);
    EXPECT_NEAR(MovementScript::WrappedDifference(fan->distanceLate - float(deg - 90)), 0, 1e-3f);
  }
}

TEST(FanTurn, AngleDifferencesWrapTheShortWayRound) {
  struct Case {
    float in, out;
  };
  for (Case c : {Case{0, 0}, Case{170, 170}, Case{180, 180}, Case{-180, 180}, Case{190, -170}, Case{-350, 10},
                 Case{-270, 90}, Case{720, 0}}) {
    EXPECT_NEAR(MovementScript::WrappedDifference(c.in), c.out, 1e-4f) << c.in;
  }
}

// The round driver switches fan flight on at a flight's first joystick input
// while the joystick is enabled, and off when the fan's time runs out.
struct FanTimer : RoundFixture {
  MovementScript* fan() { return ragdoll()->movement.Get(); }
  void Launch() {
    pcm().OnStartPress();
    Frames(10);
    pcm().OnFinishPress();
    Frames(2);
  }
  void Stick(float h) {
    world.input.SetAxisOverride("Horizontal", h);
    Frames(1);
  }
};

TEST_F(FanTimer, TheFirstInputOfAFlightStartsTheFanUntilItsTimeRunsOut) {
  world.store().SetInt("isBuyVanForever", 1);
  pcm().RecheckVaneBamBoo();
  Launch();
  EXPECT_FALSE(PlayerControlManager::StartFlying);
  EXPECT_FALSE(fan()->enabled());
  Stick(1);
  EXPECT_TRUE(PlayerControlManager::StartFlying);
  EXPECT_TRUE(fan()->enabled());
  EXPECT_TRUE(ragdoll()->FanObj->activeSelf());
  const float limit = 4;  // the flying time before any vane upgrade
  double started = world.time.time;
  while (world.time.time - started < limit - 0.1) Frames(1);
  EXPECT_TRUE(fan()->enabled());
  while (world.time.time - started < limit + 0.1) Frames(1);
  EXPECT_FALSE(PlayerControlManager::StartFlying);
  EXPECT_FALSE(fan()->enabled());
  EXPECT_FALSE(ragdoll()->FanObj->activeSelf());
  for (auto& body : fan()->rigi2dAll) EXPECT_FLOAT_EQ(body->gravityScale(), 1);
  // The same flight does not get the fan twice.
  Stick(0);
  Stick(-1);
  EXPECT_FALSE(fan()->enabled());
  Stick(0);
}

// On a vehicle the stick flies the rider, as it flies the ragdoll on foot:
// the rider's fan comes on with the first push and lifts it.
TEST_F(FanTimer, OnAVehicleTheStickFliesTheRider) {
  world.store().SetInt("isBuyVanForever", 1);
  pcm().RecheckVaneBamBoo();
  world.FindObjectsOfType<VehiclesManager>().front()->ChangeVehicle(0);
  Frames(2);
  VehiclesMovement* vehicle = pcm().vehiclesMovement.Get();
  ASSERT_NE(vehicle, nullptr);
  PlayerMovement* rider = vehicle->playerMovenent.Get();
  ASSERT_NE(rider, nullptr);
  MovementScript* riderFan = rider->movement.Get();
  ASSERT_NE(riderFan, nullptr);
  Launch();
  EXPECT_TRUE(pcm()._joystick->activeInHierarchy());
  EXPECT_FALSE(riderFan->enabled());
  world.input.SetAxisOverride("Vertical", 1);
  Frames(1);
  EXPECT_TRUE(PlayerControlManager::StartFlying);
  EXPECT_TRUE(riderFan->enabled());
  EXPECT_TRUE(rider->FanObj->activeSelf());
  Frames(10);
  EXPECT_NEAR(riderFan->v, 1, 1e-6);  // the rider reads the stick
  EXPECT_GT(riderFan->rigi2d->velocity().y, 0);
  world.input.SetAxisOverride("Vertical", 0);
  Frames(1);
}

TEST_F(FanTimer, WithoutAVaneTheStickIsOffAndNothingStarts) {
  pcm().RecheckVaneBamBoo();
  Launch();
  EXPECT_FALSE(pcm()._joystick->activeSelf());
  EXPECT_TRUE(pcm().JoyStickLock->activeSelf());
  Stick(1);
  EXPECT_FALSE(PlayerControlManager::StartFlying);
  EXPECT_FALSE(fan()->enabled());
  Stick(0);
}

TEST_F(FanTimer, ASecondStickMovesTheHeadByItsAmountTimesSpeedAndFrameTime) {
  eng::GameObject* head = world.FindWithTag("Head");
  ASSERT_NE(head, nullptr);
  auto* stickObj = world.CreateObject("SecondStick");
  auto* stick = stickObj->AddComponent<eng::OnScreenJoystick>();
  PlayerJoystickControl* control = nullptr;
  world.Build("Mover", [&](eng::GameObject& o) {
    control = o.AddComponent<PlayerJoystickControl>();
    control->JoystickScript = stick;
  });
  Frames(1);
  ASSERT_EQ(control->Mover.Get(), head);  // no mover set: the head
  eng::Vec2 before = head->position();
  stick->SetAmount({0.6f, -0.3f});
  eng::Vec2 moved = head->position() - before;
  EXPECT_NEAR(moved.x, 0.6f * 2 * world.time.deltaTime, 1e-5f);
  EXPECT_NEAR(moved.y, -0.3f * 2 * world.time.deltaTime, 1e-5f);
  stick->SetAmount({});
}

}  // namespace
