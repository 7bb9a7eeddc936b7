// A test-played custom level always ends: its extent spans the ground and
// the blocks, and a body that leaves it comes to its end as one at rest does.
// Its flights count their air time from the launch, as on the maps.
#include "engine/physics/rigidbody2d.h"
#include "game/play/level_extent.h"
#include "game/play/ragdoll/player_movement.h"
#include "tests/game/editor_fixture.h"

namespace {

struct EditorPlay : EditorFixture {
  void TestPlay(const char* name) {
    auto* manager = world.FindObjectOfType<CustomizeManager>();
    manager->sceneFileName = name;
    ASSERT_TRUE(manager->ConfigureNameLv(true));
    CustomizeGUI::Instance->StartCustomizeGame();
    Frames(40);
    ASSERT_TRUE(BadLogic::isPlayCustomize);
  }
  void Launch(int pressFrames) {
    auto& pcm = *PlayerControlManager::Instance.Get();
    pcm.OnStartPress();
    Frames(pressFrames);
    pcm.OnFinishPress();
    Frames(20);
  }
};

TEST_F(EditorPlay, TheExtentSpansTheGroundAndEveryBlock) {
  DrawBlock({-2, -1}, {3, 2});
  DrawRectangle* far = DrawBlock({6, 4}, {8, 5});
  ASSERT_NE(far, nullptr);
  far->gameObject().SetPosition({300, 20});  // moved out past the ground's end
  Frames(2);
  TestPlay("Wide");
  const LevelExtent* extent = LevelExtent::Instance.Get();
  ASSERT_NE(extent, nullptr);
  EXPECT_LE(extent->left, -200);
  EXPECT_GE(extent->right, 301);
  EXPECT_LT(extent->bottom, -8);  // below the ground
  EXPECT_FALSE(extent->Holds({0, -30}));
  EXPECT_TRUE(extent->Holds({300, 500}));  // the sky is open
}

TEST_F(EditorPlay, ABodyOutOfTheLevelCountsDownAndEndsWhileStillFalling) {
  DrawBlock({-2, -3}, {3, -2});
  TestPlay("Fall");
  PlayerMovement* pm = PlayerMovement::Instance.Get();
  ASSERT_NE(pm, nullptr);
  Launch(20);
  ASSERT_TRUE(pm->checking);
  // The body flies to the right: from here on the level lies behind it.
  LevelExtent* extent = LevelExtent::Instance.Get();
  ASSERT_NE(extent, nullptr);
  extent->right = pm->gameObject().position().x - 1;
  // The end of the flight may take the ragdoll away: follow it by handle.
  eng::Ref<PlayerMovement> ragdoll(pm);
  auto flying = [&ragdoll] { return ragdoll && ragdoll->checking; };
  int frames = 0;
  bool countedWhileMoving = false;
  while (flying() && frames < 64 * 5) {
    Frames(1);
    ++frames;
    countedWhileMoving |= flying() && ragdoll->timer < 2.9f && ragdoll->rg2d->velocity().Length() > 2;
  }
  EXPECT_FALSE(flying()) << "the flight never ended";
  EXPECT_GT(frames, 64 * 3) << "the countdown runs first";
  EXPECT_TRUE(countedWhileMoving) << "out of the level, a moving body counts down too";
}

TEST_F(EditorPlay, AirTimeCountsFromTheLaunchOfEveryPose) {
  DrawBlock({-2, -3}, {3, -2});
  TestPlay("Air");
  auto& pcm = *PlayerControlManager::Instance.Get();
  for (int pose = 0; pose < int(pcm.POSE.size()); ++pose) {
    SCOPED_TRACE("pose " + std::to_string(pose));
    if (pose > 0) {
      pcm.click_Reset();
      Frames(40);
      pcm.currentIndexPose = pose;
      pcm.click_Reset();
      Frames(40);
    }
    PlayerMovement* pm = PlayerMovement::Instance.Get();
    ASSERT_NE(pm, nullptr);
    EXPECT_FLOAT_EQ(pm->timerAir, 0);
    Launch(40);
    Frames(30);  // about half a second after the launch, high in the air
    EXPECT_GT(pm->timerAir, 0.3f);
  }
}

}  // namespace
