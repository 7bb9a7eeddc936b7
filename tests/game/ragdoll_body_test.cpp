// The ragdoll's rest watch, countdown and air time.
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/ui_query.h"
#include "round_fixture.h"

namespace {

using RagdollBody = RoundFixture;

std::string CountdownText(eng::World& w) {
  for (const eng::VisibleText& t : eng::VisibleTexts(w))
    if (t.name == "txtCountdown") return t.text;
  return "";
}

TEST_F(RagdollBody, CountdownAndEndOfABodyAtRest) {
  // A body at rest from time 0: "3" at the first frame after 0.5 s, "2" at
  // 1.5 s, "1" at the first frame after 2.5 s, the end after 3.4 s.
  PlayerMovement* pm = ragdoll();
  ASSERT_NE(pm, nullptr);
  pm->checking = true;  // watched while kinematic: its speed stays 0
  std::map<std::string, int> shownAt;
  int endedAt = -1;
  for (int frame = 1; frame <= 240 && endedAt < 0; ++frame) {
    world.Frame(kDt);
    std::string t = CountdownText(world);
    if (!t.empty() && !shownAt.count(t)) shownAt[t] = frame;
    if (pcm().isStart == 2) endedAt = frame;  // no damage: the try restarted
  }
  EXPECT_EQ(shownAt["3"], 33);
  EXPECT_EQ(shownAt["2"], 96);
  EXPECT_EQ(shownAt["1"], 161);
  EXPECT_EQ(endedAt, 218);
}

TEST_F(RagdollBody, DamageStopsHalfASecondIntoRest) {
  PlayerMovement* pm = ragdoll();
  pm->checking = true;
  Frames(31);
  EXPECT_TRUE(pm->dame);
  Frames(2);
  EXPECT_FALSE(pm->dame);
}

TEST_F(RagdollBody, AirTimeCountsOnlyOffThePlatformAreas) {
  PlayerMovement* pm = ragdoll();
  EXPECT_EQ(pm->timerAir, 0);
  pcm().OnStartPress();
  Frames(64);  // full bar
  pcm().OnFinishPress();
  float counted = 0;
  bool wasAir = false, landed = false;
  for (int i = 0; i < 64 * 8 && !landed; ++i) {
    world.Frame(kDt);
    if (pm->isAir) counted += kDt, wasAir = true;
    landed = wasAir && !pm->isAir;
  }
  ASSERT_TRUE(landed) << "the body never left and touched a platform area";
  EXPECT_GT(pm->timerAir, 0.5f);
  EXPECT_NEAR(pm->timerAir, counted, kDt * 0.5f);
  float atLanding = pm->timerAir;
  Frames(10);
  if (!pm->isAir) { EXPECT_EQ(pm->timerAir, atLanding); }
}

}  // namespace
