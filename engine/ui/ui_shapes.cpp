/*
 * Builds outlines as point lists that close implicitly from last point to first. Rounded corners
 * and ellipses both come from AddArc, which picks its point count by size. ClipConvex takes such a
 * list and returns another, so cuts along several edges can be chained.
 */
#include "engine/ui/ui_shapes.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

float Coord(Vec2 p, int axis) { return axis == 0 ? p.x : p.y; }

// Enough segments that an arc looks round at its size, without flooding the list.
int SegmentsFor(float radius, float sweepRadians) {
  // A quarter turn at radius 20 gives 11.2, so 12 segments; a full turn at radius 100 gives 100,
  // held to 64.
  int n = int(std::ceil(std::sqrt(std::max(radius, 1.0f)) * 2.5f * sweepRadians / (2 * kPi) * 4));
  return std::clamp(n, 2, 64);
}

void AddArc(std::vector<Vec2>& out, Vec2 center, Vec2 radii, float fromRadians, float toRadians) {
  int n = SegmentsFor(std::max(radii.x, radii.y), std::fabs(toRadians - fromRadians));
  // Both ends are included, so n segments add n + 1 points.
  for (int i = 0; i <= n; ++i) {
    float a = Lerp(fromRadians, toRadians, float(i) / float(n));
    out.push_back({center.x + std::cos(a) * radii.x, center.y + std::sin(a) * radii.y});
  }
}

}  // namespace

std::vector<Vec2> RectPolygon(const Rect& r) { return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}; }

std::vector<Vec2> RoundedRectPolygon(const Rect& r, float radius) {
  // A radius of 30 on a 100 by 40 rectangle becomes 20, making the short sides half circles.
  radius = std::min({radius, r.Width() * 0.5f, r.Height() * 0.5f});
  if (radius <= 0) return RectPolygon(r);
  std::vector<Vec2> out;
  Vec2 radii{radius, radius};
  // Screen space, y down: angles run clockwise on screen from +x.
  AddArc(out, {r.max.x - radius, r.min.y + radius}, radii, -kPi / 2, 0);
  AddArc(out, {r.max.x - radius, r.max.y - radius}, radii, 0, kPi / 2);
  AddArc(out, {r.min.x + radius, r.max.y - radius}, radii, kPi / 2, kPi);
  AddArc(out, {r.min.x + radius, r.min.y + radius}, radii, kPi, 3 * kPi / 2);
  return out;
}

std::vector<Vec2> EllipsePolygon(const Rect& r) {
  std::vector<Vec2> out;
  AddArc(out, r.Center(), {r.Width() * 0.5f, r.Height() * 0.5f}, 0, 2 * kPi);
  out.pop_back();  // the last point repeats the first
  return out;
}

std::vector<Vec2> ClipConvex(const std::vector<Vec2>& polygon, int axis, float limit, bool keepAbove) {
  auto inside = [&](Vec2 p) { return keepAbove ? Coord(p, axis) >= limit : Coord(p, axis) <= limit; };
  std::vector<Vec2> out;
  for (size_t i = 0; i < polygon.size(); ++i) {
    Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    bool ina = inside(a), inb = inside(b);
    if (ina) out.push_back(a);
    // The ends lie on different sides of the limit, so their coordinates differ and the division
    // is never by zero. From 10 to 30 with limit 15, t is 0.25.
    if (ina != inb) {
      float t = (limit - Coord(a, axis)) / (Coord(b, axis) - Coord(a, axis));
      out.push_back(a + (b - a) * t);
    }
  }
  return out;
}

}  // namespace eng
