/*
 * Sets the body type once at start, by whether the custom level is being played; an item without a
 * body is left alone.
 */
#include "game/play/hazards/traps/tnt_control.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "game/state/bad_logic.h"

void TNTControl::OnStart() {
  auto* body = gameObject().GetComponent<eng::Rigidbody2D>();
  if (!body) return;
  rigidbody2Ds.push_back(body);
  if (BadLogic::isPlayCustomize) {
    body->SetBodyType(eng::RigidbodyType2D::Dynamic);
  } else {
    body->SetBodyType(eng::RigidbodyType2D::Kinematic);
    // A kinematic body normally makes no contacts with static or other kinematic ones; this turns
    // them on.
    body->SetUseFullKinematicContacts(true);
  }
}
