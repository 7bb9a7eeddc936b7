/*
 * Runs a Box2D wheel joint from settings kept in fields, which go into the definition when the
 * joint is made and straight to a live joint when changed. The spring is set apart from the
 * definition, by ApplySpring, and again from BeforeStep when a body's mass is no longer the one it
 * was tuned for.
 */
#include "engine/physics/wheel_joint2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/box2d_convert.h"

namespace eng {

namespace {
b2WheelJoint* AsWheel(b2Joint* j) { return static_cast<b2WheelJoint*>(j); }
}  // namespace

void WheelJoint2D::SetSuspension(JointSuspension2D suspension) {
  suspension_ = suspension;
  // No body has a mass of -1, so the spring counts as out of date until ApplySpring records real
  // masses.
  springMassA_ = springMassB_ = -1;
  if (joint_) ApplySpring();
}

void WheelJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  if (joint_) AsWheel(joint_)->EnableMotor(on);
}

void WheelJoint2D::SetMotor(JointMotor2D motor) {
  motor_ = motor;
  if (!joint_) return;
  AsWheel(joint_)->SetMotorSpeed(motor.motorSpeed * kDegToRad);
  AsWheel(joint_)->SetMaxMotorTorque(motor.maxMotorTorque);
}

float WheelJoint2D::jointSpeed() const { return joint_ ? AsWheel(joint_)->GetJointAngularSpeed() * kRadToDeg : 0; }

float WheelJoint2D::jointTranslation() const { return joint_ ? AsWheel(joint_)->GetJointTranslation() : 0; }

void WheelJoint2D::ApplySpring() {
  // Box2D's spring is a stiffness and damping that depend on the masses; a
  // vehicle made kinematic and later dynamic changes them, so re-tune then.
  b2Body* a = joint_->GetBodyA();
  b2Body* b = joint_->GetBodyB();
  springMassA_ = a->GetMass();
  springMassB_ = b->GetMass();
  float stiffness = 0, damping = 0;
  if (suspension_.frequency > 0)
    b2LinearStiffness(stiffness, damping, suspension_.frequency, suspension_.dampingRatio, a, b);
  AsWheel(joint_)->SetStiffness(stiffness);
  AsWheel(joint_)->SetDamping(damping);
}

void WheelJoint2D::BeforeStep() {
  if (joint_->GetBodyA()->GetMass() != springMassA_ || joint_->GetBodyB()->GetMass() != springMassB_) ApplySpring();
}

b2Joint* WheelJoint2D::CreateJoint(const Bodies& b) {
  // Body A is the chassis (this object), B the wheel.
  Vec2 axisWorld = gameObject().TransformDirection(Vec2{1, 0}.Rotated(suspension_.angle)).Normalized();
  // Box2D needs a real axis, so a direction that collapsed to zero is replaced by world up.
  if (axisWorld == Vec2{}) axisWorld = {0, 1};
  b2WheelJointDef def;
  def.bodyA = b.own;
  def.bodyB = b.connected;
  def.localAnchorA = ToB2(b.ownAnchor);
  def.localAnchorB = ToB2(b.connectedAnchor);
  // Turns the world axis into the chassis frame; ownAngle is in radians, Rotated takes degrees.
  // With the chassis at 90 degrees, (0, 1) becomes (1, 0).
  def.localAxisA = ToB2(axisWorld.Rotated(-b.ownAngle * kRadToDeg));
  def.collideConnected = enableCollision();
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDegToRad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  b2Joint* j = MakeJoint(def);
  // Stored before ApplySpring, which works on joint_.
  joint_ = j;
  ApplySpring();
  return j;
}

}  // namespace eng
