#include "game/play/ragdoll/collision_control.h"

#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint2d.h"
#include "game/play/ragdoll/file_setup.h"
#include "game/play/ragdoll/player_movement.h"

void CollisionControl::OnCreate() {
  hingeJoint2D = gameObject().GetComponent<eng::HingeJoint2D>();
  movement = gameObject().GetComponentInParent<PlayerMovement>();
  SETUP = gameObject().GetComponentInParent<FileSetup>();
  if (auto* m = movement.Get()) withVehicles = m->withVehicles;
  // The spine bends further forward than its limits say, more towards the chest.
  const std::string& n = gameObject().name;
  if (n == "spine") angleNormal.max += 15;
  else if (n == "spine (1)") angleNormal.max += 20;
  else if (n == "spine (2)") angleNormal.max += 30;
  if (withVehicles) {
    float a = hingeJoint2D ? hingeJoint2D->jointAngle() : 0;
    angleIdleWithVehicle = {a - 10, a + 10};
    SetLimitStartWithVehicles();
  } else {
    _setAngleNormal();
  }
}

void CollisionControl::OnUpdate() {
  if (auto* h = hingeJoint2D.Get()) totalTemp = h->GetReactionForce().Length();
}

void CollisionControl::ApplyLimits(LimitPair pair) {
  angleLimit = pair;
  if (auto* h = hingeJoint2D.Get()) h->SetLimits(pair.min, pair.max);
}

void CollisionControl::_setAngleNormal() { ApplyLimits(angleNormal); }
void CollisionControl::_setAngleOnJump() { ApplyLimits(angleOnJump); }
void CollisionControl::SetLimitStartWithVehicles() { ApplyLimits(angleIdleWithVehicle); }
