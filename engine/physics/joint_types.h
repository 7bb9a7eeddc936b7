#pragma once
// Settings shared by the joints. Angles in degrees, speeds in degrees/s.

namespace eng {

/// Range of a hinge's angle, in degrees.
struct JointAngleLimits2D {
  float min = 0;
  float max = 0;
};

struct JointMotor2D {
  float motorSpeed = 0;          ///< Degrees per second, counter-clockwise positive.
  float maxMotorTorque = 10000;  ///< N·m.
};

/// A wheel's spring along its axis.
struct JointSuspension2D {
  float dampingRatio = 0.7f;  ///< 0 bounces forever, 1 is critically damped.
  float frequency = 2;        ///< Hz; 0 makes the axis rigid.
  float angle = 90;           ///< Axis direction in the chassis object's local space (90: its up).
};

}  // namespace eng
