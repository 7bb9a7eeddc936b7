#include "engine/physics/weld_joint2d.h"

#include "engine/physics/box2d_convert.h"

namespace eng {

b2Joint* WeldJoint2D::CreateJoint(const Bodies& b) {
  if (b.newConnection || !referenceAngle_) referenceAngle_ = b.ownAngle - b.connectedAngle;
  b2WeldJointDef def;
  def.bodyA = b.connected;
  def.bodyB = b.own;
  def.localAnchorA = ToB2(b.connectedAnchor);
  def.localAnchorB = ToB2(b.ownAnchor);
  def.referenceAngle = *referenceAngle_;
  def.collideConnected = enableCollision();
  return MakeJoint(def);  // stiffness 0: rigid
}

}  // namespace eng
