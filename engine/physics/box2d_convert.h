#pragma once
// Conversions between the engine's value types and Box2D's. Only the physics
// sources include this; public headers stay free of Box2D.
#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace eng {

class Collider2D;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// The collider a fixture belongs to (its user data; Box2D's getter is not const).
inline Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace eng
