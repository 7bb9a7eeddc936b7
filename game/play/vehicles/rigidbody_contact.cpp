/*
 * Sets the arm joints' break force once, at creation; empty references are skipped.
 */
#include "game/play/vehicles/rigidbody_contact.h"

#include "engine/physics/joint2d.h"

void RigidbodyContact::OnCreate() {
  for (auto& j : fixedJoint2DARM)
    if (auto* joint = j.Get()) joint->SetBreakForce(breakForceARM);
}
