#pragma once
// Splits a simple polygon into convex pieces small enough for Box2D.
#include <vector>

#include "engine/core/math.h"

namespace eng {

/// Convex pieces, counter-clockwise, of at most `maxVertices` each, covering
/// the simple polygon `outline` (either winding). Repeated and collinear
/// points are dropped first. Returns nothing for fewer than 3 usable points
/// or no area; a self-intersecting outline gives the pieces that could be cut.
std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& outline, int maxVertices = 8);

/// Twice the signed area (positive when counter-clockwise).
float SignedArea2(const std::vector<Vec2>& polygon);

}  // namespace eng
