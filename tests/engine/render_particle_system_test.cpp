// The particle system: bursts and rates, lifetimes, colours, collisions with
// solid colliders (not triggers), and repeatability from the seed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"

namespace {

constexpr float kDt = 1 / 64.0f;

eng::ParticleSystem* Emitter(eng::World& w, eng::Vec2 at, bool active = true) {
  eng::ParticleSystem* ps = nullptr;
  w.Build("Emitter", [&](eng::GameObject& o) {
    o.localPosition = at;
    o.SetActive(active);
    ps = o.AddComponent<eng::ParticleSystem>();
    ps->burstCount = 5;
    ps->startLifetime = {0.5f, 0.5f};
    ps->startSpeed = {1, 1};
  });
  return ps;
}

TEST(ParticleSystem, BurstsRateAndLifetime) {
  eng::World w;
  eng::ParticleSystem* ps = Emitter(w, {0, 0});
  ps->duration = 1;
  ps->rateOverTime = 64;  // one more each frame while the cycle runs
  w.Frame(kDt);
  EXPECT_EQ(ps->particleCount(), 5 + 1);
  for (int i = 0; i < 32; ++i) w.Frame(kDt);  // 0.5 s on: the burst and the first of the rate have died
  EXPECT_EQ(ps->particleCount(), 32);
  for (int i = 0; i < 64; ++i) w.Frame(kDt);  // the cycle is over; the rest die out
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  w.Frame(kDt);
  EXPECT_EQ(ps->particleCount(), 6);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, EachSwitchOnStartsANewCycle) {
  eng::World w;
  eng::ParticleSystem* ps = Emitter(w, {0, 0}, /*active=*/false);
  for (int use = 0; use < 3; ++use) {
    ps->gameObject().SetActive(true);
    w.Frame(kDt);
    EXPECT_EQ(ps->particleCount(), 5) << use;
    ps->gameObject().SetActive(false);
    ps->Clear();
  }
}

TEST(ParticleSystem, ColoursStayBetweenTheTwoEnds) {
  eng::World w;
  eng::ParticleSystem* ps = Emitter(w, {0, 0});
  ps->burstCount = 50;
  ps->startColorMin = eng::Color(1, 0, 0, 1);
  ps->startColorMax = eng::Color(1, 1, 0, 1);
  w.Frame(kDt);
  for (auto& p : ps->particles()) {
    EXPECT_EQ(p.color.r, 1);
    EXPECT_GE(p.color.g, 0);
    EXPECT_LE(p.color.g, 1);
    EXPECT_EQ(p.color.b, 0);
  }
}

TEST(ParticleSystem, CollisionsReportWhereAParticleEntersASolidCollider) {
  eng::World w;
  w.Build("Floor", [](eng::GameObject& o) {
    o.localPosition = {0, -1};
    o.AddComponent<eng::BoxCollider2D>(eng::Vec2{10, 2});  // top at y = 0
  });
  w.Build("Zone", [](eng::GameObject& o) {
    o.localPosition = {0, 1};
    o.AddComponent<eng::BoxCollider2D>(eng::Vec2{10, 1})->SetTrigger(true);  // drops fall through it
  });
  eng::ParticleSystem* ps = Emitter(w, {0, 3});
  ps->collision = true;
  ps->direction = -90;
  ps->spread = 0;
  ps->startSpeed = {4, 4};
  ps->startLifetime = {5, 5};
  std::vector<eng::ParticleCollision> hits;
  ps->onParticleCollision.SubscribeForWholeRun([&](const eng::ParticleCollision& h) { hits.push_back(h); });
  for (int i = 0; i < 64 && hits.empty(); ++i) w.Frame(kDt);
  ASSERT_EQ(hits.size(), 5u);
  for (auto& h : hits) {
    EXPECT_EQ(h.collider->gameObject().name, "Floor");
    EXPECT_NEAR(h.intersection.y, 0, 0.01f);
    EXPECT_NEAR(h.intersection.x, 0, 1e-4f);
  }
  EXPECT_EQ(ps->particleCount(), 0);  // a particle dies where it lands
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
  auto run = [](uint64_t seed) {
    eng::World w;
    w.random.Seed(seed);
    eng::ParticleSystem* ps = Emitter(w, {0, 0});
    ps->startSpeed = {1, 5};
    ps->gravityScale = 1;
    for (int i = 0; i < 10; ++i) w.Frame(kDt);
    std::vector<float> xs;
    for (auto& p : ps->particles()) xs.push_back(p.position.x);
    return xs;
  };
  EXPECT_EQ(run(3), run(3));
  EXPECT_NE(run(3), run(4));
}

TEST(ParticleSystem, DrawsOneCircleAParticle) {
  eng::World w;
  eng::ParticleSystem* ps = Emitter(w, {0, 0});
  w.Frame(kDt);
  eng::DrawList list;
  w.Render(list);
  int circles = 0;
  for (auto& c : list.Commands())
    if (c.kind == eng::DrawCommand::Kind::Circle) ++circles;
  EXPECT_EQ(circles, ps->particleCount());
}

}  // namespace
