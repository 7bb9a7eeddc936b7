/*
 * Keeps the hinge's settings in fields, in degrees, and copies them to the Box2D joint in radians.
 * Setters update a live joint in place, and CreateJoint applies all the fields, so settings made
 * before the joint exists or kept across a rebuild still take effect.
 */
#include "engine/physics/hinge_joint2d.h"

#include <utility>

#include "engine/physics/box2d_convert.h"

namespace eng {

namespace {
// The unchecked cast holds because joint_ is set from CreateJoint, which makes a revolute joint
// here.
b2RevoluteJoint* AsRevolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

void HingeJoint2D::SetUseLimits(bool on) {
  useLimits_ = on;
  if (joint_) AsRevolute(joint_)->EnableLimit(on);
}

void HingeJoint2D::SetLimits(float lower, float upper) {
  if (lower > upper) std::swap(lower, upper);  // Box2D asserts lower <= upper
  limits_ = {lower, upper};
  if (joint_) AsRevolute(joint_)->SetLimits(lower * kDegToRad, upper * kDegToRad);
}

void HingeJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  if (joint_) AsRevolute(joint_)->EnableMotor(on);
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
  motor_ = motor;
  if (!joint_) return;
  AsRevolute(joint_)->SetMotorSpeed(motor.motorSpeed * kDegToRad);
  AsRevolute(joint_)->SetMaxMotorTorque(motor.maxMotorTorque);
}

float HingeJoint2D::jointAngle() const { return joint_ ? AsRevolute(joint_)->GetJointAngle() * kRadToDeg : 0; }

float HingeJoint2D::jointSpeed() const { return joint_ ? AsRevolute(joint_)->GetJointSpeed() * kRadToDeg : 0; }

b2Joint* HingeJoint2D::CreateJoint(const Bodies& b) {
  b2RevoluteJointDef def;
  // referenceAngle_ is retaken only for a new connection, so a rebuild with the same body keeps
  // the angle that counts as 0.
  FillAnchoredDef(def, b, referenceAngle_);
  def.enableLimit = useLimits_;
  def.lowerAngle = limits_.min * kDegToRad;
  def.upperAngle = limits_.max * kDegToRad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDegToRad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  return MakeJoint(def);
}

}  // namespace eng
