#pragma once
// Outlines of the UI shapes as convex polygons in screen pixels, and the
// clipping that fill amounts and scroll viewports need.
#include <vector>

#include "engine/core/math.h"

namespace eng {

std::vector<Vec2> RectPolygon(const Rect& r);
/// Corners rounded by `radius` (limited to half the shorter side).
std::vector<Vec2> RoundedRectPolygon(const Rect& r, float radius);
/// The ellipse inscribed in `r`.
std::vector<Vec2> EllipsePolygon(const Rect& r);

/// Keeps the part of a convex polygon with `axis` coordinate >= limit
/// (keepAbove) or <= limit (!keepAbove); axis 0 is x, 1 is y.
std::vector<Vec2> ClipConvex(const std::vector<Vec2>& polygon, int axis, float limit, bool keepAbove);

}  // namespace eng
