#pragma once
// Turns a polyline of a width into filled pieces: one quad per segment and a
// join at every inner corner (mitred, or round where a mitre would spike).
// Every piece is wound the same way so that a coverage rasteriser merges
// overlaps instead of cancelling them.
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace eng {

/// Appends a regular polygon approximating a circle, fine enough that its
/// facets stay under a quarter pixel off the true edge.
void AppendCirclePolygon(Vec2 center, float radius, std::vector<Vec2>& out);

/// Builds the pieces of a stroked polyline. Ends are butt-capped; `closed`
/// joins the last point back to the first.
std::vector<std::vector<Vec2>> BuildStroke(std::span<const Vec2> points, float width, bool closed);

}  // namespace eng
