#pragma once
// A wheel: put on the chassis, with the wheel as the connected body. The
// wheel turns freely about the anchor and springs along the suspension axis;
// a motor drives it against the chassis.
#include "engine/physics/joint2d.h"
#include "engine/physics/joint_types.h"

namespace eng {

class WheelJoint2D : public Joint2D {
 public:
  JointSuspension2D suspension() const { return suspension_; }
  /// The axis angle takes effect when the joint is next made; frequency and
  /// damping at once.
  void SetSuspension(JointSuspension2D suspension);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  /// Motor speed in degrees/s: positive turns the wheel counter-clockwise
  /// relative to the chassis.
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);

  /// Wheel speed relative to the chassis, degrees per second.
  float jointSpeed() const;
  /// Spring travel along the axis from the anchor (m).
  float jointTranslation() const;

 protected:
  b2Joint* CreateJoint(const Bodies& bodies) override;
  void BeforeStep() override;

 private:
  void ApplySpring();
  JointSuspension2D suspension_;
  bool useMotor_ = false;
  JointMotor2D motor_;
  float springMassA_ = -1, springMassB_ = -1;  // masses the spring was tuned for
};

}  // namespace eng
