// Arrow turrets, the arrow rain and the arrows themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/physics/collider2d.h"
#include "game/content/hazards/turret_tuning.h"
#include "game/play/hazards/arrow_manager.h"
#include "game/play/hazards/arrow_script.h"
#include "game/play/hazards/arrow_turret_control.h"
#include "turret_fixture.h"

namespace {

// Drives arrow turrets and the arrow rain through simulated frames and reads their counters and
// arrow lists. A turret test makes its ragdoll, if it has one, before the turret, because the
// turret looks for the head during its start. The launch event then arms it, and entering or
// leaving the zone decides how it fires. Resets are checked in two ways: the counter drops at
// once, while the arrow objects need one more frame to go. The last test takes the same path
// through a full round.
struct ArrowTurrets : TurretFixture {
  ArrowTurretControl* turret = nullptr;

  ArrowTurretControl* MakeTurret(eng::Vec2 at, float facing = 0) {
    eng::GameObject* root = content::AddArrowTurret(*world, level, at, facing);
    return root->GetComponentInChildren<ArrowTurretControl>();
  }
  // A destroyed arrow can still be reached through its reference until the frame ends, so arrows
  // pending destruction are left out. The result can therefore be lower than the number of filled
  // slots.
  int LiveArrows(const ArrowTurretControl& t) const {
    int n = 0;
    for (auto& a : t.arrows)
      if (a && !a->IsDestroyPending()) ++n;
    return n;
  }
};

TEST_F(ArrowTurrets, ARagdollInTheZoneGetsOneBurstThatSticksAndScores) {
  PlayerMovement* pm = Ragdoll(0);
  turret = MakeTurret({-5, 1.5f});
  Seconds(1.3f);  // the turret's start: the head is its target
  ASSERT_TRUE(turret->Target);
  // Dynamic bodies now touch the zone, but no launch event has been raised, so this second must
  // pass without a shot.
  Release(*pm);
  Seconds(1);
  EXPECT_EQ(turret->count, 0) << "no arrows before the launch";

  Launch();
  Release(*pm);  // the contacts with the zone begin again for a dynamic body
  Seconds(0.5f);
  int burst = turret->count;
  EXPECT_GE(burst, 5);
  EXPECT_LE(burst, 10);
  Seconds(1);
  EXPECT_EQ(turret->count, burst) << "silent while the ragdoll stays inside";

  int stuckInBody = 0;
  // An arrow that sticks becomes a child of the part it struck, so the parent's layer tells a body
  // hit from an arrow in the ground.
  for (auto& a : turret->arrows)
    if (auto* o = a.Get(); o && o->parent() && o->parent()->layer == content::kLayerPlayer) ++stuckInBody;
  EXPECT_GT(stuckInBody, 0);
  EXPECT_GT(score->curScore, 0) << "arrows strike the parts with real contacts";

  // The fade ends about 3 s after an arrow stuck; it stays listed until the reset.
  ScaledSeconds(3.1f);
  for (auto& a : turret->arrows) {
    auto* o = a.Get();
    if (o && o->GetComponent<ArrowScript>()->stuck) {
      EXPECT_FALSE(o->activeSelf());
    }
  }
  turret->RessetArrow();
  Frames(1);
  EXPECT_EQ(turret->count, 0);
  EXPECT_EQ(LiveArrows(*turret), 0);
}

TEST_F(ArrowTurrets, LeavingTheZoneEarlyStreamsUntilTheCapThenTheResetReArms) {
  Ragdoll(0, 40);  // a head far above: nothing is hit
  turret = MakeTurret({0, 1}, 0);
  Seconds(1.3f);
  Launch();
  // The zone events are called by hand because the ragdoll is far above. Leaving after one frame
  // chooses the stream, where staying inside would give a single short burst.
  turret->OnTriggerEnter(PlayerCollider());
  Frames(1);
  turret->OnTriggerExit(PlayerCollider());
  Seconds(3);
  EXPECT_EQ(turret->count, turret->numberArrow);
  EXPECT_EQ(LiveArrows(*turret), 50);
  Seconds(0.5f);
  EXPECT_EQ(turret->count, 50) << "the cap holds";

  // The try has to be over before the arrows are cleared, or the turret could fire again in the
  // frame that removes them.
  BadLogic::playing = false;  // as at the reset of a try
  turret->RessetArrow();
  Frames(1);
  EXPECT_EQ(LiveArrows(*turret), 0);
  BadLogic::playing = true;
  // No second Launch comes before this entry: the turret stays armed from the first one, and the
  // reset only has to give it its arrows back.
  turret->OnTriggerEnter(PlayerCollider());
  Frames(2);
  EXPECT_GT(turret->count, 0);
}

TEST_F(ArrowTurrets, OnlyTheLastStartedTurretIsTheOneTheResetReaches) {
  Ragdoll(0, 40);
  ArrowTurretControl* first = MakeTurret({-3, 1});
  // One frame between the two turrets lets the first one start before the second exists, which
  // fixes the order in which they set Instance.
  Frames(1);
  ArrowTurretControl* second = MakeTurret({3, 1});
  Frames(1);
  EXPECT_EQ(ArrowTurretControl::Instance.Get(), second);
  EXPECT_NE(ArrowTurretControl::Instance.Get(), first);
}

TEST_F(ArrowTurrets, WithoutAHeadATurretNeverFires) {
  turret = MakeTurret({0, 1});
  Seconds(1.3f);
  Launch();
  turret->OnTriggerEnter(PlayerCollider());
  Seconds(0.5f);
  EXPECT_FALSE(turret->Target);
  EXPECT_EQ(turret->count, 0);
}

TEST_F(ArrowTurrets, ArmedTurretTurnsItsXAxisToTheHead) {
  Ragdoll(0, 40);
  turret = MakeTurret({-10, 1}, 180);
  Seconds(1.3f);
  EXPECT_FLOAT_EQ(turret->gameObject().rotation(), 180) << "a map turret keeps its rotation until armed";
  Launch();
  Frames(1);
  // The angle runs from the turret to the head, and 57.29578 turns radians into degrees. With an
  // offset of (10, 39), for example, the turret would stand at about 75.6 degrees.
  eng::Vec2 d = turret->Target->position() - turret->gameObject().position();
  EXPECT_NEAR(turret->gameObject().rotation(), std::atan2(d.y, d.x) * 57.29578f, 1e-3);
}

struct ArrowRain : TurretFixture {};

TEST_F(ArrowRain, FiresOneArrowEveryQuarterSecondFromItsColumnUpToTheCap) {
  eng::GameObject* root = content::AddArrowRain(*world, level, {30, 2});
  auto* rain = root->GetComponent<ArrowManager>();
  Seconds(1);
  EXPECT_EQ(rain->count, 0) << "nothing while no try runs";
  BadLogic::playing = true;
  int firstFrame = -1, lastCount = 0;
  // At one arrow every 16 frames the 100th is due at frame 1600. The loop runs 1728 frames, so the
  // last two seconds show that the cap holds.
  for (int f = 1; f <= 64 * 27; ++f) {
    Frames(1);
    EXPECT_LE(rain->count - lastCount, 1) << "never two in one frame";
    if (rain->count == 1 && firstFrame < 0) firstFrame = f;
    lastCount = rain->count;
  }
  EXPECT_EQ(firstFrame, 16);  // 0.25 s at 64 frames a second
  EXPECT_EQ(rain->count, 100);
  for (auto& a : rain->arrows) {
    ASSERT_TRUE(a);
    // Three states are valid for an arrow: in flight without a parent, stuck in a body part, or
    // stuck to something else.
    EXPECT_TRUE(a->parent() == nullptr || a->parent()->layer == content::kLayerPlayer ||
                a->GetComponent<ArrowScript>()->stuck);
  }
  BadLogic::playing = false;
  rain->RessetArrow();
  EXPECT_EQ(rain->count, 0);
  EXPECT_EQ(rain->timer, 0);
  Frames(1);
  for (auto& a : rain->arrows) EXPECT_FALSE(a);
}

TEST_F(ArrowRain, SpawnHeightsAreWholeUnitsInsideTheColumn) {
  eng::GameObject* root = content::AddArrowRain(*world, level, {30, 2});
  auto* rain = root->GetComponent<ArrowManager>();
  BadLogic::playing = true;
  std::set<int> heights;
  for (int i = 0; i < 40; ++i) {
    int before = rain->count;
    while (rain->count == before) Frames(1);
    // The count before the shot is also the slot of the next arrow: with 7 fired, the new one is
    // arrows[7]. It is read in the frame of its spawn, before flight can change its position.
    // Forty shots stay below the cap of 100, so the wait above ends.
    eng::GameObject* a = rain->arrows[size_t(before)].Get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->position().x, 30);
    float y = a->position().y;
    EXPECT_EQ(y, std::floor(y));
    EXPECT_GE(y, 2);
    EXPECT_LT(y, 2 + content::kRainColumnHeight);
    heights.insert(int(y));
  }
  EXPECT_GT(heights.size(), 3u);
}

TEST_F(ArrowRain, PropArrowsDrawAngleAndSpeedFromHalfOpenRanges) {
  std::vector<ArrowScript*> arrows;
  for (int i = 0; i < 300; ++i) {
    auto* o = world->Instantiate(content::kRainArrowTemplate, {float(i), 80});
    auto* s = o->GetComponent<ArrowScript>();
    // This must be set before the first frame, since the arrow draws its angle and speed when it
    // starts.
    s->isProps = true;
    arrows.push_back(s);
  }
  Frames(1);
  int minAngle = 99, maxAngle = -99, minSpeed = 9999, maxSpeed = 0;
  for (ArrowScript* s : arrows) {
    minAngle = std::min(minAngle, s->intRange);
    maxAngle = std::max(maxAngle, s->intRange);
    minSpeed = std::min(minSpeed, int(s->moveSpeed));
    maxSpeed = std::max(maxSpeed, int(s->moveSpeed));
    EXPECT_FLOAT_EQ(s->gameObject().rotation(), float(s->intRange));
  }
  // The angle has only 20 whole values, -15 to 4, so 300 even draws practically always meet both
  // ends. Speed has 500 values and can easily miss an end, so it is only checked against its
  // bounds.
  EXPECT_EQ(minAngle, -15);
  EXPECT_EQ(maxAngle, 4);
  EXPECT_GE(minSpeed, 500);
  EXPECT_LE(maxSpeed, 999);
}

}  // namespace

#include "round_fixture.h"

namespace {

using TurretInRound = RoundFixture;

TEST_F(TurretInRound, TheResetClearsTheArrowsAndTheTurretAimsAtTheNewHead) {
  eng::GameObject* root = content::AddArrowTurret(world, nullptr, {6, 1.5f}, 180);
  auto* turret = root->GetComponentInChildren<ArrowTurretControl>();
  Frames(80);
  ASSERT_TRUE(turret->Target);
  pcm().OnStartPress();
  Frames(20);
  pcm().OnFinishPress();
  turret->OnTriggerEnter(*world.FindWithTag("Head")->GetComponent<eng::Collider2D>());
  Frames(3);
  ASSERT_GT(turret->count, 0);
  // The references are copied before the reset, because the turret's own list may no longer hold
  // them afterwards. A copied reference turns empty once its arrow is destroyed.
  std::vector<eng::Ref<eng::GameObject>> fired(turret->arrows.begin(), turret->arrows.begin() + turret->count);

  pcm().click_Reset();
  Frames(1);
  EXPECT_EQ(turret->count, 0);
  for (auto& a : fired) EXPECT_FALSE(a);
  // The head is looked up again because the reset replaces the ragdoll, and the turret has to let
  // go of the old one.
  eng::GameObject* newHead = world.FindWithTag("Head");
  Frames(70);  // the re-target step: one frame, then 1 s
  EXPECT_EQ(turret->Target.Get(), newHead);
  EXPECT_FALSE(turret->isShoot);
  EXPECT_TRUE(turret->_isFinishPress) << "armed for the rest of the scene";
}

}  // namespace
