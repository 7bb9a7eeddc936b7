// Meteor showers: the drop timer, one use per meteor, the reset of a try,
// the explosion where a meteor lands and what it does to the ragdoll.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/particle_system.h"
#include "game/content/hazards/hazard_builders.h"
#include "game/play/effects/explosion_effect.h"
#include "game/play/hazards/explosives/meteo_chil.h"
#include "game/play/hazards/explosives/meteor_script.h"
#include "tests/game/explosive_fixture.h"
#include "tests/game/round_fixture.h"

namespace {

// Puts a meteor shower into the explosives fixture and reads its progress from the state of the
// meteor objects, so the tests need no counter inside the shower.
struct Meteors : ExplosiveFixture {
  MeteorScript* shower = nullptr;

  // The shower is built under a level root, and one frame runs so that it has been updated once
  // before a test reads its spawn points and meteors.
  void AddShower(eng::Vec2 at, float width) {
    world->Build("Level", [&](eng::GameObject& root) {
      shower = content::AddMeteorShower(*world, &root, at, width)->GetComponent<MeteorScript>();
    });
    Frames(1);
  }
  /// Meteors of the current set that have fallen or are falling.
  int Dropped() const {
    // A waiting meteor exists and is inactive. One that is gone, about to be destroyed or active
    // has been dropped. The null test comes first because the other two dereference the reference.
    return int(std::count_if(shower->metes.begin(), shower->metes.end(),
                             [](auto& m) { return !m || m->IsDestroyPending() || m->activeSelf(); }));
  }
  // Works on a copy of the references taken before a reset. They turn false once their objects are
  // destroyed, even though the shower has replaced its own list by then.
  static bool AllGone(const std::vector<eng::Ref<eng::GameObject>>& set) {
    return std::all_of(set.begin(), set.end(), [](auto& m) { return !m; });
  }
};

TEST_F(Meteors, OneEverySecondsDropWhilePlayingAtASpawnPointUpToNumberPerTry) {
  AddShower({0, 30}, 8);  // spawn points at x = -4, 0 and 4
  ASSERT_EQ(shower->pointSpawn.size(), 3u);
  ASSERT_EQ(shower->metes.size(), 3u);
  EXPECT_EQ(MeteorScript::Instance.Get(), shower);
  for (auto& m : shower->metes) {
    EXPECT_FALSE(m->activeSelf());
    EXPECT_EQ(m->parent(), nullptr);
  }
  Seconds(3);
  EXPECT_EQ(Dropped(), 0);  // nothing falls between tries

  BadLogic::playing = true;
  std::vector<float> dropTimes;
  float t = 0;
  // Ten seconds at 64 frames a second, which is four more than the last expected drop at 6 s, so a
  // fourth meteor would show up in the list.
  for (int frame = 0; frame < 10 * 64; ++frame) {
    int before = Dropped();
    Frames(1);
    t += world->time.deltaTime;
    if (Dropped() > before) {
      dropTimes.push_back(t);
      // Meteors are used in list order, so the one just dropped sits at the count minus one.
      eng::GameObject* m = shower->metes[size_t(Dropped() - 1)].Get();
      float x = m->position().x;
      EXPECT_TRUE(x == -4 || x == 0 || x == 4) << x;
      EXPECT_NEAR(m->position().y, 30, 0.5f);
    }
  }
  EXPECT_EQ(dropTimes, (std::vector<float>{2, 4, 6}));
}

TEST_F(Meteors, TheTimerCarriesOverAndTheResetMakesAFreshSet) {
  // With width 0 the spawn points do not spread out, so there is a single x to drop from.
  AddShower({0, 30}, 0);
  BadLogic::playing = true;
  Seconds(5);
  BadLogic::playing = false;
  EXPECT_EQ(Dropped(), 2);
  // Five seconds hold the drops at 2 and 4 and leave 1 s on the timer. The reset below keeps that
  // second, so the next drop is due after one more second and not after two.
  EXPECT_FLOAT_EQ(shower->timer, 1);
  Seconds(3);  // both have landed and left their explosions
  std::vector<eng::Ref<eng::GameObject>> old = shower->metes;
  // The true argument includes inactive objects, which is needed to find the explosion still
  // waiting inside the unused meteor.
  std::vector<EffectTNT*> left = world->FindObjectsOfType<EffectTNT>(true);
  EXPECT_EQ(left.size(), 3u);  // two fallen, one still in the unused meteor

  // The old set is removed before _Start builds the new one. The frame afterwards lets the removal
  // finish, since the old references are checked right after it.
  shower->RemoveMetes();
  shower->_Start();
  Frames(1);
  EXPECT_TRUE(AllGone(old));
  EXPECT_EQ(world->FindObjectsOfType<EffectTNT>(true).size(), 3u);  // only the new set's
  ASSERT_EQ(shower->metes.size(), 3u);
  EXPECT_EQ(Dropped(), 0);

  BadLogic::playing = true;
  // One frame short of the missing second, so the single frame that follows must be the one that
  // drops.
  Seconds(1 - kDt);
  EXPECT_EQ(Dropped(), 0);
  Frames(1);
  EXPECT_EQ(Dropped(), 1);
}

TEST_F(Meteors, AMeteorExplodesWhereItLandsAndIsUsedOnce) {
  AddShower({-6, 12}, 0);
  eng::Rigidbody2D* nearBy = Projectile({-3.5f, 0}, {});  // clear of the fixture's crate
  BadLogic::playing = true;
  shower->timer = shower->secondsDrop;  // drop at the next frame
  Frames(1);
  eng::Ref<eng::GameObject> meteor = shower->metes[0];
  ASSERT_TRUE(meteor && meteor->activeSelf());
  // Fetched while the meteor still exists. On landing the explosion is detached and outlives the
  // meteor, so this pointer stays usable after the meteor's reference has turned false.
  EffectTNT* fx = meteor->GetComponent<MeteoChil>()->tnt.Get();
  // Waits for the landing, but for four seconds at most, so a meteor that never explodes fails the
  // assert below instead of hanging the test.
  for (int i = 0; i < 4 * 64 && meteor; ++i) Frames(1);
  ASSERT_FALSE(meteor);
  EXPECT_EQ(fx->gameObject().parent(), nullptr);
  EXPECT_TRUE(fx->gameObject().activeSelf());
  EXPECT_EQ(fx->gameObject().rotation(), 0);
  EXPECT_NEAR(fx->gameObject().position().x, -6, 0.1f);
  EXPECT_NEAR(fx->gameObject().position().y, -2 + 0.45f, 0.2f);  // on the ground
  EXPECT_TRUE(fx->parS->isPlaying());
  EXPECT_EQ(ExplosionSounds(), 1);
  Frames(4);
  // The projectile lies 2.5 to the right of the landing point, so a push away from the blast shows
  // as positive x velocity.
  EXPECT_GT(nearBy->velocity().x, 1);
  EXPECT_GT(nearBy->velocity().y, 0);
}

TEST_F(Meteors, AMeteorLandingOnTheRagdollScores) {
  AddShower({0, 12}, 0);
  Launch({0, 0});
  Seconds(2);  // slump onto the ground first; that is not what is scored here
  // The slump may have scored already. Clearing the score here leaves only what the meteor adds.
  score->curScore = 0;
  eng::Vec2 head;
  for (auto& c : ragdoll->collisionControl)
    if (c->gameObject().name == "spine (1)") head = c->gameObject().position();
  // The spawn point is moved above where the body part came to rest, and this has to happen before
  // the timer triggers the drop.
  shower->pointSpawn[0]->SetPosition({head.x, 12});
  BadLogic::playing = true;
  shower->timer = shower->secondsDrop;
  Seconds(3);
  EXPECT_FALSE(shower->metes[0]);
  EXPECT_GT(score->curScore, 0);
}

using MeteorReset = RoundFixture;

// Goes through the reset button's handler, where the earlier test calls RemoveMetes and _Start
// itself, so it covers the link between the round and the shower.
TEST_F(MeteorReset, ResettingATryGivesTheMapsShowerAFreshSet) {
  world.Build("Level", [&](eng::GameObject& root) { content::AddMeteorShower(world, &root, {10, 30}, 4); });
  Frames(1);
  MeteorScript* shower = MeteorScript::Instance.Get();
  ASSERT_NE(shower, nullptr);
  std::vector<eng::Ref<eng::GameObject>> old = shower->metes;
  pcm().click_Reset();
  Frames(1);
  EXPECT_TRUE(std::all_of(old.begin(), old.end(), [](auto& m) { return !m; }));
  ASSERT_EQ(shower->metes.size(), old.size());
  for (auto& m : shower->metes) EXPECT_TRUE(m && !m->activeSelf());
}

}  // namespace
