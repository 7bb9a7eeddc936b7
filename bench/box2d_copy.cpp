/*
 * Rebuilds a Box2D world by reading its bodies, fixtures and joints through their getters and
 * creating a twin of each from a definition. Bodies go first, since a joint definition needs the
 * new world's bodies; a map from source body to copy links the two passes. Creation follows the
 * source's order, because Box2D's lists depend on it. Contacts and accumulated solver impulses are
 * not carried over, so the copy's first step starts without them.
 */
#include "bench/box2d_copy.h"

#include <unordered_map>
#include <vector>

namespace bench {

namespace {

b2Body* CopyBody(b2World& to, const b2Body& from) {
  b2BodyDef def;
  def.type = from.GetType();
  def.position = from.GetPosition();
  def.angle = from.GetAngle();
  def.linearVelocity = from.GetLinearVelocity();
  def.angularVelocity = from.GetAngularVelocity();
  def.linearDamping = from.GetLinearDamping();
  def.angularDamping = from.GetAngularDamping();
  def.allowSleep = from.IsSleepingAllowed();
  def.awake = from.IsAwake();
  def.fixedRotation = from.IsFixedRotation();
  def.bullet = from.IsBullet();
  def.enabled = from.IsEnabled();
  def.gravityScale = from.GetGravityScale();
  b2Body* body = to.CreateBody(&def);
  std::vector<const b2Fixture*> fixtures;  // newest first, like the bodies
  // Inserting at the front turns the list F3, F2, F1 into F1, F2, F3; CreateFixture prepends, so
  // the new body's list reads F3, F2, F1 again.
  for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) fixtures.insert(fixtures.begin(), f);
  for (const b2Fixture* f : fixtures) {
    b2FixtureDef fd;
    // CreateFixture clones the shape, so the source keeps its own.
    fd.shape = f->GetShape();
    fd.density = f->GetDensity();
    fd.friction = f->GetFriction();
    fd.restitution = f->GetRestitution();
    fd.restitutionThreshold = f->GetRestitutionThreshold();
    fd.isSensor = f->IsSensor();
    fd.filter = f->GetFilterData();
    body->CreateFixture(&fd);
  }
  // Must follow the fixtures: creating one with a density above zero recomputes the mass from the
  // shapes and would overwrite these values.
  if (from.GetType() == b2_dynamicBody) {
    b2MassData md;
    from.GetMassData(&md);  // masses set directly, not from the shapes
    body->SetMassData(&md);
  }
  return body;
}

template <class Def>
void CopyCommon(Def& def, const b2Joint& j, b2Body* a, b2Body* b) {
  def.bodyA = a;
  def.bodyB = b;
  def.collideConnected = j.GetCollideConnected();
}

// Returns false and creates nothing for a kind without a case. Anchors and reference angle are
// read from the joint rather than worked out with Initialize, which would take the present pose as
// the zero angle: a hinge now bent by 0.3 rad would have its limits shifted by 0.3.
bool CopyJoint(b2World& to, b2Joint& from, b2Body* a, b2Body* b) {
  switch (from.GetType()) {
    case e_revoluteJoint: {
      auto& j = static_cast<b2RevoluteJoint&>(from);
      b2RevoluteJointDef def;
      CopyCommon(def, j, a, b);
      def.localAnchorA = j.GetLocalAnchorA();
      def.localAnchorB = j.GetLocalAnchorB();
      def.referenceAngle = j.GetReferenceAngle();
      def.enableLimit = j.IsLimitEnabled();
      def.lowerAngle = j.GetLowerLimit();
      def.upperAngle = j.GetUpperLimit();
      def.enableMotor = j.IsMotorEnabled();
      def.motorSpeed = j.GetMotorSpeed();
      def.maxMotorTorque = j.GetMaxMotorTorque();
      to.CreateJoint(&def);
      return true;
    }
    case e_weldJoint: {
      auto& j = static_cast<b2WeldJoint&>(from);
      b2WeldJointDef def;
      CopyCommon(def, j, a, b);
      def.localAnchorA = j.GetLocalAnchorA();
      def.localAnchorB = j.GetLocalAnchorB();
      def.referenceAngle = j.GetReferenceAngle();
      def.stiffness = j.GetStiffness();
      def.damping = j.GetDamping();
      to.CreateJoint(&def);
      return true;
    }
    case e_wheelJoint: {
      auto& j = static_cast<b2WheelJoint&>(from);
      b2WheelJointDef def;
      CopyCommon(def, j, a, b);
      def.localAnchorA = j.GetLocalAnchorA();
      def.localAnchorB = j.GetLocalAnchorB();
      def.localAxisA = j.GetLocalAxisA();
      def.enableLimit = j.IsLimitEnabled();
      def.lowerTranslation = j.GetLowerLimit();
      def.upperTranslation = j.GetUpperLimit();
      def.enableMotor = j.IsMotorEnabled();
      def.motorSpeed = j.GetMotorSpeed();
      def.maxMotorTorque = j.GetMaxMotorTorque();
      def.stiffness = j.GetStiffness();
      def.damping = j.GetDamping();
      to.CreateJoint(&def);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

Box2DCopy CopyBox2DWorld(const b2World& source) {
  Box2DCopy copy;
  copy.world = std::make_unique<b2World>(source.GetGravity());
  std::unordered_map<const b2Body*, b2Body*> bodies;
  // Box2D lists the newest first; copy oldest first so the order matches.
  std::vector<const b2Body*> order;
  for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext()) order.push_back(b);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    bodies[*it] = CopyBody(*copy.world, **it);
    ++copy.bodies;
    for (const b2Fixture* f = (*it)->GetFixtureList(); f; f = f->GetNext()) ++copy.fixtures;
  }
  std::vector<b2Joint*> joints;
  // The cast is needed because b2Joint's body getters are not const; the joints are only read.
  for (b2Joint* j = const_cast<b2World&>(source).GetJointList(); j; j = j->GetNext()) joints.push_back(j);
  for (auto it = joints.rbegin(); it != joints.rend(); ++it) {
    b2Joint& j = **it;
    // Both bodies were mapped above. A and B must keep their roles, as the joint angle is measured
    // from A to B.
    if (CopyJoint(*copy.world, j, bodies.at(j.GetBodyA()), bodies.at(j.GetBodyB())))
      ++copy.joints;
    else
      ++copy.skippedJoints;
  }
  return copy;
}

}  // namespace bench
