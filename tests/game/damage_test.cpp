// Body-part hits: damage points and tint from the hinge force, broken bones,
// blood, dust and hit sounds, the hit window and the all-bones show.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "damage_fixture.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "game/play/camera/slow_motion_manager.h"
#include "game/play/ragdoll/hit_control.h"
#include "game/state/settings_prefs.h"
#include "round_fixture.h"

namespace {

TEST(DamageHitFromForce, MaxForce3000) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float force;
    int alpha, points;
  };
  // Alpha is force / 3000 * 255, cut to a whole number and capped at 255: 2700 gives 229.5, so
  // 229. Points are zero up to and including 200, then a tenth of the force, and a fifth from 3000
  // on: 2999 gives 299 but 3000 gives 600. NaN takes full alpha but no points.
  const Case cases[] = {
      {0, 0, 0},           {150, 12, 0},      {200, 17, 0},      {200.5f, 17, 20},
      {1000, 85, 100},     {2700, 229, 270},  {2999, 254, 299},  {3000, 255, 600},
      {2e6f, 255, 400000},
      // A solver blow-up saturates instead of wrapping into a negative score.
      {3e10f, 255, INT_MAX}, {inf, 255, INT_MAX}, {std::nanf(""), 255, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.force);
    HitOutcome hit = HitFromForce(c.force, 3000, false);
    EXPECT_EQ(hit.alpha, c.alpha);
    EXPECT_EQ(hit.points, c.points);
  }
  // With the third argument true there are no points, either at the limit or below it.
  EXPECT_EQ(HitFromForce(3000, 3000, true).points, 0);
  EXPECT_EQ(HitFromForce(1000, 3000, true).points, 0);
}

using Damage = DamageFixture;

TEST_F(Damage, EffectsByAlpha) {
  auto* slow = world->CreateObject("SlowMotion")->AddComponent<SlowMotionManager>();
  slow->timeScaleSlow = 1;  // counted, but the clock keeps its pace
  Frames(1);
  SettingsPrefs::_slow = true;
  CollisionControl& arm = Part("arm_upper_r");
  struct Case {
    float force;
    bool platform;
    int points, bones, blood, dust, hitSounds, boneSounds;
  };
  // The rows bracket each threshold: dust starts between alpha 85 and 136, blood between 136 and
  // 187, and broken bones between 187 and 229. Dust and hit sounds also need a platform, while
  // blood and bone sounds do not.
  const Case cases[] = {
      {150, true, 0, 0, 0, 0, 0, 0},
      {1000, true, 100, 0, 0, 0, 0, 0},    // alpha 85: below dust
      {1600, true, 160, 0, 0, 1, 1, 0},    // alpha 136: dust and a hit sound on a platform
      {1600, false, 160, 0, 0, 0, 0, 0},   // ... not on anything else
      {2200, false, 220, 0, 1, 0, 0, 0},   // alpha 187: blood
      {2700, true, 270, 1, 1, 1, 1, 1},    // alpha 229: a broken bone
      {3000, false, 600, 1, 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.force);
    // Score and bone count carry over from row to row, so each row compares differences with the
    // values read here.
    int score0 = score->curScore, bones0 = ragdoll->countTimeBone, blood0 = BusyBlood(), dust0 = BusyDust();
    int hits0 = OneShots("BodyHit"), cracks0 = OneShots("BoneBreak"), slow0 = slow->countSlowOnHit;
    Hit(arm, c.force, c.platform ? ground : crate);
    Frames(1);
    EXPECT_EQ(score->curScore - score0, c.points);
    EXPECT_EQ(ragdoll->countTimeBone - bones0, c.bones);
    EXPECT_EQ(slow->countSlowOnHit - slow0, c.bones);
    EXPECT_EQ(BusyBlood() - blood0, c.blood);
    EXPECT_EQ(BusyDust() - dust0, c.dust);
    EXPECT_EQ(OneShots("BodyHit") - hits0, c.hitSounds);
    EXPECT_EQ(OneShots("BoneBreak") - cracks0, c.boneSounds);
    HitOutcome expected = HitFromForce(c.force, 3000, false);
    // The sprites hold the byte alpha as a fraction: 229 becomes 229 / 255, about 0.898.
    EXPECT_NEAR(arm.sprStatus->color.a, expected.alpha / 255.0f, 1e-6);
    EXPECT_NEAR(arm.sprHit->color.a, expected.alpha / 255.0f, 1e-6);
    Seconds(1.5f);  // the part is free again and the effects are back in their pools
  }
}

// The alpha goes from 229 to 114, its half in whole numbers, and then to 0. While it fades, the
// part ignores further hits, so the second of the three adds neither points nor a bone, leaving
// 540 points and 2 bones.
TEST_F(Damage, TintFadesInTwoStepsAndBlocksTheHitWindow) {
  CollisionControl& leg = Part("leg_lower_l");
  Hit(leg, 2700, crate);
  EXPECT_EQ(score->curScore, 270);
  EXPECT_EQ(leg.colorStatus.a, 229);
  // Seven frames are 0.109 s, just past the first step; seven more reach 0.219 s, just past the
  // second.
  Frames(7);  // 0.11 s: half faded, still blocked
  EXPECT_EQ(leg.colorStatus.a, 114);
  Hit(leg, 2700, crate);
  EXPECT_EQ(score->curScore, 270);
  Frames(7);  // 0.22 s
  EXPECT_EQ(leg.colorStatus.a, 0);
  EXPECT_FALSE(leg.blockdame);
  EXPECT_FALSE(leg.showbone);
  Hit(leg, 2700, crate);
  EXPECT_EQ(score->curScore, 540);
  EXPECT_EQ(ragdoll->countTimeBone, 2);
}

TEST_F(Damage, NothingWhileTheRagdollTakesNoDamage) {
  ragdoll->dame = false;  // it has rested
  // On a damageable ragdoll this hit would give 600 points, a broken bone and blood.
  Hit(Part("head"), 3000, ground);
  Frames(1);
  EXPECT_EQ(score->curScore, 0);
  EXPECT_EQ(ragdoll->countTimeBone, 0);
  EXPECT_EQ(BusyBlood(), 0);
}

TEST_F(Damage, BloodNeedsAnEnabledContactPoint) {
  // The force is well above what blood needs, so the disabled point alone holds it back. The 250
  // points show that scoring does not depend on the point.
  Hit(Part("head"), 2500, crate, /*pointEnabled=*/false);  // alpha 212
  Frames(1);
  EXPECT_EQ(score->curScore, 250);
  EXPECT_EQ(BusyBlood(), 0);
}

TEST_F(Damage, AHugeHitShowsEveryBoneAndBlocksEveryPartForASecond) {
  CollisionControl& arm = Part("arm_upper_l");
  CollisionControl& head = Part("head");
  Hit(arm, 2700, crate);  // its own fade would end 0.2 s from now
  // Leaves the arm in the middle of its own fade when the huge hit arrives. That older fade must
  // not unblock the arm during the show.
  Frames(3);
  Hit(head, 2e6f, crate);
  // 2e6 is over the limit, so it scores a fifth of the force, 400000, on top of the arm's 270.
  EXPECT_EQ(score->curScore, 270 + 400000);
  EXPECT_TRUE(ragdoll->isShowBoneall);
  // The arm's own fade would have ended by now, yet it must still be blocked and fully opaque like
  // the rest.
  Seconds(0.5f);
  for (auto& part : ragdoll->collisionControl) {
    SCOPED_TRACE(part->gameObject().name);
    EXPECT_TRUE(part->blockdame);
    EXPECT_EQ(part->colorHit.a, 255);
    EXPECT_NEAR(part->sprHit->color.a, 1.0f, 1e-6);
  }
  // One part that was hit before the show and one that never was: both must ignore the contact.
  Hit(arm, 3000, crate);
  Hit(Part("leg_upper_r"), 3000, crate);
  EXPECT_EQ(score->curScore, 270 + 400000);
  // With the 0.5 s above this makes 70 frames, about 1.09 s, just past the one-second show.
  Seconds(0.6f);
  EXPECT_FALSE(ragdoll->isShowBoneall);
  for (auto& part : ragdoll->collisionControl) {
    EXPECT_FALSE(part->blockdame);
    EXPECT_EQ(part->colorStatus.a, 0);
  }
  // The plain 100 points prove that the arm accepts hits again.
  Hit(arm, 1000, crate);
  EXPECT_EQ(score->curScore, 270 + 400000 + 100);
}

TEST_F(Damage, ScoreSaturatesOnASolverBlowUp) {
  Hit(Part("head"), 3e10f, crate);
  Frames(3);
  EXPECT_EQ(score->curScore, INT_MAX);
  // Waits out the one-second block, so the second hit is really counted. Adding to a score already
  // at INT_MAX must leave it there and not overflow.
  Seconds(1.2f);
  Hit(Part("head"), 3e10f, crate);
  EXPECT_EQ(score->curScore, INT_MAX);
}

TEST_F(Damage, AnIntroPartNeverScoresNorSounds) {
  CollisionControl& head = Part("head");
  // The same force on the same ground gives a normal part 600 points, dust and both sounds.
  head.isIntro = true;
  Hit(head, 3000, ground);
  Frames(1);
  EXPECT_EQ(score->curScore, 0);
  EXPECT_EQ(ragdoll->countTimeBone, 1);  // the bone still breaks
  EXPECT_EQ(OneShots("BodyHit"), 0);
  EXPECT_EQ(OneShots("BoneBreak"), 0);
  // At its own position, once for the force and once more in place of the
  // dust it would raise from a platform.
  EXPECT_EQ(BusyBlood(), 2);
  EXPECT_EQ(BusyDust(), 0);
}

TEST_F(Damage, NoHitSoundsBetweenTries) {
  // The flag silences the sounds only: the 600 points and the dust still come.
  BadLogic::playing = false;
  Hit(Part("head"), 3000, ground);
  Frames(1);
  EXPECT_EQ(score->curScore, 600);
  EXPECT_EQ(OneShots("BodyHit"), 0);
  EXPECT_EQ(OneShots("BoneBreak"), 0);
  EXPECT_EQ(BusyDust(), 1);
}

TEST_F(Damage, SlowMotionOnlyWithItsSetting) {
  auto* slow = world->CreateObject("SlowMotion")->AddComponent<SlowMotionManager>();
  Frames(1);
  SettingsPrefs::_slow = false;
  Hit(Part("head"), 3000, crate);
  Frames(1);
  // The broken bone shows that the hit was strong enough to count for slow motion, so the zero
  // below is due to the setting.
  EXPECT_EQ(ragdoll->countTimeBone, 1);
  EXPECT_EQ(slow->countSlowOnHit, 0);
  // The setting is static and outlives this world, so it is put back on for later tests.
  SettingsPrefs::_slow = true;
}

// Stores the character number through the hook, because the ragdoll has to find it there when it
// is made.
struct DamageCharacter : DamageFixture {
  int character = 11;
  void BeforeRagdoll() override { world->store().SetInt("GetCharacterNumber", character); }
};

TEST_F(DamageCharacter, TintAndBloodTakeTheCharactersColour) {
  CollisionControl& head = Part("head");
  Hit(head, 2700, crate);
  eng::Color tint = head.sprStatus->color;
  // The status sprite takes the character's colour while the hit sprite stays white. Both get
  // alpha 229 from the force of 2700.
  EXPECT_EQ(tint, eng::Color::FromRgb8(183, 82, 172, 229));
  EXPECT_EQ(head.sprHit->color, eng::Color::FromRgb8(255, 255, 255, 229));
  Frames(1);
  for (auto& o : DustManager::Instance->Bloods->objectsPool) {
    // Idle objects in the pool have not been coloured by this hit, so only the active ones are
    // checked.
    if (!o->activeInHierarchy()) continue;
    auto* ps = o->GetComponent<eng::ParticleSystem>();
    EXPECT_EQ(ps->startColorMin, eng::Color::FromRgb8(183, 82, 172));
    EXPECT_EQ(ps->startColorMax, eng::Color::FromRgb8(183, 82, 172));
    EXPECT_EQ(o->GetComponent<HitControl>()->_bloodColor, (Color32{183, 82, 172, 255}));
  }
  // Also makes sure that the loop above did check an object and did not skip them all.
  EXPECT_EQ(BusyBlood(), 1);
}

TEST(DamageColors, TheTableAndItsEdges) {
  EXPECT_EQ(UsedColorFor(0), (Color32{105, 199, 81, 255}));
  // Valid indices run from 0 to 17, and black at 16 is a real entry, not a fallback.
  EXPECT_EQ(UsedColorFor(16), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(UsedColorFor(17), (Color32{144, 28, 19, 255}));
  // An index a damaged store could hold falls back to the first entry.
  EXPECT_EQ(UsedColorFor(18), UsedColorFor(0));
  EXPECT_EQ(UsedColorFor(-1), UsedColorFor(0));
}

TEST_F(Damage, SpineLimitsAreWidenedTowardsTheChest) {
  struct Case {
    const char* part;
    float extra;
  };
  // The head is the control: its upper limit must equal the table's value with nothing added.
  for (Case c : {Case{"spine", 15}, Case{"spine (1)", 20}, Case{"spine (2)", 30}, Case{"head", 0}}) {
    SCOPED_TRACE(c.part);
    for (const auto& part : content::kRagdollParts) {
      if (part.name != c.part) continue;
      EXPECT_FLOAT_EQ(Part(c.part).angleNormal.max, part.angleNormal.upper + c.extra);
    }
  }
}

// The real thing: the first pose at full power into the test map's wall.
using DamageRound = RoundFixture;

TEST_F(DamageRound, AFullPowerCrashBreaksBonesAndScores) {
  pcm().OnStartPress();
  Frames(66);  // just past 1 s: the bar is full
  ASSERT_FLOAT_EQ(pcm().DisplayedFill(), 1.0f);
  pcm().OnFinishPress();
  PlayerMovement* pm = ragdoll();
  // The wait is capped at 64 * 30 frames, 30 s of game time, so a ragdoll that never settles fails
  // the assertion after the loop instead of hanging the run.
  int frames = 0;
  while (pm->timer >= 0.5f && frames++ < 64 * 30) world.Frame(kDt);
  ASSERT_LT(pm->timer, 0.5f);
  // The solver decides the exact result, so this test and the next check only wide bounds.
  EXPECT_GT(ScoreManager::Instance->curScore, 1000);
  EXPECT_GT(pm->countTimeBone, 0);
}

TEST_F(DamageRound, AGentleLaunchScoresLittle) {
  pcm().OnStartPress();
  // 13 frames are 0.203 s of a bar that takes one second to fill.
  Frames(13);  // a fifth of the bar
  pcm().OnFinishPress();
  PlayerMovement* pm = ragdoll();
  int frames = 0;
  while (pm->timer >= 0.5f && frames++ < 64 * 30) world.Frame(kDt);
  ASSERT_LT(pm->timer, 0.5f);
  EXPECT_LT(ScoreManager::Instance->curScore, 500);
  EXPECT_EQ(pm->countTimeBone, 0);
}

}  // namespace
