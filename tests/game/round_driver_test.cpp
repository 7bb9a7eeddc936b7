// The round driver: the power bar, poses, the launch event and its reset.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody2d.h"
#include "game/play/direction_add_force.h"
#include "round_fixture.h"

namespace {

using RoundDriver = RoundFixture;

TEST_F(RoundDriver, SpawnsTheFirstPoseAfterOneSecond) {
  ASSERT_NE(ragdoll(), nullptr);
  EXPECT_EQ(pcm().isStart, 1);
  for (auto& body : ragdoll()->rg2dchils) EXPECT_EQ(body->bodyType(), eng::RigidbodyType2D::Kinematic);
}

TEST_F(RoundDriver, PowerBarSweep) {
  // durationClick = 1: up to 1.15, then down from 1 to -0.15, then up again.
  struct Case {
    int frames;  // hold time in 1/64 s frames
    float fill;
  };
  const Case cases[] = {
      {32, 0.5f},   // rising
      {70, 1.0f},   // value 1.09: full while between 1 and 1.15
      {74, 1.0f},   // 1.156 passes 1.15 at this frame; the sweep turns
      {138, 0.0f},  // value -0.0 .. -0.15: empty
      {112, 0.40625f},  // falling: 1 - 38/64
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    pcm().OnStartPress();
    Frames(c.frames);
    EXPECT_NEAR(pcm().DisplayedFill(), c.fill, 1e-4);
    pcm().pressing = false;  // stop without launching
  }
}

TEST(RoundDriverAlone, PressBeforeTheFirstSpawnIsIgnored) {
  eng::World w;
  w.SetStore(eng::KeyValueStore::OpenInMemory().store);
  game::InstallGame(w);
  w.LoadSceneNow("Main");
  w.Frame(RoundFixture::kDt);
  auto* early = PlayerControlManager::Instance.Get();
  early->OnStartPress();
  early->OnFinishPress();
  EXPECT_FALSE(early->pressing);
  EXPECT_EQ(early->launchCount, 0);
}

TEST_F(RoundDriver, LaunchMomentumIsTwiceDirectionPowerRatio) {
  PlayerMovement* pm = ragdoll();
  ASSERT_NE(pm, nullptr);
  pcm().OnStartPress();
  Frames(32);  // fill 0.5
  float ratio = pcm().DisplayedFill();
  pcm().OnFinishPress();
  // The force is applied at the end of the frame of the release and consumed
  // by the next step.
  world.Frame(0);
  long stepsBefore = world.time.stepCount;
  while (world.time.stepCount == stepsBefore) world.Frame(0.02f);
  ASSERT_EQ(world.time.stepCount, stepsBefore + 1);
  eng::Vec2 momentum;
  float mass = 0;
  auto add = [&](eng::Rigidbody2D* b) {
    momentum += b->velocity() * b->mass();
    mass += b->mass();
  };
  add(pm->rg2d.Get());
  for (auto& b : pm->rg2dchils) add(b.Get());
  DirectionAddForce* d = pm->directionI.Get();
  eng::Vec2 expected = (d->Direction * (2 * d->power * ratio) + eng::Vec2{0, -9.81f} * mass) * 0.02f;
  EXPECT_NEAR(momentum.x, expected.x, std::abs(expected.x) * 0.02f + 0.05f);
  EXPECT_NEAR(momentum.y, expected.y, std::abs(expected.y) * 0.02f + 0.05f);
  for (auto& b : pm->rg2dchils) EXPECT_EQ(b->bodyType(), eng::RigidbodyType2D::Dynamic);
}

TEST_F(RoundDriver, OnFinishRunsOncePerLaunchAndIsClearedAfter) {
  int calls = 0;
  PlayerControlManager::OnFinish.SubscribeForWholeRun([&] { ++calls; });
  pcm().OnStartPress();
  Frames(10);
  pcm().OnFinishPress();
  pcm().OnFinishPress();  // the button is gone: a second release launches nothing
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(pcm().launchCount, 1);
  pcm().click_Reset();
  Frames(2);
  pcm().OnStartPress();
  Frames(10);
  pcm().OnFinishPress();
  EXPECT_EQ(calls, 1);  // added before the first launch, dropped by it
}

TEST_F(RoundDriver, HandlerOfADestroyedOwnerIsNeverCalled) {
  int calls = 0;
  auto* owner = world.CreateObject("turret");
  auto* probe = owner->AddComponent<eng::Component>();
  PlayerControlManager::OnFinish.Subscribe([&] { ++calls; }, probe);
  world.Destroy(owner);
  Frames(1);
  pcm().OnStartPress();
  Frames(5);
  pcm().OnFinishPress();
  EXPECT_EQ(calls, 0);
}

TEST_F(RoundDriver, PoseCyclingWrapsAtBothEnds) {
  int count = pcm().maxIndexPose;
  ASSERT_GE(count, 3);
  pcm().PrevPose();
  EXPECT_EQ(pcm().currentIndexPose, count - 1);
  pcm().NextPose();
  EXPECT_EQ(pcm().currentIndexPose, 0);
  Frames(2);
  // Only the chosen pose's arrow shows; the old ragdoll went at the end of the frame.
  for (int i = 0; i < count; ++i)
    EXPECT_EQ(pcm().POSE[size_t(i)].directionAddForce->gameObject().activeSelf(), i == 0);
  EXPECT_EQ(world.FindObjectsOfType<PlayerMovement>().size(), 1u);
}

TEST_F(RoundDriver, BuyJoyStickNeedsThirtyThousand) {
  CoinManager::coin = 29999;
  pcm().BuyJoyStick();
  EXPECT_EQ(CoinManager::coin, 29999);
  EXPECT_FALSE(world.store().HasKey("isBuyVanForever"));
  CoinManager::coin = 30000;
  pcm().BuyJoyStick();
  EXPECT_EQ(CoinManager::coin, 0);
  EXPECT_EQ(world.store().GetInt("isBuyVanForever"), 1);
  EXPECT_EQ(world.store().GetInt("COIN"), 0);
}

}  // namespace
