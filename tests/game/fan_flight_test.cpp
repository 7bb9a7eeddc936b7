// Fan flight: the joystick pushes and turns the root, gravity drops to a tenth.
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "game/play/ragdoll/movement_script.h"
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
  EXPECT_FLOAT_EQ(fan->rigi2dAll[2]->gravityScale(), 1);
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

}  // namespace
