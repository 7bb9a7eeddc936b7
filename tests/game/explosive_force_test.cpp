// The explosion test tool and its push law: (1 − d / r)² of the power along
// the line from the point to the body, once per collider in the circle.
#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "game/play/hazards/explosives/explosion_controller.h"
#include "game/play/hazards/explosives/rigidbody2d_extension.h"
#include "tests/game/explosive_fixture.h"

namespace {

struct ExplosiveForce : ExplosiveFixture {
  ExplosionController* tool = nullptr;
  eng::Vec2 center{0, 30};

  void SetUp() override {
    ExplosiveFixture::SetUp();
    tool = world->CreateObject("ExplosionController")->AddComponent<ExplosionController>();
  }
  /// A gravity-free 1 kg body at `at` (relative to the centre) with one box
  /// collider per entry of `boxes` (offset, size).
  eng::Rigidbody2D* Body(eng::Vec2 at, std::vector<std::pair<eng::Vec2, eng::Vec2>> boxes) {
    eng::Rigidbody2D* rb = nullptr;
    world->Build("Body", [&](eng::GameObject& o) {
      o.localPosition = center + at;
      for (auto& [offset, size] : boxes) o.AddComponent<eng::BoxCollider2D>(size, offset);
      rb = o.AddComponent<eng::Rigidbody2D>();
      rb->SetMass(1);
      rb->SetGravityScale(0);
    });
    return rb;
  }
};

TEST_F(ExplosiveForce, ThePushFollowsTheSquaredFalloffOncePerCollider) {
  constexpr float r = 4, power = 1000;
  struct Case {
    const char* what;
    eng::Vec2 at;
    std::vector<std::pair<eng::Vec2, eng::Vec2>> boxes;
    float factor;  // pushes × falloff
    eng::Vec2 dir;
  };
  const eng::Vec2 small{0.3f, 0.3f};
  std::vector<Case> cases{
      {"half the radius", {2, 0}, {{{}, small}}, 0.25f, {1, 0}},
      {"centre on the rim", {0, 4}, {{{}, {0.3f, 1}}}, 0, {0, 1}},
      {"centre outside, collider inside", {-4.8f, 0}, {{{}, {2, 0.3f}}}, 0.04f, {-1, 0}},
      {"at the centre", {0, 0}, {{{}, {0.1f, 0.1f}}}, 0, {0, 0}},
      {"two colliders inside", {0, -2}, {{{-0.3f, 0}, small}, {{0.3f, 0}, small}}, 0.5f, {0, -1}},
      // (1 − 3)² would be four times the push at the centre.
      {"three radii away, a long collider inside", {12, 12}, {{{-5, -5}, {10, 10}}}, 1, {0.7071f, 0.7071f}},
  };
  std::vector<eng::Rigidbody2D*> bodies;
  for (auto& c : cases) bodies.push_back(Body(c.at, c.boxes));
  Frames(1);
  int pushes = tool->CreateExplosion(center, r, power);
  EXPECT_EQ(pushes, 7);  // every collider in the circle, the centre's and the rim's too
  Frames(2);             // at least one 0.02 s step
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    eng::Vec2 expected = cases[i].dir * (cases[i].factor * power * 0.02f);
    EXPECT_NEAR(bodies[i]->velocity().x, expected.x, 0.02f);
    EXPECT_NEAR(bodies[i]->velocity().y, expected.y, 0.02f);
  }
}

TEST_F(ExplosiveForce, TheKeySetsItOffUnderThePointer) {
  eng::Camera* cam = world->mainCamera();
  ASSERT_NE(cam, nullptr);
  eng::Vec2 screen{900, 300};
  eng::Vec2 at = cam->ScreenToWorld(screen, world->screenWidth(), world->screenHeight());
  center = at;
  eng::Rigidbody2D* body = Body({2, 0}, {{{}, {0.3f, 0.3f}}});
  world->input.Push({.kind = eng::InputEvent::Kind::PointerMove, .position = screen});
  Frames(3);
  EXPECT_EQ(body->velocity().Length(), 0);  // only the key fires it
  world->input.Push({.kind = eng::InputEvent::Kind::KeyDown, .key = eng::Key::Space});
  Frames(3);
  float f = Rigidbody2DExtension::Falloff(2, tool->Radius);
  EXPECT_NEAR(body->velocity().x, f * tool->Power * 0.02f, 0.05f);
}

}  // namespace
