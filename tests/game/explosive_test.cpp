// TNT boxes and TNT walls: the break speed, one explosion each, where the
// explosion shows, the feel of the round and what the blast does to bodies.
#include <gtest/gtest.h>

#include "engine/physics/collision2d.h"
#include "engine/physics/explosion_force2d.h"
#include "engine/render/particle_system.h"
#include "game/content/hazards/hazard_builders.h"
#include "game/play/effects/explosion_effect.h"
#include "game/play/hazards/explosives/tnt_script.h"
#include "game/play/hazards/explosives/tnt_wall.h"
#include "game/play/hazards/explosives/tnt_wall_script.h"
#include "tests/game/explosive_fixture.h"

namespace {

// Sets off TNT boxes and walls made by the content builders, either by handing OnCollisionEnter a
// made-up collision or by flying real bodies into them. A frame must run between building and
// hitting, since the explosion effect is put in place during it. The checks then follow the blast
// outwards: to the effect object, the sound, the camera, the slow motion and the bodies nearby.
// The fixture leaves BadLogic::playing false, so tests that count sounds or score switch it on
// first.
struct Explosives : ExplosiveFixture {
  TNTScript* AddBox(eng::Vec2 at) {
    eng::GameObject* box = nullptr;
    world->Build("Level", [&](eng::GameObject& root) { box = content::AddTnt(*world, &root, at); });
    return box->GetComponent<TNTScript>();
  }
  TNTWallScript* AddWall(eng::Vec2 at, int height) {
    eng::GameObject* wall = nullptr;
    world->Build("Level", [&](eng::GameObject& root) { wall = content::AddTntWall(*world, &root, at, height); });
    return wall->GetComponent<TNTWallScript>();
  }
  // The direction {0.6, -0.8} has length 1, so the vector is exactly `speed` long: 20 gives {12,
  // -16}. Neither axis alone reaches the speed, so only a check on the full length passes.
  static eng::Collision2D Approach(float speed) {
    eng::Collision2D c;
    c.relativeVelocity = {0.6f * speed, -0.8f * speed};
    return c;
  }
};

TEST_F(Explosives, ABoxExplodesOnceOnlyWhenMetFasterThanItsBreakForce) {
  BadLogic::playing = true;
  TNTScript* tnt = AddBox({4, -1.5f});
  Frames(1);
  EffectTNT* fx = tnt->effect.Get();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->gameObject().parent(), nullptr);  // detached before its first frame
  EXPECT_FALSE(fx->gameObject().activeSelf());
  float limit = tnt->breakForce;
  // The limit itself must not break the box; the comparison is strict, and 0.01 more is enough
  // below.
  for (float speed : {0.0f, limit - 0.5f, limit}) {
    tnt->OnCollisionEnter(Approach(speed));
    EXPECT_TRUE(tnt->gameObject().activeSelf()) << speed;
  }
  tnt->OnCollisionEnter(Approach(limit + 0.01f));
  EXPECT_TRUE(tnt->_isExplosion);
  EXPECT_FALSE(tnt->gameObject().activeSelf());
  EXPECT_TRUE(fx->gameObject().activeSelf());
  EXPECT_EQ(fx->gameObject().position(), (eng::Vec2{4, -1.5f}));
  EXPECT_TRUE(fx->parS->isPlaying());
  // The direct call reaches the script although its object is inactive. A second explosion would
  // make both counts below 2.
  tnt->OnCollisionEnter(Approach(3 * limit));  // a late event of the same step
  Frames(2);
  EXPECT_EQ(ExplosionSounds(), 1);
  EXPECT_EQ(slow->countSlowOnHit, 1);
}

TEST_F(Explosives, WhereTheExplosionShows) {
  struct Case {
    bool custom, wall;
    eng::Vec2 expected;
  };
  // The wall flag raises the explosion by 5 units, from y = 1 to y = 6; the other two show it at
  // the box.
  for (Case c : {Case{false, false, {3, 1}}, Case{false, true, {3, 6}}, Case{true, false, {3, 1}}}) {
    SCOPED_TRACE(testing::Message() << "custom " << c.custom << " wall " << c.wall);
    TNTScript* tnt = AddBox({3, 1});
    // Both flags are set before the first frame, because that is when the effect is either
    // detached or left on the box.
    tnt->isCustom = c.custom;
    tnt->TNTWall = c.wall;
    Frames(1);
    eng::GameObject& fx = tnt->effect->gameObject();
    // A custom box carries its explosion along until it goes off.
    EXPECT_EQ(fx.parent() == &tnt->gameObject(), c.custom);
    tnt->OnCollisionEnter(Approach(20));
    EXPECT_EQ(fx.parent(), nullptr);
    EXPECT_EQ(fx.position(), c.expected);
    // The box goes inactive as it explodes, so an effect still attached to it would be hidden as
    // well.
    EXPECT_TRUE(fx.activeInHierarchy());
  }
}

TEST_F(Explosives, OffTheRoundItIsSilentButStillShakesZoomsSlowsAndPushes) {
  for (bool playing : {false, true}) {
    SCOPED_TRACE(playing);
    BadLogic::playing = playing;
    // The count runs on over both rounds, so each one compares with its own start.
    int soundsBefore = ExplosionSounds();
    TNTScript* tnt = AddBox({playing ? 40.0f : 0.0f, 10});
    // Level with the box and 2 units to its right, so the push has no vertical part.
    eng::Rigidbody2D* nearBy = Projectile(tnt->gameObject().position() + eng::Vec2{2, 0}, {});
    Frames(1);
    tnt->OnCollisionEnter(Approach(20));
    EXPECT_TRUE(camera->isShaked);
    EXPECT_NE(camera->impactZoom, 0);
    EXPECT_TRUE(slow->slowOnHit);
    Frames(3);
    EXPECT_GT(nearBy->velocity().x, 1);
    EXPECT_NEAR(nearBy->velocity().y, 0, 1e-3);
    EXPECT_EQ(ExplosionSounds() - soundsBefore, playing ? 1 : 0);
    Seconds(8);  // the slow motion and the zoom end before the next case
  }
}

TEST_F(Explosives, ARealImpactDecidesOnTheApproachSpeed) {
  // Gravity-free boxes flying at a box: the speed when they meet is exact.
  TNTScript* slowHit = AddBox({0, 5});
  TNTScript* fastHit = AddBox({0, 15});
  Frames(1);
  float limit = slowHit->breakForce;
  // About 3 units to cover, so both arrive within the second; one meets its box exactly at the
  // limit, the other just above it.
  Projectile({-3, 5}, {limit, 0});
  Projectile({-3, 15}, {limit + 1, 0});
  Seconds(1);
  EXPECT_TRUE(slowHit->gameObject().activeSelf());
  EXPECT_FALSE(fastHit->gameObject().activeSelf());
}

TEST_F(Explosives, AWallHitByManyBodiesInOneStepExplodesOnce) {
  BadLogic::playing = true;
  TNTWallScript* wall = AddWall({0, -2}, 4);
  TNTWallScript* standing = AddWall({0, 20}, 2);
  Frames(1);
  // One body per unit of the wall's height, all with the same x and speed, so they strike in the
  // same step.
  for (float y : {-1.5f, -0.5f, 0.5f, 1.5f}) Projectile({-1.5f, y}, {15, 0});
  Projectile({-1.5f, 20.5f}, {wall->breakForce, 0});  // exactly at the limit
  Seconds(0.5f);
  EXPECT_TRUE(standing->gameObject().activeSelf());
  EXPECT_FALSE(wall->gameObject().activeSelf());
  EXPECT_EQ(ExplosionSounds(), 1);
  EXPECT_EQ(slow->countSlowOnHit, 1);
  TNTWall* fx = wall->effect.Get();
  EXPECT_EQ(fx->gameObject().parent(), nullptr);
  EXPECT_EQ(fx->gameObject().position(), (eng::Vec2{0, -2}));
  // One particle system for each unit of height, and each must have emitted.
  ASSERT_EQ(fx->parS.size(), 4u);
  for (auto& ps : fx->parS) EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(Explosives, TheBlastThrowsTheRagdollAndItsPartsScore) {
  BadLogic::playing = true;
  TNTScript* tnt = AddBox({0, -1.5f});
  Launch({2.2f, -0.75f});
  Seconds(1);  // let it stand or slump; that is not what is scored here
  score->curScore = 0;
  eng::Rigidbody2D* root = ragdoll->rg2d.Get();
  // Comes from the left while the ragdoll is on the right, so the blast and not the projectile
  // moves it. 4 units at 20 per second take at most 0.2 s, inside the wait below.
  Projectile({-4, -1.5f}, {20, 0}, 5);
  Seconds(0.25f);
  ASSERT_FALSE(tnt->gameObject().activeSelf());
  EXPECT_GT(root->velocity().Length(), 2);
  // Time for the thrown parts to hit something, which is what scores.
  Seconds(2);
  EXPECT_GT(score->curScore, 0);
}

}  // namespace
