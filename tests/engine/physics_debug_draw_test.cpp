// The physics debug drawing: every collider as an outline at its body's pose,
// in screen pixels through the view.
#include <gtest/gtest.h>

#include "engine/physics/edge_collider2d.h"
#include "engine/physics/physics_debug_renderer.h"
#include "engine/render/draw_list.h"
#include "tests/engine/physics_scene.h"

namespace {

using namespace physics_test;
using eng::DrawCommand;
using eng::Vec2;

TEST(PhysicsDebugDraw, OutlinesEveryColliderInScreenSpace) {
  eng::World world;
  eng::GameObject* box = Box(world, "box", {2, 1}, {2, 2}, eng::RigidbodyType2D::Dynamic);
  box->localRotation = 90;
  world.physics().SyncTransforms();
  world.Build("ball", [](eng::GameObject& g) { g.AddComponent<eng::CircleCollider2D>(0.5f, Vec2{-3, 0}); });
  world.Build("line", [](eng::GameObject& g) {
    g.AddComponent<eng::EdgeCollider2D>(std::vector<Vec2>{{-1, -2}, {1, -2}});
  });
  auto* drawer = world.CreateObject("debug")->AddComponent<eng::PhysicsDebugRenderer>();

  eng::DrawList list(200, 100);
  eng::ViewTransform view{{0, 0}, 10, 200, 100};
  drawer->Draw(list, view);
  const auto& cmds = list.Commands();
  ASSERT_EQ(cmds.size(), 4u);  // box outline, circle and its radius line, edge

  EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::Polyline);
  EXPECT_TRUE(cmds[0].closed);
  ASSERT_EQ(cmds[0].points.size(), 4u);
  for (Vec2 p : cmds[0].points) {  // corners of the box about (2, 1): x 1..3, y 0..2
    EXPECT_NEAR(std::abs(p.x - view.ToScreen({2, 1}).x), 10, 1e-3f);
    EXPECT_NEAR(std::abs(p.y - view.ToScreen({2, 1}).y), 10, 1e-3f);
  }
  EXPECT_EQ(cmds[1].kind, DrawCommand::Kind::Circle);
  EXPECT_EQ(cmds[1].center, view.ToScreen({-3, 0}));
  EXPECT_FLOAT_EQ(cmds[1].radius, 5);
  EXPECT_GT(cmds[1].width, 0) << "an outline, not a fill";
  EXPECT_EQ(cmds[3].points, (std::vector<Vec2>{view.ToScreen({-1, -2}), view.ToScreen({1, -2})}));
  EXPECT_NE(cmds[0].color, cmds[1].color) << "dynamic and static differ";
}

}  // namespace
