// The level's backdrop and the firework of a new record.
#include "engine/render/shape_renderer.h"
#include "game/play/decor/decorative_effects.h"
#include "screens_fixture.h"

namespace {

using LevelDecor = ScreensWorld;

TEST_F(LevelDecor, OneBackgroundOfTheListShowsAndTheCloudsTrailTheCamera) {
  StartLevel();
  Backgroundrand& bg = *Backgroundrand::Instance.Get();
  ASSERT_EQ(bg.listBG.size(), 3u);
  for (size_t i = 0; i < bg.listBG.size(); ++i) EXPECT_EQ(bg.listBG[i]->activeSelf(), int(i) == bg.isBG) << i;
  eng::GameObject* clouds = Object("Clouds");
  ASSERT_NE(clouds, nullptr);
  eng::GameObject* cam = world->FindWithTag("MainCamera");
  cam->SetPosition(cam->position() + eng::Vec2{30, 0});
  // Measured before a frame has run, so it holds the full lag from the camera's jump of 30. The
  // clouds then have 120 frames to close more than half of it.
  float before = (clouds->position() - cam->position()).Length();
  Frames(120);
  EXPECT_LT((clouds->position() - cam->position()).Length(), before * 0.5f);
}

TEST_F(LevelDecor, ANewRecordSetsTheFireworkOffWithoutRestartingTimeUnderTheEndPanel) {
  StartLevel();
  auto* firework = Object("Firework")->GetComponent<FireworkScript>();
  EndScoredRound();
  ASSERT_TRUE(score().isnewbestscore);
  ASSERT_TRUE(Until([&] { return firework->play; }, 3)) << "no firework";
  EXPECT_TRUE(firework->spr->enabled());
  UntilEndShow();
  RealSeconds(0.5);
  // The scale must stay 0 although the firework is running, as any other value would set the level
  // moving under the end panel.
  EXPECT_EQ(world->time.timeScale, 0);  // the end panel's stop holds
  RealSeconds(2);
  // Game time still stands at 0 here, so the burst has to run out by real time.
  EXPECT_FALSE(firework->play);  // the burst is over
}

}  // namespace
