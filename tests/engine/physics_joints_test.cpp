// Joints: hinge limits and angle in degrees, reaction force after an impact
// (readable in the contact handler), breaking with handles reading empty,
// and rebuilding when the connected body changes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/weld_joint2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "tests/engine/physics_scene.h"

namespace {

using namespace physics_test;
using eng::RigidbodyType2D;
using eng::Vec2;

struct PhysicsJoints : ::testing::Test {
  eng::World world;
};

TEST_F(PhysicsJoints, HingeLimitsAndAngleInDegrees) {
  world.physics().SetGravity({0, 0});
  eng::GameObject* base = Box(world, "base", {0, 0}, {1, 1}, RigidbodyType2D::Static);
  eng::GameObject* arm = Box(world, "arm", {1, 0}, {1, 0.2f}, RigidbodyType2D::Dynamic);
  auto* hinge = arm->AddComponent<eng::HingeJoint2D>();
  hinge->SetConnectedBody(base->GetComponent<eng::Rigidbody2D>());
  hinge->SetAnchor({-0.5f, 0});  // the arm's left end, on the base's edge
  hinge->SetLimits(45, -30);     // reversed: swapped
  hinge->SetUseLimits(true);
  EXPECT_EQ(hinge->limits().min, -30);
  EXPECT_EQ(hinge->limits().max, 45);
  EXPECT_NEAR(hinge->jointAngle(), 0, 1e-4f);

  auto* rb = arm->GetComponent<eng::Rigidbody2D>();
  struct Case {
    float torque, expectedAngle;
  };
  for (Case c : {Case{5, 45}, Case{-5, -30}}) {
    for (int i = 0; i < 100; ++i) {
      rb->AddTorque(c.torque);
      Step(world);
    }
    EXPECT_NEAR(hinge->jointAngle(), c.expectedAngle, 1.0f);
    EXPECT_NEAR(arm->rotation(), c.expectedAngle, 1.0f) << "counter-clockwise positive";
  }
  // Limits changed at runtime take effect on the live joint.
  hinge->SetLimits(-10, 10);
  for (int i = 0; i < 50; ++i) {
    rb->AddTorque(-5);
    Step(world);
  }
  EXPECT_NEAR(hinge->jointAngle(), -10, 2.5f);  // Box2D lets a limit give by up to 2°
}

// Limits given before the joint exists (in a builder, as templates do, or
// before the connected body is set) hold from the first step, measured from
// the pose the joint is made in.
TEST_F(PhysicsJoints, LimitsSetBeforeTheJointExists) {
  struct Case {
    const char* name;
    float madeAt;  // the arm's turn about the hinge when the joint is made
    bool inBuilder;
  };
  for (Case c : {Case{"in the builder", 0, true}, Case{"before the connected body", 0, false},
                 Case{"made in a turned pose", 30, true}}) {
    SCOPED_TRACE(c.name);
    eng::World w;
    w.physics().SetGravity({0, 0});
    eng::HingeJoint2D* hinge = nullptr;
    eng::GameObject* arm = nullptr;
    auto build = [&](eng::GameObject& rig) {
      // As a template builds a part: the hooks, and so the joint, come after the builder.
      eng::GameObject* base = w.CreateObject("base", &rig);
      base->AddComponent<eng::Rigidbody2D>(RigidbodyType2D::Static);
      base->AddComponent<eng::BoxCollider2D>(Vec2{1, 1});
      arm = w.CreateObject("arm", &rig);
      arm->localPosition = Vec2{0.5f, 0} + Vec2{0.5f, 0}.Rotated(c.madeAt);
      arm->localRotation = c.madeAt;
      arm->AddComponent<eng::Rigidbody2D>();
      arm->AddComponent<eng::BoxCollider2D>(Vec2{1, 0.2f});
      hinge = arm->AddComponent<eng::HingeJoint2D>();
      hinge->SetAnchor({-0.5f, 0});
      hinge->SetUseLimits(true);
      hinge->SetLimits(-10, 20);
      if (c.inBuilder) hinge->SetConnectedBody(base->GetComponent<eng::Rigidbody2D>());
    };
    eng::GameObject* rig = w.Build("rig", build);
    if (!c.inBuilder) hinge->SetConnectedBody(rig->children()[0]->GetComponent<eng::Rigidbody2D>());
    ASSERT_TRUE(hinge->IsConnected());
    auto* rb = arm->GetComponent<eng::Rigidbody2D>();
    for (float torque : {5.0f, -5.0f}) {
      for (int i = 0; i < 100; ++i) {
        rb->AddTorque(torque);
        Step(w);
      }
      float limit = torque > 0 ? 20 : -10;
      EXPECT_NEAR(hinge->jointAngle(), limit, 1.0f);
      EXPECT_NEAR(arm->rotation(), c.madeAt + limit, 1.0f);
    }
  }
}

// A joint whose connected body (or its own) goes loses its Box2D joint with
// it: it reads as not connected with no force, the freed part falls, and
// later steps (which test break forces) do not touch the gone joint.
TEST_F(PhysicsJoints, JointOfADestroyedBody) {
  struct Case {
    const char* name;
    bool holderGoes;  // else the arm's own body goes
    bool wholeObject;
  };
  for (Case c : {Case{"connected object destroyed", true, true}, Case{"connected body removed", true, false},
                 Case{"own body removed", false, false}}) {
    SCOPED_TRACE(c.name);
    eng::World w;
    eng::GameObject* holder = Box(w, "holder", {0, 5}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
    eng::GameObject* arm = Box(w, "arm", {0, 4}, {0.2f, 1}, RigidbodyType2D::Dynamic);
    auto* hinge = arm->AddComponent<eng::HingeJoint2D>();
    hinge->SetAnchor({0, 0.5f});
    hinge->SetConnectedBody(holder->GetComponent<eng::Rigidbody2D>());
    hinge->SetBreakForce(1e6f);
    Step(w, 10);
    ASSERT_GT(hinge->GetReactionForce().Length(), 1) << "holds the arm up";
    eng::GameObject* gone = c.holderGoes ? holder : arm;
    if (c.wholeObject) w.Destroy(gone);
    else gone->DestroyComponent(gone->GetComponent<eng::Rigidbody2D>());
    w.Frame(0);
    EXPECT_FALSE(hinge->IsConnected());
    EXPECT_EQ(hinge->GetReactionForce(), Vec2{});
    float y = arm->position().y;
    Step(w, 25);
    if (c.holderGoes) EXPECT_LT(arm->position().y, y - 1) << "falls free";
    else EXPECT_EQ(arm->position().y, y) << "a static collider now";
    EXPECT_EQ(arm->GetComponent<eng::HingeJoint2D>(), hinge) << "the component stays";
  }
}

// A two-part body dropped on the ground: the hinge between the parts carries
// the impact, readable in the hitting part's enter handler; a harder impact
// reads higher.
TEST_F(PhysicsJoints, ReactionForceAfterImpact) {
  auto impactForce = [](float height) {
    eng::World w;
    StaticBox(w, "ground", {0, -0.5f}, {20, 1});
    eng::GameObject* torso = Box(w, "torso", {0, height + 1.0f}, {0.4f, 1}, RigidbodyType2D::Dynamic);
    eng::GameObject* leg = Box(w, "leg", {0, height + 0.25f}, {0.3f, 0.5f}, RigidbodyType2D::Dynamic);
    auto* hinge = leg->AddComponent<eng::HingeJoint2D>();
    hinge->SetConnectedBody(torso->GetComponent<eng::Rigidbody2D>());
    hinge->SetAnchor({0, 0.25f});
    hinge->SetUseLimits(true);
    hinge->SetLimits(-5, 5);
    std::vector<std::string> log;
    float atImpact = -1;
    leg->AddComponent<Recorder>(log, "leg")->onCollisionEnter = [&](const eng::Collision2D& c) {
      if (c.gameObject->name == "ground" && atImpact < 0) atImpact = hinge->GetReactionForce().Length();
    };
    float resting = 0;
    for (int i = 0; i < 200; ++i) Step(w);
    resting = hinge->GetReactionForce().Length();
    return std::pair{atImpact, resting};
  };
  auto [low, restLow] = impactForce(0.5f);
  auto [high, restHigh] = impactForce(3.0f);
  ASSERT_GT(low, 0) << "the handler ran after the step, with the impact solved";
  EXPECT_GT(high, low * 1.5f);
  // At rest the hinge holds the torso's weight (0.4 kg × 9.81).
  EXPECT_NEAR(restLow, 0.4f * 9.81f, 0.4f);
  EXPECT_GT(low, restLow * 2);
  EXPECT_NEAR(restHigh, restLow, 0.2f);
}

TEST_F(PhysicsJoints, BreakForceDestroysJointAndRefReadsEmpty) {
  world.physics().SetGravity({0, -9.81f});
  eng::GameObject* crate = Box(world, "crate", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  auto* rb = crate->GetComponent<eng::Rigidbody2D>();
  rb->SetMass(1);
  auto* weld = crate->AddComponent<eng::WeldJoint2D>();  // to the world
  weld->SetBreakForce(50);
  eng::Ref<eng::WeldJoint2D> ref(weld);
  eng::Ref<eng::Joint2D> asJoint = ref;
  Step(world, 20);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(weld->IsConnected());
  EXPECT_NEAR(weld->GetReactionForce().Length(), 9.81f, 0.1f);
  EXPECT_NEAR(crate->position().y, 0, 1e-3f);

  rb->AddForce({0, 200});
  world.physics().Step(kStep);  // the step alone, without the frame's end
  EXPECT_FALSE(ref) << "reads empty right after the breaking step";
  EXPECT_FALSE(asJoint);
  EXPECT_FALSE(weld->IsConnected());
  EXPECT_EQ(crate->GetComponent<eng::WeldJoint2D>(), weld) << "the component goes at the end of the frame";
  world.Frame(0);
  EXPECT_EQ(crate->GetComponent<eng::WeldJoint2D>(), nullptr);
  Step(world, 10);
  EXPECT_LT(crate->position().y, -0.1f) << "free now";
}

// Joints whose connected body goes lose their Box2D joint without a crash;
// giving a new connected body remakes it with the same local anchors.
TEST_F(PhysicsJoints, ConnectedBodyGoneAndReplaced) {
  world.physics().SetGravity({0, 0});
  eng::GameObject* seat = Box(world, "seat", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  eng::GameObject* cart = Box(world, "cart", {0, -2}, {2, 1}, RigidbodyType2D::Dynamic);
  eng::GameObject* arm = Box(world, "arm", {1, 0}, {0.5f, 0.2f}, RigidbodyType2D::Dynamic);
  auto* hinge = arm->AddComponent<eng::HingeJoint2D>();
  hinge->SetConnectedBody(seat->GetComponent<eng::Rigidbody2D>());
  EXPECT_TRUE(hinge->IsConnected());
  EXPECT_NEAR(hinge->connectedAnchor().x, 1, 1e-5f) << "found from the anchor's world point";

  world.Destroy(seat);
  world.Frame(0);
  EXPECT_FALSE(hinge->IsConnected());
  eng::Ref<eng::HingeJoint2D> ref(hinge);
  EXPECT_TRUE(ref) << "the component stays";
  Step(world, 2);

  hinge->SetConnectedBody(cart->GetComponent<eng::Rigidbody2D>());
  EXPECT_TRUE(hinge->IsConnected());
  auto* cartRb = cart->GetComponent<eng::Rigidbody2D>();
  cartRb->SetVelocity({3, 0});
  Step(world, 20);
  // Pulled along by the cart through the joint.
  EXPECT_GT(arm->GetComponent<eng::Rigidbody2D>()->velocity().x, 0.5f);
}

// Wheel joints: motor in degrees per second, spring tuned again when the
// chassis turns dynamic.
TEST_F(PhysicsJoints, WheelMotorDrivesWheel) {
  world.physics().SetGravity({0, 0});
  eng::GameObject* car = Box(world, "car", {0, 0}, {2, 0.5f}, RigidbodyType2D::Kinematic);
  eng::GameObject* wheel = world.Build("wheel", [](eng::GameObject& g) {
    g.localPosition = {0.8f, -0.5f};
    g.AddComponent<eng::Rigidbody2D>();
    g.AddComponent<eng::CircleCollider2D>(0.3f);
  });
  auto* joint = car->AddComponent<eng::WheelJoint2D>();
  joint->SetConnectedBody(wheel->GetComponent<eng::Rigidbody2D>());
  joint->SetAnchor({0.8f, -0.5f});
  joint->SetMotor({180, 1000});
  joint->SetUseMotor(true);
  car->GetComponent<eng::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
  Step(world, 50);
  EXPECT_NEAR(joint->jointSpeed(), 180, 2);
  EXPECT_NEAR(joint->jointTranslation(), 0, 0.05f);
}

}  // namespace
