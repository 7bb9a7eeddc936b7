#pragma once
// One body part of a ragdoll: sets its hinge limits for the ragdoll's phase
// (normal, flight, a rider at rest) and turns contact forces into damage.
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class HingeJoint2D;
}
class PlayerMovement;
class FileSetup;

class CollisionControl : public eng::Component {
 public:
  struct LimitPair {
    float min = 0, max = 0;
  };

  // Configuration (set by the template).
  float maxForce = 3000;
  LimitPair angleNormal, angleOnJump, angleIdleWithVehicle;
  bool HidenBody = false;
  bool isIntro = false;

  // State.
  eng::Ref<eng::HingeJoint2D> hingeJoint2D;
  eng::Ref<PlayerMovement> movement;
  eng::Ref<FileSetup> SETUP;
  LimitPair angleLimit;
  bool withVehicles = false;
  float totalTemp = 0;
  bool showbone = false;
  bool blockdame = false;
  bool isShowbomeAll = false;

  void _setAngleNormal();
  void _setAngleOnJump();
  void SetLimitStartWithVehicles();
  void showBoneAll() {}
  void _switchColor() {}

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ApplyLimits(LimitPair pair);
};
