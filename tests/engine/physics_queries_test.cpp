// Layer matrix, ray and overlap queries, named layers, the explosion force,
// and concave polygons.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/convex_decomposition.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/explosion_force2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "tests/engine/physics_scene.h"

namespace {

using namespace physics_test;
using eng::RigidbodyType2D;
using eng::Vec2;

// GoogleTest builds a new fixture for each test, so every test starts with its own world and an
// empty log. Tests that check contact events hand the log to Recorder components and count its
// entries.
struct PhysicsQueries : ::testing::Test {
  eng::World world;
  std::vector<std::string> log;
};

// The crate starts exactly at rest height: the ground's top is at -0.5 + 0.5 = 0 and the crate's
// half height is 0.5. A height below 0 later on therefore means it went through the ground rather
// than settled.
TEST_F(PhysicsQueries, LayerMatrixIgnoreAndRestore) {
  constexpr int kCrates = 10, kGround = 11;
  eng::GameObject* ground = StaticBox(world, "ground", {0, -0.5f}, {20, 1});
  ground->layer = kGround;
  eng::GameObject* crate = Box(world, "crate", {0, 0.5f}, {1, 1}, RigidbodyType2D::Dynamic);
  crate->layer = kCrates;
  crate->AddComponent<Recorder>(log, "crate");
  Step(world, 30);
  EXPECT_EQ(Count(log, "crate.enter:ground"), 1);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);
  auto* rb = crate->GetComponent<eng::Rigidbody2D>();
  // The argument is a mask with one bit per layer, not a layer number. The crate's own layer reads
  // false because nothing else on that layer is near it.
  EXPECT_TRUE(rb->IsTouchingLayers(1 << kGround));
  EXPECT_FALSE(rb->IsTouchingLayers(1 << kCrates));

  // Switched off while touching: the pair ends with an exit, the crate falls through.
  eng::Physics2D::IgnoreLayerCollision(kCrates, kGround);
  // Asked with the layers the other way round from the call that set it, since the matrix is
  // symmetric. The next check shows that a layer's pairing with itself is left alone.
  EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(kGround, kCrates));
  EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(kCrates, kCrates));
  Step(world, 30);
  EXPECT_EQ(Count(log, "crate.exit:ground"), 1);
  EXPECT_LT(crate->position().y, 0);
  EXPECT_FALSE(rb->IsTouchingLayers(1 << kGround));

  // Restored: a crate dropped again lands and stays.
  eng::Physics2D::IgnoreLayerCollision(kCrates, kGround, false);
  EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(kCrates, kGround));
  crate->SetPosition({0, 2});
  // The crate has been falling for 30 steps, and moving it does not stop it. Clearing the velocity
  // makes this a plain drop from rest, with its bottom edge 1.5 above the ground.
  rb->SetVelocity({});
  Step(world, 60);
  // The log is not cleared between phases, so the second landing brings the total to 2.
  EXPECT_EQ(Count(log, "crate.enter:ground"), 2);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);

  // An object's layer changed at runtime is filtered by its new layer.
  eng::Physics2D::IgnoreLayerCollision(12, kGround);
  // The crate is at rest on the ground when its layer changes, and only the field is assigned. The
  // steps that follow have to pick up the new layer and drop the existing contact.
  crate->layer = 12;
  Step(world, 30);
  EXPECT_LT(crate->position().y, 0);
  eng::Physics2D::IgnoreLayerCollision(12, kGround, false);
}

// Along the x axis, a covers -0.5 to 0.5, hidden 2.9 to 3.1 and b 4.5 to 5.5. The trigger zone
// lies above a, from y 4.5 to 5.5. The expected distances follow from these edges.
TEST_F(PhysicsQueries, RaycastAndLinecast) {
  eng::GameObject* a = StaticBox(world, "a", {0, 0}, {1, 1});
  eng::GameObject* b = Box(world, "b", {5, 0}, {1, 1}, RigidbodyType2D::Kinematic);
  b->layer = 9;
  eng::GameObject* hidden = StaticBox(world, "hidden", {3, 0}, {0.2f, 0.2f});
  hidden->layer = 2;  // "Ignore Raycast"
  eng::GameObject* zone = StaticBox(world, "zone", {0, 5}, {1, 1});
  zone->GetComponent<eng::Collider2D>()->SetTrigger(true);
  auto& physics = world.physics();
  auto* ca = a->GetComponent<eng::Collider2D>();
  auto* cb = b->GetComponent<eng::Collider2D>();
  struct Case {
    const char* name;
    eng::RaycastHit2D hit;
    eng::Collider2D* collider;
    float distance;
  };
  // All the queries run while this list is built, before the first check. From x = 2 the default
  // mask skips hidden and reaches b at 4.5, a distance of 2.5, so a ray of length 2.4 misses. With
  // all layers allowed, hidden is met first at 2.9, a distance of 0.9. Downwards from y = 8, the
  // zone's top is 2.5 away, and a's top is 7.5 away once triggers are ignored.
  for (const Case& c : {
           Case{"starts inside", physics.Raycast({0, 0}, {1, 0}), ca, 0},
           Case{"from outside", physics.Raycast({2, 0}, {1, 0}), cb, 2.5f},
           Case{"too short", physics.Raycast({2, 0}, {1, 0}, 2.4f), nullptr, 0},
           Case{"masked out", physics.Raycast({2, 0}, {1, 0}, eng::LayerMask::kAllLayers, 1 << 0), nullptr, 0},
           Case{"ignore raycast hit when asked", physics.Raycast({2, 0}, {1, 0}, 10, eng::LayerMask::kAllLayers),
                hidden->GetComponent<eng::Collider2D>(), 0.9f},
           Case{"linecast", physics.Linecast({-3, 0}, {2, 0}), ca, 2.5f},
           Case{"linecast short", physics.Linecast({2, 0}, {4, 0}), nullptr, 0},
           Case{"linecast into b", physics.Linecast({5, 3}, {5, 0}, 1 << 9), cb, 2.5f},
           Case{"a trigger is hit", physics.Raycast({0, 8}, {0, -1}), zone->GetComponent<eng::Collider2D>(), 2.5f},
           Case{"a ray starting in a trigger", physics.Raycast({0, 5}, {0, -1}), zone->GetComponent<eng::Collider2D>(),
                0},
           Case{"through the trigger when asked",
                physics.Raycast({0, 8}, {0, -1}, 20, eng::LayerMask::kDefaultRaycastLayers, eng::QueryTriggers::Ignore),
                ca, 7.5f},
           Case{"linecast from inside the trigger, looking through it",
                physics.Linecast({0, 5}, {0, 0}, eng::LayerMask::kDefaultRaycastLayers, eng::QueryTriggers::Ignore), ca,
                4.5f},
       }) {
    EXPECT_EQ(c.hit.collider, c.collider) << c.name;
    // A null collider stands for an expected miss, where the distance has no meaning and is not
    // compared.
    if (c.collider) {
      EXPECT_NEAR(c.hit.distance, c.distance, 0.02f) << c.name;
    }
  }
  // A ray that starts inside a collider has no surface crossing to report: the point is the ray's
  // origin and the normal is the reversed direction.
  auto inside = physics.Raycast({0.2f, 0}, {0, 1});
  EXPECT_EQ(inside.point, Vec2(0.2f, 0));
  EXPECT_EQ(inside.normal, Vec2(0, -1));
  EXPECT_EQ(eng::Physics2D::Linecast({-3, 0}, {2, 0}).collider, ca) << "the current world's";
  auto outside = physics.Linecast({5, 3}, {5, 0});
  EXPECT_EQ(outside.rigidbody, b->GetComponent<eng::Rigidbody2D>());
  EXPECT_NEAR(outside.point.y, 0.5f, 0.02f);
  EXPECT_NEAR(outside.normal.y, 1, 1e-4f);
}

// Touching a layer means a solid contact: a trigger on the layer, or a body
// whose only collider is a trigger, does not count.
TEST_F(PhysicsQueries, TouchingLayersCountsSolidContactsOnly) {
  constexpr int kGround = 11, kZone = 12;
  StaticBox(world, "ground", {0, -0.5f}, {20, 1})->layer = kGround;
  // The zone spans x -1.5 to 1.5 and y -1 to 2, so it encloses the crate but stays clear of the
  // ghost, whose left side is at 3.5.
  eng::GameObject* zone = StaticBox(world, "zone", {0, 0.5f}, {3, 3});
  zone->layer = kZone;
  zone->GetComponent<eng::Collider2D>()->SetTrigger(true);
  eng::GameObject* crate = Box(world, "crate", {0, 0.5f}, {1, 1}, RigidbodyType2D::Dynamic);
  eng::GameObject* ghost = Box(world, "ghost", {4, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  ghost->GetComponent<eng::Collider2D>()->SetTrigger(true);
  // A trigger gets no support from the ground, so with gravity on the ghost would fall and the
  // overlap under test would end.
  ghost->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0);  // half inside the ground
  crate->AddComponent<Recorder>(log, "crate");
  ghost->AddComponent<Recorder>(log, "ghost");
  Step(world, 30);
  // These two asserts prove the overlaps exist. Without them, the false results below could also
  // come from objects that never met.
  ASSERT_EQ(Count(log, "crate.tenter:zone"), 1) << "the crate is inside the zone";
  ASSERT_EQ(Count(log, "ghost.tenter:ground"), 1) << "the ghost overlaps the ground";
  struct Case {
    const char* what;
    eng::GameObject* object;
    int layer;
    bool touching;
  };
  for (Case c : {Case{"resting on the ground", crate, kGround, true}, Case{"inside a trigger", crate, kZone, false},
                 Case{"a trigger overlapping the ground", ghost, kGround, false}}) {
    SCOPED_TRACE(c.what);
    // Each object has a single collider, so the body's answer and the collider's answer must
    // agree.
    EXPECT_EQ(c.object->GetComponent<eng::Rigidbody2D>()->IsTouchingLayers(1 << c.layer), c.touching);
    EXPECT_EQ(c.object->GetComponent<eng::Collider2D>()->IsTouchingLayers(1 << c.layer), c.touching);
  }
}

// The query circle reaches 1.5 from the origin. It takes in both twin circles and the wall, whose
// near side is at 1.3, but not far, which begins at 5.5. The mask drops only layer 7, so other
// appears when the default mask is used and the count goes from 3 to 4.
TEST_F(PhysicsQueries, OverlapCircleOneEntryPerCollider) {
  eng::GameObject* twin = world.Build("twin", [](eng::GameObject& g) {
    g.AddComponent<eng::Rigidbody2D>();
    g.AddComponent<eng::CircleCollider2D>(0.2f, Vec2{-0.3f, 0});
    g.AddComponent<eng::CircleCollider2D>(0.2f, Vec2{0.3f, 0});
  });
  eng::GameObject* wall = StaticBox(world, "wall", {1.5f, 0}, {0.4f, 3});
  StaticBox(world, "far", {6, 0}, {1, 1});
  eng::GameObject* other = StaticBox(world, "other", {0, 1}, {0.5f, 0.5f});
  other->layer = 7;
  auto hits = world.physics().OverlapCircleAll({0, 0}, 1.5f, ~(1 << 7));
  ASSERT_EQ(hits.size(), 3u);
  int onTwin = 0;
  // Two colliders on one body give two entries, so results are per collider and not merged by
  // body.
  for (auto* c : hits) onTwin += c->attachedRigidbody() == twin->GetComponent<eng::Rigidbody2D>();
  EXPECT_EQ(onTwin, 2);
  EXPECT_NE(std::find(hits.begin(), hits.end(), wall->GetComponent<eng::Collider2D>()), hits.end());
  EXPECT_EQ(world.physics().OverlapCircleAll({0, 0}, 1.5f).size(), 4u);
  // The point is 0.1 from the second circle's centre, within its radius of 0.2. The origin is 0.3
  // from both centres and so lies in the gap between them.
  EXPECT_EQ(world.physics().OverlapPoint({0.3f, 0.1f}), twin->GetComponents<eng::Collider2D>()[1]);
  EXPECT_EQ(world.physics().OverlapPoint({0, 0}), nullptr);
}

// Bodies at 0.5 r and 0.9 r are pushed away from the centre (the nearer
// harder, by force·(1 − d/r)·dt/m); a body at 1.5 r is not. A second Play
// pushes again, and a delayed burst comes later.
TEST_F(PhysicsQueries, ExplosionPushesInsideOnlyAndAgainOnPlay) {
  world.physics().SetGravity({0, 0});
  const float r = 4, force = 500;
  eng::Rigidbody2D* bodies[3];
  float distances[3] = {0.5f * r, 0.9f * r, 1.5f * r};
  for (int i = 0; i < 3; ++i) {
    // Turning each body by another 120 degrees keeps them apart, so no body's motion can disturb
    // another's reading.
    float angle = 120.0f * i;
    eng::GameObject* o = Box(world, "b" + std::to_string(i), Vec2{distances[i], 0}.Rotated(angle), {0.2f, 0.2f},
                             RigidbodyType2D::Dynamic);
    bodies[i] = o->GetComponent<eng::Rigidbody2D>();
    // With a mass of 1 the impulse equals the change in speed, so the expected values need no
    // division.
    bodies[i]->SetMass(1);
  }
  eng::GameObject* fx = world.Build("fx", [&](eng::GameObject& g) {
    // Kept inactive so that the burst waits for SetActive(true) below, when radius and force are
    // already set.
    g.SetActive(false);
    auto* e = g.AddComponent<eng::ExplosionForce2D>();
    e->radius = r;
    e->force = force;
  });
  auto* explosion = fx->GetComponent<eng::ExplosionForce2D>();
  fx->SetActive(true);  // plays on enable
  Step(world);
  // The part of the velocity that points away from the origin, where the explosion is centred; a
  // pull inwards would read negative.
  auto speedAway = [&](int i) {
    return Vec2::Dot(bodies[i]->velocity(), bodies[i]->position().Normalized());
  };
  // At half the radius the falloff is 1 - 0.5, giving 250 · kStep; at 0.9 of it only 0.1 is left,
  // giving 50 · kStep.
  EXPECT_NEAR(speedAway(0), force * 0.5f * kStep, 1e-2f);
  EXPECT_NEAR(speedAway(1), force * 0.1f * kStep, 1e-2f);
  EXPECT_NEAR(bodies[2]->velocity().Length(), 0, 1e-6f);
  EXPECT_NEAR(bodies[0]->velocity().Length(), speedAway(0), 1e-4f) << "straight away from the centre";

  float first = speedAway(0);
  explosion->Play();
  Step(world);
  // The first push has already moved the body outwards, so the second is weaker and the total
  // stays under twice the first.
  EXPECT_GT(speedAway(0), first * 1.5f) << "a second Play pushes again";

  // Two bursts 0.1 s apart, on a body put back at rest at 0.5 r.
  bodies[0]->gameObject().SetPosition({0.5f * r, 0});
  bodies[0]->SetVelocity({});
  world.physics().SyncTransforms();  // so the burst sees the move now
  explosion->burstDelays = {0, 0.1f};
  explosion->Play();
  Step(world);
  float afterFirst = speedAway(0);
  EXPECT_NEAR(afterFirst, force * 0.5f * kStep, 1e-2f);
  // Four steps after Play the delayed burst must still be pending, and after nine it must have
  // fired. These counts depend on kStep and on the 0.1 s delay, so they have to change together.
  Step(world, 3);
  EXPECT_FLOAT_EQ(speedAway(0), afterFirst) << "not yet";
  Step(world, 5);
  EXPECT_GT(speedAway(0), afterFirst + 1) << "the delayed burst";
}

TEST_F(PhysicsQueries, NamedLayers) {
  EXPECT_EQ(eng::LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(eng::LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(eng::LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(eng::LayerMask::NameToLayer("Nothing"), -1);
  EXPECT_TRUE(eng::LayerMask::SetLayerName(20, "TestLayerA"));
  EXPECT_TRUE(eng::LayerMask::SetLayerName(20, "TestLayerA")) << "same name again";
  EXPECT_FALSE(eng::LayerMask::SetLayerName(21, "TestLayerA")) << "name taken";
  // Built-in names cannot be replaced, and valid layers run from 0 to 31, so 32 is refused as
  // well.
  EXPECT_FALSE(eng::LayerMask::SetLayerName(4, "Sea")) << "built-in";
  EXPECT_FALSE(eng::LayerMask::SetLayerName(32, "Out"));
  EXPECT_EQ(eng::LayerMask::NameToLayer("TestLayerA"), 20);
  EXPECT_EQ(eng::LayerMask::LayerToName(20), "TestLayerA");
  // An unknown name adds no bit and does not spoil the rest of the mask.
  EXPECT_EQ(eng::LayerMask::GetMask({"Default", "TestLayerA", "unknown"}), (1 << 0) | (1 << 20));
  EXPECT_TRUE(eng::LayerMask::Contains(eng::LayerMask::kAllLayers, 31));
}

TEST_F(PhysicsQueries, ConcavePolygonSplitsIntoConvexPieces) {
  // A U shape (clockwise) with 8 corners: not convex, so more than one piece.
  std::vector<Vec2> u = {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}};
  auto pieces = eng::DecomposeConvex(u);
  ASSERT_GE(pieces.size(), 2u);
  float area = 0;
  for (auto& p : pieces) {
    EXPECT_LE(p.size(), 8u);
    for (size_t i = 0; i < p.size(); ++i)  // convex, counter-clockwise
      EXPECT_GE(Vec2::Cross(p[(i + 1) % p.size()] - p[i], p[(i + 2) % p.size()] - p[(i + 1) % p.size()]), -1e-6f);
    // SignedArea2 is twice the area and positive for counter-clockwise corners, so a piece wound
    // the wrong way would lower the sum. The U is a 3 by 3 square less a 1 by 2 notch: 9 - 2 = 7.
    area += eng::SignedArea2(p) / 2;
  }
  EXPECT_NEAR(area, 7, 1e-4f);
  EXPECT_TRUE(eng::DecomposeConvex({{0, 0}, {1, 1}, {2, 2}}).empty()) << "no area";

  // A 12-point circle is convex but has too many vertices for one piece.
  std::vector<Vec2> round;
  for (int i = 0; i < 12; ++i) round.push_back(Vec2{1, 0}.Rotated(30.0f * i));
  // A cut adds its two end points to both sides, so two pieces share 12 + 2 = 14 corners, which
  // fits the limit of 8 each.
  EXPECT_EQ(eng::DecomposeConvex(round).size(), 2u);

  eng::GameObject* o = world.Build("u", [&](eng::GameObject& g) {
    g.localScale = {-1, 1};  // mirrored
    g.AddComponent<eng::PolygonCollider2D>(u);
  });
  auto* poly = o->GetComponent<eng::PolygonCollider2D>();
  EXPECT_EQ(poly->fixtures().size(), pieces.size());
  // Mirroring maps local x to -x, so the U now covers x -3 to 0. This point is local (0.5, 2), in
  // an arm, while (-1.5, 2) is local (1.5, 2), in the notch.
  EXPECT_TRUE(poly->OverlapPoint({-0.5f, 2}));
  EXPECT_FALSE(poly->OverlapPoint({-1.5f, 2})) << "inside the notch";
  EXPECT_TRUE(poly->OverlapPoint({-1.5f, 0.5f}));
  EXPECT_FALSE(poly->OverlapPoint({0.5f, 2})) << "mirrored by the scale";
}

// Both boxes meet the flat part of the line at x = -2, one from each side. With a half height of
// 0.25 they come to rest at 0.25 and -0.25; a line solid from one side only would let one of them
// through.
TEST_F(PhysicsQueries, EdgeColliderIsSolidFromBothSides) {
  world.Build("line", [](eng::GameObject& g) { g.AddComponent<eng::EdgeCollider2D>(std::vector<Vec2>{{-5, 0}, {0, 0}, {5, 1}}); });
  eng::GameObject* above = Box(world, "above", {-2, 1}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
  eng::GameObject* below = Box(world, "below", {-2, -1}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
  below->GetComponent<eng::Rigidbody2D>()->SetGravityScale(-1);  // falls upwards
  Step(world, 60);
  EXPECT_NEAR(above->position().y, 0.25f, 0.03f);
  EXPECT_NEAR(below->position().y, -0.25f, 0.03f);
}

}  // namespace
