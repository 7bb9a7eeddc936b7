// The capsule collider: round ends along its axis, either way up, and a
// circle when it is no longer than it is wide.
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider2d.h"
#include "physics_scene.h"

namespace {

using namespace physics_test;
using eng::CapsuleCollider2D;
using eng::Vec2;

TEST(PhysicsCapsule, CoversItsRoundedOutlineAlongItsAxis) {
  struct Case {
    const char* what;
    Vec2 size;
    CapsuleCollider2D::Direction direction;
    Vec2 inside[3], outside[3];
  };
  using D = CapsuleCollider2D::Direction;
  const Case cases[] = {
      // 0.5 wide, 1.5 long: the ends' centres at ±0.5, radius 0.25; the offset moves it up by 1.
      {"vertical", {0.5f, 1.5f}, D::Vertical, {{0, 1.7f}, {0.24f, 1.0f}, {0, 0.3f}}, {{0.24f, 1.72f}, {0.3f, 1.0f}, {0, 0.2f}}},
      {"horizontal", {1.5f, 0.5f}, D::Horizontal, {{0.7f, 1.0f}, {0, 1.24f}, {-0.7f, 1.0f}}, {{0.72f, 1.24f}, {0, 1.3f}, {-0.8f, 1.0f}}},
      {"short is a circle", {0.6f, 0.4f}, D::Vertical, {{0, 1.28f}, {0.28f, 1.0f}, {0, 0.72f}}, {{0.25f, 1.25f}, {0.31f, 1.0f}, {0, 0.68f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::World world;
    eng::GameObject* o = world.Build("capsule", [&](eng::GameObject& g) {
      g.AddComponent<CapsuleCollider2D>(c.size, c.direction, Vec2{0, 1});
    });
    Step(world);
    auto* capsule = o->GetComponent<CapsuleCollider2D>();
    for (Vec2 p : c.inside) EXPECT_TRUE(capsule->OverlapPoint(p)) << p.x << ", " << p.y;
    for (Vec2 p : c.outside) EXPECT_FALSE(capsule->OverlapPoint(p)) << p.x << ", " << p.y;
  }
}

}  // namespace
