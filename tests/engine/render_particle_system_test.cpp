// The particle system: bursts and rates, lifetimes, colours, collisions with
// solid colliders (not triggers, edges included, the same at any frame rate),
// and repeatability from the seed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/edge_collider2d.h"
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
  // Frames of one physics step each: births in the frame, ageing in the step.
  constexpr float kStepFrame = 0.02f;
  eng::World w;
  eng::ParticleSystem* ps = Emitter(w, {0, 0});
  ps->duration = 1;
  ps->rateOverTime = 50;             // one more each frame while the cycle runs
  ps->startLifetime = {0.49f, 0.49f};  // ends in the 25th step after its birth
  w.Frame(kStepFrame);
  EXPECT_EQ(ps->particleCount(), 5 + 1);
  for (int i = 1; i < 25; ++i) w.Frame(kStepFrame);
  EXPECT_EQ(ps->particleCount(), 5 + 25) << "none has lived 25 steps yet";
  w.Frame(kStepFrame);
  EXPECT_EQ(ps->particleCount(), 25) << "the burst and the first of the rate have died";
  for (int i = 0; i < 100; ++i) w.Frame(kStepFrame);  // the cycle is over; the rest die out
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  w.Frame(kStepFrame);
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

// A spray over a narrow platform: the path of each step is tested, so an
// edge (no area) and a thin box stop particles, and how many land does not
// depend on the frame time.
TEST(ParticleSystem, EdgesAndThinShapesStopParticlesAtAnyFrameRate) {
  struct Target {
    const char* name;
    std::function<void(eng::GameObject&)> add;
    float top;
  };
  const Target targets[] = {
      {"edge", [](eng::GameObject& o) {
         o.AddComponent<eng::EdgeCollider2D>(std::vector<eng::Vec2>{{-2, 0}, {2, 0}});
       }, 0},
      {"thin box", [](eng::GameObject& o) { o.AddComponent<eng::BoxCollider2D>(eng::Vec2{4, 0.05f}); }, 0.025f},
  };
  struct Landing {
    std::string on;
    eng::Vec2 at, velocity;
  };
  auto landed = [](const Target& t, float frameTime, std::vector<Landing>* where) {
    eng::World w;
    w.Build("Platform", t.add);
    eng::ParticleSystem* ps = Emitter(w, {0, 2});
    ps->collision = true;
    ps->burstCount = 50;
    ps->spread = 360;
    ps->startSpeed = {2, 9};
    ps->gravityScale = 1;
    ps->startLifetime = {5, 5};
    int hits = 0;
    ps->onParticleCollision.SubscribeForWholeRun([&](const eng::ParticleCollision& h) {
      ++hits;
      if (where) where->push_back({h.collider->gameObject().name, h.intersection, h.velocity});
    });
    for (float t = 0; t < 3; t += frameTime) w.Frame(frameTime);
    return hits;
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(t.name);
    std::vector<Landing> where;
    int at64 = landed(t, 1 / 64.0f, &where);
    EXPECT_GT(at64, 10);
    EXPECT_LT(at64, 50) << "some fly past the platform";
    EXPECT_EQ(landed(t, 1 / 30.0f, nullptr), at64);
    EXPECT_EQ(landed(t, 1 / 60.0f, nullptr), at64);
    for (auto& h : where) {
      EXPECT_EQ(h.on, "Platform");
      EXPECT_NEAR(h.at.y, t.top, 1e-3f);
      EXPECT_LE(std::abs(h.at.x), 2.001f);
      EXPECT_LT(h.velocity.y, 0) << "they land on it from above";
    }
  }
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
