// Bodies: mass and inertia set directly survive type and collider changes;
// forces land in the next step as F·dt/m; objects and bodies stay in step both
// ways; colliders follow their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics_scene.h"

namespace {

using namespace physics_test;
using eng::RigidbodyType2D;
using eng::Vec2;

struct PhysicsBodies : ::testing::Test {
  eng::World world;
  void SetUp() override { world.physics().SetGravity({0, 0}); }
};

TEST_F(PhysicsBodies, MassAndInertiaKeptAcrossKinematicToDynamic) {
  eng::GameObject* o = Box(world, "part", {0, 0}, {1, 0.5f}, RigidbodyType2D::Kinematic);
  auto* rb = o->GetComponent<eng::Rigidbody2D>();
  rb->SetMass(2);
  rb->SetInertia(0.34f);
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(rb->mass(), 2);
  EXPECT_NEAR(rb->inertia(), 0.34f, 1e-6f);

  // A second collider off-centre moves the centre of mass; the values stay.
  o->AddComponent<eng::CircleCollider2D>(0.25f, Vec2{1, 0});
  EXPECT_FLOAT_EQ(rb->mass(), 2);
  EXPECT_NEAR(rb->inertia(), 0.34f, 1e-6f);
  EXPECT_GT(rb->centerOfMass().x, 0.1f);

  // And they act: one step of torque τ gives Δω = τ·dt/I.
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  rb->AddTorque(1.7f);
  Step(world);
  EXPECT_NEAR(rb->angularVelocity() * eng::kDegToRad, 1.7f * kStep / 0.34f, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-5f);
}

TEST_F(PhysicsBodies, MassFromDensityUnlessSet) {
  eng::GameObject* o = Box(world, "crate", {0, 0}, {2, 1}, RigidbodyType2D::Dynamic);
  auto* rb = o->GetComponent<eng::Rigidbody2D>();
  EXPECT_NEAR(rb->mass(), 2, 1e-5f);  // 2 m² × 1 kg/m²
  rb->SetMass(6);
  // Inertia scales with the mass: m(w² + h²)/12.
  EXPECT_NEAR(rb->inertia(), 6 * (4 + 1) / 12.0f, 1e-4f);
  // A trigger adds no mass.
  auto* sensor = o->AddComponent<eng::CircleCollider2D>(3.0f);
  sensor->SetTrigger(true);
  rb->SetMass(1);
  EXPECT_NEAR(rb->inertia(), 5 / 12.0f, 1e-4f);
}

// A force applied before a step changes the velocity by F·dt/m of that
// step, at any step length; an impulse by J/m whatever the step.
TEST_F(PhysicsBodies, ForceBeforeOneStepGivesFdtOverM) {
  struct Case {
    float mass, timeScale;
    Vec2 force;
    bool atPosition, impulse;
  };
  for (const Case& c : {Case{1, 1, {100, 0}, false, false}, Case{2.5f, 0.2f, {0, -300}, false, false},
                        Case{0.7f, 1, {30, 40}, true, false}, Case{3, 0.2f, {6, 0}, false, true}}) {
    world.time.timeScale = c.timeScale;
    world.time.fixedDeltaTime = kStep * c.timeScale;
    eng::GameObject* o = Box(world, "body", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
    auto* rb = o->GetComponent<eng::Rigidbody2D>();
    rb->SetMass(c.mass);
    rb->SetBodyType(RigidbodyType2D::Dynamic);  // forces go after the switch: it clears them
    if (c.impulse)
      rb->AddImpulse(c.force);
    else if (c.atPosition)
      rb->AddForceAtPosition(c.force, rb->worldCenterOfMass());
    else
      rb->AddForce(c.force);
    world.Frame(kStep);  // one step of 0.02 × time scale
    float dt = world.physics().lastStepLength();
    EXPECT_FLOAT_EQ(dt, kStep * c.timeScale);
    Vec2 expected = c.impulse ? c.force / c.mass : c.force * (dt / c.mass);
    EXPECT_NEAR(rb->velocity().x, expected.x, 1e-4f) << c.mass;
    EXPECT_NEAR(rb->velocity().y, expected.y, 1e-4f) << c.mass;
    // Forces are cleared after the step.
    Vec2 v = rb->velocity();
    world.Frame(kStep);
    EXPECT_NEAR((rb->velocity() - v).Length(), 0, 1e-5f);
    world.Destroy(o);
    world.Frame(0);
  }
}

TEST_F(PhysicsBodies, ObjectsAndBodiesFollowEachOther) {
  eng::GameObject* root = world.CreateObject("root");
  eng::GameObject* o = Box(world, "box", {1, 0}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic, root);
  auto* rb = o->GetComponent<eng::Rigidbody2D>();
  rb->SetVelocity({1, 0});
  rb->SetAngularVelocity(90);
  Step(world, 50);
  EXPECT_NEAR(o->position().x, 2, 1e-3f);
  EXPECT_NEAR(o->rotation(), 90, 1e-2f);

  // Code moves the object (through its parent): the body teleports, keeping its velocity.
  root->localPosition = {10, 5};
  Step(world);
  EXPECT_NEAR(rb->position().x, 12.02f, 1e-3f);
  EXPECT_NEAR(rb->position().y, 5, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);

  // Nested bodies: the child keeps its own simulated pose.
  eng::GameObject* child = Box(world, "child", {0, 3}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic, o);
  auto* crb = child->GetComponent<eng::Rigidbody2D>();
  crb->SetVelocity({0, -1});
  Vec2 start = crb->position();
  Step(world, 10);
  EXPECT_NEAR(child->position().x, start.x, 1e-3f);
  EXPECT_NEAR(child->position().y, start.y - 0.2f, 1e-3f);
  EXPECT_NEAR(crb->position().y, start.y - 0.2f, 1e-3f);
}

// A kinematic body moved by MovePosition pushes what it meets; one moved by
// setting its transform teleports and does not.
TEST_F(PhysicsBodies, MovePositionPushesTeleportDoesNot) {
  for (bool byVelocity : {true, false}) {
    eng::World w;
    w.physics().SetGravity({0, 0});
    eng::GameObject* pusher = Box(w, "pusher", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    eng::GameObject* crate = Box(w, "crate", {1.2f, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* prb = pusher->GetComponent<eng::Rigidbody2D>();
    for (int i = 1; i <= 5; ++i) {
      Vec2 target{0.1f * i, 0};
      if (byVelocity)
        prb->MovePosition(target);
      else
        pusher->SetPosition(target);
      Step(w);
      EXPECT_NEAR(prb->position().x, target.x, 1e-4f);
    }
    EXPECT_NEAR(prb->velocity().x, 0, 1e-6f) << "the move's velocity lasts one step";
    float pushed = crate->GetComponent<eng::Rigidbody2D>()->velocity().x;
    if (byVelocity)
      EXPECT_GT(pushed, 1);
    else
      EXPECT_LT(pushed, 1);
  }
}

// A collider belongs to the nearest body up the hierarchy; when that body goes
// it stays behind as a static obstacle, and re-parented it joins the new body.
TEST_F(PhysicsBodies, ColliderFollowsItsOwner) {
  world.physics().SetGravity({0, -9.81f});
  eng::GameObject* a = Box(world, "a", {0, 5}, {1, 1}, RigidbodyType2D::Dynamic);
  eng::GameObject* arrow = world.Build("arrow", [](eng::GameObject& g) {
    g.localPosition = {1.0f, 0};
    g.AddComponent<eng::BoxCollider2D>(Vec2{0.6f, 0.1f});
  }, a);
  auto* collider = arrow->GetComponent<eng::Collider2D>();
  auto* rbA = a->GetComponent<eng::Rigidbody2D>();
  EXPECT_EQ(collider->attachedRigidbody(), rbA);
  EXPECT_EQ(rbA->attachedColliderCount(), 2);

  // Detached from the body: the arrow's collider stays where it is, static.
  arrow->SetParent(nullptr);
  Step(world);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  EXPECT_EQ(rbA->attachedColliderCount(), 1);
  Vec2 p = arrow->position();
  Step(world, 10);
  EXPECT_EQ(arrow->position(), p);
  EXPECT_EQ(world.physics().OverlapPoint(p), collider);

  // Re-parented under another body: it moves with it.
  eng::GameObject* b = Box(world, "b", {5, 5}, {1, 1}, RigidbodyType2D::Dynamic);
  arrow->SetParent(b, false);
  arrow->localPosition = {1.0f, 0};
  Step(world);
  EXPECT_EQ(collider->attachedRigidbody(), b->GetComponent<eng::Rigidbody2D>());
  Step(world, 10);
  EXPECT_LT(arrow->position().y, 4.9f);
  EXPECT_EQ(world.physics().OverlapPoint(arrow->position()), collider);

  // The body component destroyed, the object kept: static again.
  b->DestroyComponent(b->GetComponent<eng::Rigidbody2D>());
  world.Frame(0);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  EXPECT_EQ(b->GetComponent<eng::Collider2D>()->attachedRigidbody(), nullptr);
}

// A collider outlives its body: with the body destroyed and the object kept
// it stays where the body left it, as a static obstacle; a projectile that
// drops its body in its hit handler and hangs itself on the target moves on
// with the target's body.
TEST_F(PhysicsBodies, ColliderStaysAfterItsBodyIsDestroyed) {
  world.physics().SetGravity({0, -9.81f});
  eng::GameObject* plank = Box(world, "plank", {0, 2}, {4, 0.2f}, RigidbodyType2D::Dynamic);
  plank->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0);
  plank->GetComponent<eng::Rigidbody2D>()->SetVelocity({1, 0});
  Step(world, 5);
  plank->DestroyComponent(plank->GetComponent<eng::Rigidbody2D>());
  world.Frame(0);
  Vec2 left = plank->position();
  auto* plankCollider = plank->GetComponent<eng::Collider2D>();
  ASSERT_NE(plankCollider, nullptr);
  EXPECT_EQ(plankCollider->attachedRigidbody(), nullptr);
  eng::GameObject* crate = Box(world, "crate", {left.x, 4}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
  Step(world, 60);
  EXPECT_EQ(plank->position(), left) << "static now, where the body left it";
  EXPECT_NEAR(crate->position().y, 2.1f + 0.25f, 0.03f) << "the crate lands on it";
  EXPECT_EQ(world.physics().OverlapPoint(left), plankCollider);

  // The stuck arrow.
  std::vector<std::string> log;
  eng::GameObject* target = Box(world, "target", {10, 3}, {1, 1}, RigidbodyType2D::Dynamic);
  target->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0);
  eng::GameObject* arrow = Box(world, "arrow", {7, 3}, {0.6f, 0.1f}, RigidbodyType2D::Dynamic);
  auto* arrowBody = arrow->GetComponent<eng::Rigidbody2D>();
  arrowBody->SetGravityScale(0);
  arrowBody->SetVelocity({20, 0});
  arrow->AddComponent<Recorder>(log, "arrow")->onCollisionEnter = [&](const eng::Collision2D& c) {
    if (c.gameObject != target) return;
    arrow->DestroyComponent(arrow->GetComponent<eng::Rigidbody2D>());
    arrow->SetParent(target);
  };
  Step(world, 10);
  ASSERT_EQ(arrow->parent(), target);
  auto* arrowCollider = arrow->GetComponent<eng::Collider2D>();
  ASSERT_NE(arrowCollider, nullptr);
  EXPECT_EQ(arrowCollider->attachedRigidbody(), target->GetComponent<eng::Rigidbody2D>());
  Vec2 offset = arrow->position() - target->position();
  target->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, -2});
  Step(world, 20);
  EXPECT_LT(target->position().y, 2.5f);
  EXPECT_NEAR((arrow->position() - target->position() - offset).Length(), 0, 1e-3f) << "carried by the target";
  EXPECT_EQ(world.physics().OverlapPoint(arrow->position()), arrowCollider);
}

TEST_F(PhysicsBodies, SimulatedOffStopsMotionAndContacts) {
  eng::GameObject* o = Box(world, "box", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  auto* rb = o->GetComponent<eng::Rigidbody2D>();
  rb->SetVelocity({1, 0});
  rb->SetSimulated(false);
  Step(world, 5);
  EXPECT_EQ(o->position(), Vec2(0, 0));
  EXPECT_EQ(world.physics().OverlapPoint({0, 0}), nullptr);
  rb->SetSimulated(true);
  Step(world, 5);
  EXPECT_NEAR(o->position().x, 0.1f, 1e-4f);
}

// Under a flipped parent a body turns the way it is drawn: its collider
// covers the drawn arm at the start and after the body has turned.
TEST_F(PhysicsBodies, BodiesUnderAMirroredParentTurnAsDrawn) {
  for (Vec2 flip : {Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
    SCOPED_TRACE(testing::Message() << flip.x << "," << flip.y);
    eng::GameObject* parent = world.CreateObject("flipped");
    parent->localPosition = {3, 1};
    parent->localRotation = 20;
    parent->localScale = flip;
    eng::GameObject* arm = world.Build("arm", [](eng::GameObject& o) {
      o.localRotation = 30;
      o.AddComponent<eng::Rigidbody2D>(RigidbodyType2D::Kinematic);
      o.AddComponent<eng::BoxCollider2D>(Vec2{2, 0.2f}, Vec2{1, 0});
    }, parent);
    auto* box = arm->GetComponent<eng::BoxCollider2D>();
    float before = arm->rotation();
    arm->SetRotation(before);
    EXPECT_NEAR(arm->localRotation, 30, 1e-4f) << "SetRotation undoes rotation()";
    Step(world);
    EXPECT_TRUE(box->OverlapPoint(arm->TransformPoint({1.8f, 0})));
    arm->GetComponent<eng::Rigidbody2D>()->SetAngularVelocity(90);
    Step(world, 25);  // half a second: a quarter turn of the body
    EXPECT_NEAR(arm->rotation() - before, 45, 0.1f);
    EXPECT_TRUE(box->OverlapPoint(arm->TransformPoint({1.8f, 0})));
    EXPECT_FALSE(box->OverlapPoint(arm->TransformPoint({1.8f, 0.6f})));
    world.Destroy(parent);
    Step(world);
  }
}

}  // namespace
