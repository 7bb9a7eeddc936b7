// Cannons, rocket launchers and bullet guns with their pooled projectiles.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/render/image.h"
#include "engine/render/software_renderer.h"
#include "game/content/hazards/turret_tuning.h"
#include "game/play/hazards/bullet.h"
#include "game/play/hazards/bullet_turret_gun.h"
#include "game/play/hazards/canon_prop_control.h"
#include "game/play/hazards/rocket.h"
#include "game/play/hazards/rocket_prop_control.h"
#include "turret_fixture.h"

namespace {

// Fires cannons, rocket launchers and bullet guns at a ragdoll and checks that their projectiles
// come back to the pool fit for another shot. A test waits for the turret's start, raises the
// launch, then causes a shot either by calling the zone events or by releasing the ragdoll inside
// the zone. Results are read from the turret's pool, where an active object is a projectile in
// use, and from the score and the slow motion count. Waits that follow a hit use scaled seconds,
// because hits slow the game down.
struct Turrets : TurretFixture {
  template <class T>
  T* Make(eng::GameObject* (*builder)(eng::World&, eng::GameObject*, eng::Vec2, float), eng::Vec2 at, float facing) {
    return builder(*world, level, at, facing)->GetComponentInChildren<T>();
  }
  // The frame in between lets the turret act on the entry, and the exit makes the next call count
  // as a new entry.
  void EnterAndLeave(PooledTurret& t) {
    t.OnTriggerEnter(PlayerCollider());
    Frames(1);
    t.OnTriggerExit(PlayerCollider());
  }
  static int SlowHits() { return SlowMotionManager::Instance->countSlowOnHit; }
};

TEST_F(Turrets, SixQuickEntriesFireFiveBallsAndDropTheSixth) {
  Ragdoll(0, 60);  // the head high above: the balls fly up into nothing
  auto* canon = Make<CanonPropControl>(content::AddCannonTurret, {0, 1}, 90);
  Seconds(1.3f);
  Launch();
  // The six entries take six frames, about 0.09 s, too short for a ball to come back. Five are in
  // use by then, and the sixth entry finds none free.
  for (int i = 0; i < 6; ++i) EnterAndLeave(*canon);
  Frames(1);
  EXPECT_EQ(Busy(canon->bullets.Get()), 5);
}

TEST_F(Turrets, ABallThatHitsTheRagdollExplodesScoresAndSlowsTheGame) {
  PlayerMovement* pm = Ragdoll(0);
  auto* canon = Make<CanonPropControl>(content::AddCannonTurret, {-7, 1.5f}, 0);
  Seconds(1.3f);
  Launch();
  Release(*pm);
  // Both values are taken before the ball arrives, so the later checks measure only what the hit
  // changed. The cannon stands at the left and fires right, so the push must raise x.
  int slowBefore = SlowHits();
  eng::Vec2 headBefore = pm->gameObject().position();
  Seconds(1.2f);
  CreateObjectPooling* pool = canon->bullets.Get();
  ASSERT_NE(pool, nullptr);
  eng::GameObject* ball = pool->objectsPool[0].Get();
  ASSERT_NE(ball, nullptr);
  EXPECT_FALSE(ball->activeSelf()) << "it exploded and went back to the pool";
  EXPECT_GT(SlowHits(), slowBefore);
  EXPECT_GT(score->curScore, 0);
  EXPECT_GT(pm->gameObject().position().x, headBefore.x) << "the blast pushes the body away";
}

TEST_F(Turrets, CannonBallsExplodeOnVehiclesRocketsDoNot) {
  struct Case {
    bool canon;
    bool explodes;
  };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.canon ? "cannon ball" : "rocket");
    auto* part = world->CreateObject("VehiclePart");
    part->layer = content::kLayerVehicles;
    part->localPosition = {5, 20};
    part->AddComponent<eng::BoxCollider2D>(eng::Vec2{1, 3});
    // A bare object with the "Head" tag gives the projectile something to aim at. It lies behind
    // the part at the same height, so the straight path from x = 2 to x = 12 crosses the part at x
    // = 5.
    auto* head = world->CreateObject("FakeHead");
    head->tag = "Head";
    head->localPosition = {12, 20};
    BadLogic::playing = true;
    eng::GameObject* p = world->Instantiate(c.canon ? content::kCanonBallTemplate : content::kRocketTemplate,
                                            {2, 20}, c.canon ? 0.0f : -90.0f);
    Seconds(0.8f);  // far enough to reach the part
    EXPECT_EQ(!p->activeSelf(), c.explodes);
    // All three go before the next case, or its projectile could find the old head or hit the old
    // part. The frame below carries the destruction out.
    world->Destroy(p);
    world->Destroy(part);
    world->Destroy(head);
    Frames(1);
  }
}

TEST_F(Turrets, RocketRotationFollowsTheLauncher) {
  struct Case {
    float launcher, rocket;
  };
  // The rocket's angle is the launcher's minus 90, wrapped into the range above -180 up to and
  // including 180. So 450 gives 360 and then 0, and -90 gives -180 and then 180.
  for (Case c : {Case{90, 0}, Case{0, -90}, Case{450, 0}, Case{-90, 180}, Case{180, 90}})
    EXPECT_FLOAT_EQ(RocketPropControl::RocketRotation(c.launcher), c.rocket) << c.launcher;
}

TEST_F(Turrets, ARocketHomesExplodesAndTheSameCopyComesBackArmed) {
  Ragdoll(0);
  auto* launcher = Make<RocketPropControl>(content::AddRocketTurret, {-9, 6}, 0);
  Seconds(1.3f);
  Launch();
  eng::GameObject* head = launcher->Target.Get();
  ASSERT_NE(head, nullptr);
  // The second round takes slot 0 again, so it fires the very copy that exploded in the first. A
  // hit flag left set or a rocket not put back would show up here.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EnterAndLeave(*launcher);
    Frames(1);
    eng::GameObject* rocket = launcher->bullets->objectsPool[0].Get();
    ASSERT_TRUE(rocket->activeSelf());
    float start = eng::Vec2::Distance(rocket->position(), head->position());
    Frames(10);
    EXPECT_LT(eng::Vec2::Distance(rocket->position(), head->position()), start);
    ScaledSeconds(2.5f);
    EXPECT_FALSE(rocket->activeSelf());
    EXPECT_FALSE(rocket->GetComponent<RocketScript>()->HitPlayer);
    EXPECT_EQ(Busy(launcher->bullets.Get()), 0);
  }
}

TEST_F(Turrets, AFlyingRocketSwitchesOffWhenTheTryEnds) {
  Ragdoll(0, 60);
  auto* launcher = Make<RocketPropControl>(content::AddRocketTurret, {0, 1}, 90);
  Seconds(1.3f);
  Launch();
  EnterAndLeave(*launcher);
  Frames(2);
  EXPECT_EQ(Busy(launcher->bullets.Get()), 1);
  // The rocket is still far from the head, so only the end of the try can switch it off.
  BadLogic::playing = false;
  Frames(1);
  EXPECT_EQ(Busy(launcher->bullets.Get()), 0);
}

TEST_F(Turrets, AVolleyFiresHalfTheMuzzlesNowAndHalfHalfARealSecondLater) {
  Ragdoll(40, 60);  // far away: the bullets are still flying when counted
  auto* gun = Make<BulletTurretGun>(content::AddBulletTurret, {0, 1}, 0);
  ASSERT_EQ(gun->pointCheck.size(), 4u);
  Seconds(1.3f);
  Launch();
  world->time.timeScale = 0.2f;  // slow motion does not stretch the gap
  // The physics step shrinks with the time scale, which keeps the number of steps per real second
  // the same.
  world->time.fixedDeltaTime = 0.02f * 0.2f;
  gun->OnTriggerEnter(PlayerCollider());
  Frames(1);
  gun->OnTriggerExit(PlayerCollider());  // no second volley
  EXPECT_EQ(Busy(gun->bullets.Get()), 2);
  // 0.45 s is cut to 28 frames, 29 with the one above, which is just short of the 32 frames in
  // half a second.
  Frames(int(0.45f / kDt));
  EXPECT_EQ(Busy(gun->bullets.Get()), 2);
  // Seven more frames make 36, or 0.56 real seconds. Only 0.11 scaled seconds have passed by then,
  // so a gap counted in game time would still be waiting.
  Frames(int(0.1f / kDt) + 1);
  EXPECT_EQ(Busy(gun->bullets.Get()), 4);
  EXPECT_FALSE(gun->isCalled);
}

TEST_F(Turrets, StuckBulletsReturnToThePoolAndTheGunFiresAtTheNextRagdoll) {
  PlayerMovement* pm = Ragdoll(0);
  auto* gun = Make<BulletTurretGun>(content::AddBulletTurret, {-5, 1.5f}, 0);
  Seconds(1.3f);
  Launch();
  Release(*pm);
  Seconds(0.9f);
  // Without this the gun could take a faded bullet from the pool again, and the checks for
  // inactive bullets below would fail.
  BadLogic::playing = false;  // no more volleys
  auto stuckBullets = [&] {
    std::vector<eng::GameObject*> out;
    for (auto& b : gun->bullets->objectsPool)
      if (b && b->GetComponent<Bullet>()->isHitPlayer) out.push_back(b.Get());
    return out;
  };
  std::vector<eng::GameObject*> stuck = stuckBullets();
  ASSERT_FALSE(stuck.empty());
  EXPECT_GT(score->curScore, 0);
  bool inBody = false;
  for (auto* b : stuck) inBody |= b->parent() && b->parent()->layer == content::kLayerPlayer;
  EXPECT_TRUE(inBody);
  // They fade, leave the body part and go back to the pool, usable again.
  ScaledSeconds(3.3f);
  // Each check guards the next use: a bullet still attached would be destroyed with the ragdoll,
  // and one with its hit flag set or its collider off could not strike again.
  for (auto* b : stuck) {
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_FALSE(b->GetComponent<Bullet>()->isHitPlayer);
    EXPECT_TRUE(b->GetComponent<eng::Collider2D>()->enabled());
  }

  // A new try: the old ragdoll goes (with any bullet still in it) and a new one comes.
  world->Destroy(&pm->gameObject());
  Frames(1);
  PlayerMovement* next = Ragdoll(0);
  // The gun found its head at its first start, and that head is gone, so the search is run again
  // by hand. The launch is not repeated, as the gun stays armed.
  gun->_Start();
  EXPECT_EQ(gun->Target.Get()->root(), &next->gameObject());
  BadLogic::playing = true;
  Release(*next);
  Seconds(0.9f);
  EXPECT_FALSE(stuckBullets().empty());
}

// A reset takes the ragdoll away with the bullets still stuck in it; the
// gun's next volleys still have their whole pool to fire from.
TEST_F(Turrets, BulletsLostWithAResetRagdollAreMadeAgain) {
  auto* gun = Make<BulletTurretGun>(content::AddBulletTurret, {-5, 1.5f}, 0);
  Seconds(1.3f);
  // A slot counts only if its bullet exists and is not about to be destroyed, so bullets lost with
  // a ragdoll lower this number.
  auto live = [&] {
    int n = 0;
    for (auto& b : gun->bullets->objectsPool) n += b && !b->IsDestroyPending();
    return n;
  };
  ASSERT_EQ(live(), BulletTurretGun::kPoolSize);
  int lost = 0;
  for (int reset = 0; reset < 3; ++reset) {
    SCOPED_TRACE(testing::Message() << "try " << reset + 1);
    PlayerMovement* pm = Ragdoll(0);
    gun->_Start();
    Launch();
    Release(*pm);
    Seconds(0.9f);  // hit, and still stuck when the try ends
    BadLogic::playing = false;
    // The losses are counted before the ragdoll is destroyed, while the parent still shows which
    // bullets will go with it.
    for (auto& b : gun->bullets->objectsPool)
      lost += b && b->GetComponent<Bullet>()->isHitPlayer && b->parent() && b->parent()->layer == content::kLayerPlayer;
    world->Destroy(&pm->gameObject());
    Frames(1);
  }
  // Without a lost bullet the pool would be full anyway and the checks below would prove nothing.
  ASSERT_GT(lost, 0) << "no bullet was still in a ragdoll at its reset";
  ScaledSeconds(3.5f);  // the bullets left on the ground have faded back into the pool
  Ragdoll(40, 60);  // far away: the next volley is counted in flight
  gun->_Start();
  Launch();
  // The exit clears any presence left from the earlier tries, so the entry below starts a fresh
  // volley.
  gun->OnTriggerExit(PlayerCollider());
  const int flying = Busy(gun->bullets.Get());  // misses fly on
  gun->OnTriggerEnter(PlayerCollider());
  Frames(1);
  EXPECT_EQ(live(), BulletTurretGun::kPoolSize);
  // Only the first half of the volley is out after one frame: with four muzzles that is two
  // bullets on top of those already flying.
  EXPECT_EQ(Busy(gun->bullets.Get()), flying + int(gun->pointCheck.size() / 2));
}

TEST_F(Turrets, AScreenshotShowsTurretsAndProjectiles) {
  PlayerMovement* pm = Ragdoll(0);
  content::AddArrowTurret(*world, level, {-6, 1.5f}, 0);
  content::AddCannonTurret(*world, level, {6, 1.5f}, 180);
  content::AddRocketTurret(*world, level, {-4, 8}, -30);
  content::AddBulletTurret(*world, level, {5, 7}, 180);
  Seconds(1.3f);
  Launch();
  Release(*pm);
  // Ten frames are enough for a shot to be in the picture. Each frame refills the draw list that
  // is rendered below.
  Seconds(0.15f);
  eng::Image image;
  eng::SoftwareRenderer().Render(drawList, image);
  if (const char* path = std::getenv("TURRET_SCREENSHOT")) eng::WritePng(image, path, nullptr);
  // The arrow shaft's brown shows up somewhere in the frame.
  int brown = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      eng::Rgba8 c = image.At(x, y);
      // Each channel may differ by up to 15, which allows for blended edges: (120, 80, 40) counts,
      // (99, 71, 31) does not.
      if (std::abs(c.r - 115) < 16 && std::abs(c.g - 71) < 16 && std::abs(c.b - 31) < 16) ++brown;
    }
  EXPECT_GT(brown, 20);
}

}  // namespace
