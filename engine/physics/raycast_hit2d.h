#pragma once
// The result of a ray or line query.
#include "engine/core/math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;    ///< Null when nothing was hit.
  Rigidbody2D* rigidbody = nullptr;  ///< The hit collider's body, if it has one.
  Vec2 point;                        ///< World point of the hit (the start point when it starts inside).
  Vec2 normal;                       ///< Surface normal; minus the direction when the ray starts inside.
  float distance = 0;                ///< From the start point.
  float fraction = 0;                ///< Of the ray's length (an unbounded ray is 1e5 long).
  explicit operator bool() const { return collider != nullptr; }
};

/// Whether a query reports triggers (the default) or looks through them, as
/// a moving point does that only solid colliders stop.
enum class QueryTriggers { Hit, Ignore };

}  // namespace eng
