/*
 * Normalises the offset from this object to posEnd; a missing or practically coincident posEnd
 * leaves Direction zero, which avoids dividing by zero.
 */
#include "game/play/direction_add_force.h"

#include "engine/core/game_object.h"

void DirectionAddForce::OnCreate() {
  Direction = {};
  if (auto* end = posEnd.Get()) {
    eng::Vec2 d = end->position() - gameObject().position();
    float len = d.Length();
    if (len > 1e-5f) Direction = d / len;
  }
}
