// The rotation tween component: its styles, a style change during a swing,
// switching it on again, and a body turned by velocity so that it strikes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/rotation_tween.h"
#include "tests/engine/physics_scene.h"

namespace {

using physics_test::kStep;

struct RotationTweenTest : ::testing::Test {
  eng::World world;
  eng::GameObject* arm = world.CreateObject("arm");
  eng::RotationTween* tween = arm->AddComponent<eng::RotationTween>();
  RotationTweenTest() {
    tween->from = 0;
    tween->to = 90;
    tween->duration = 1;
  }
  /// Runs `seconds` in frames of 0.02 s; the rotation 0.3 s into each half second.
  std::vector<float> Sample(float seconds) {
    std::vector<float> out;
    for (int i = 1; i <= int(seconds / kStep + 0.5f); ++i) {
      world.Frame(kStep);
      if (i % 25 == 15) out.push_back(arm->localRotation);
    }
    return out;
  }
  static void ExpectAngles(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.01f) << "sample " << i;
  }
};

TEST_F(RotationTweenTest, StylesPlayOnceLoopOrSwingBackAndForth) {
  struct Case {
    int style;
    std::vector<float> angles;  // at 0.3, 0.8, 1.3, 1.8 and 2.3 s
  };
  const Case cases[] = {{0, {27, 72, 90, 90, 90}}, {1, {27, 72, 27, 72, 27}}, {2, {27, 72, 63, 18, 27}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    tween->Restart();
    tween->SetStyle(c.style);
    ExpectAngles(Sample(2.5f), c.angles);
  }
}

TEST_F(RotationTweenTest, OnceEndsTheSwingUnderWayAndALoopingStyleGoesOnFromThere) {
  tween->SetStyle(2);
  Sample(1.3f);  // on the way back, at 63
  tween->SetStyle(0);
  ExpectAngles(Sample(1.0f), {36, 0});  // at 1.6 s and, at rest, 2.1 s
  EXPECT_TRUE(tween->finished());
  tween->SetEnabled(false);
  tween->SetStyle(2);
  ExpectAngles(Sample(0.5f), {0});  // switched off: it waits
  tween->SetEnabled(true);
  ExpectAngles(Sample(0.5f), {27});
}

TEST_F(RotationTweenTest, NumbersOutsideTheStylesAndBadDurationsAreSafe) {
  tween->SetStyle(7);
  EXPECT_EQ(tween->style, eng::TweenStyle::Once);
  tween->SetDuration(0);
  EXPECT_GT(tween->duration, 0);
  tween->duration = -1;  // written directly
  Sample(0.5f);
  EXPECT_NEAR(arm->localRotation, 90, 1e-3f);
}

// With a kinematic body the tween turns it by velocity, so it strikes what
// lies in its way; a box resting on the arm is thrown up.
TEST_F(RotationTweenTest, AKinematicBodyIsTurnedByVelocityAndStrikes) {
  world.Destroy(arm);
  world.Frame(kStep);
  eng::GameObject* base = world.CreateObject("base");
  base->localPosition = {0, 1};
  arm = world.Build("arm", [&](eng::GameObject& o) {
    o.AddComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Kinematic);
    o.AddComponent<eng::BoxCollider2D>(eng::Vec2{2, 0.2f}, eng::Vec2{1, 0});
    tween = o.AddComponent<eng::RotationTween>();
    tween->to = 90;
    tween->duration = 0.5f;
  }, base);
  eng::GameObject* box = physics_test::Box(world, "box", {1.5f, 1.3f}, {0.4f, 0.4f}, eng::RigidbodyType2D::Dynamic);
  auto* rb = box->GetComponent<eng::Rigidbody2D>();
  rb->SetGravityScale(0);
  physics_test::Step(world, 10);
  EXPECT_GT(rb->velocity().y, 1);
  EXPECT_NEAR(arm->localRotation, 36, 4);
  physics_test::Step(world, 20);
  EXPECT_NEAR(arm->localRotation, 90, 0.01f);
}

}  // namespace
