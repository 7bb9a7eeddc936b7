#pragma once
// What a solid contact event tells each side. Pointers are valid during the
// handler only; keep a Ref to anything needed later.
#include <array>

#include "engine/core/math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
  Vec2 point;              ///< World position.
  Vec2 normal;             ///< Unit normal pointing from the other collider towards this one.
  float separation = 0;    ///< Negative when the shapes overlap.
};

struct Collision2D {
  Collider2D* collider = nullptr;        ///< The other collider.
  Collider2D* otherCollider = nullptr;   ///< This side's collider.
  Rigidbody2D* rigidbody = nullptr;      ///< The other collider's body; null for a collider without one.
  Rigidbody2D* otherRigidbody = nullptr; ///< This side's body.
  GameObject* gameObject = nullptr;      ///< The other collider's object (its tag and layer).
  /// The other body's linear velocity minus this one's. On enter it is taken
  /// when the contact began, before the step's solver (the approach speed).
  Vec2 relativeVelocity;
  bool enabled = true;                   ///< The contact takes part in the solve.
  int contactCount = 0;                  ///< 0..2; 0 on exit.
  std::array<ContactPoint2D, 2> contacts{};
  const ContactPoint2D& GetContact(int index) const { return contacts[index < 0 ? 0 : (index > 1 ? 1 : index)]; }
};

}  // namespace eng
