#pragma once
// A hinge (revolute joint): the two bodies share the anchor point and turn
// freely about it, within limits and driven by a motor if asked.
//
// The joint angle is this object's body angle minus the connected body's,
// minus their difference when the joint was first made: counter-clockwise
// positive, in degrees, not wrapped.
#include <optional>

#include "engine/physics/joint2d.h"
#include "engine/physics/joint_types.h"

namespace eng {

class HingeJoint2D : public Joint2D {
 public:
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  JointAngleLimits2D limits() const { return limits_; }
  /// Lower and upper joint angle in degrees; a reversed pair is swapped.
  void SetLimits(float lower, float upper);
  void SetLimits(JointAngleLimits2D limits) { SetLimits(limits.min, limits.max); }
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);

  /// Degrees (0 while the joint does not exist).
  float jointAngle() const;
  /// Degrees per second.
  float jointSpeed() const;
  /// Degrees: the connected-to-own angle difference the joint keeps as 0.
  float referenceAngle() const { return referenceAngle_.value_or(0) * kRadToDeg; }

 protected:
  b2Joint* CreateJoint(const Bodies& bodies) override;

 private:
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  bool useMotor_ = false;
  JointMotor2D motor_;
  std::optional<float> referenceAngle_;  // radians
};

}  // namespace eng
