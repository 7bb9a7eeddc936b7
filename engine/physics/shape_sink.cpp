/*
 * Turns a collider's geometry into Box2D shapes. Points pass through ToBody first; the Add methods
 * expect body-frame input, drop what Box2D cannot use and append the rest to shapes_ in call
 * order. Polygons go through Hull and Area before b2PolygonShape::Set.
 */
#include "engine/physics/shape_sink.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box2d_convert.h"

namespace eng {

namespace {

// The convex hull as Box2D's b2PolygonShape::Set would build it (same weld
// distance), so that Set never meets a degenerate input: it asserts on one.
std::vector<b2Vec2> Hull(std::span<const Vec2> in) {
  std::vector<b2Vec2> ps;
  const float weld = 0.5f * b2_linearSlop;
  for (Vec2 p : in) {
    b2Vec2 v = ToB2(p);
    bool unique = std::none_of(ps.begin(), ps.end(), [&](const b2Vec2& q) { return b2DistanceSquared(v, q) < weld * weld; });
    if (unique) ps.push_back(v);
  }
  if (ps.size() < 3) return {};
  // Gift wrapping from the rightmost (then lowest) point.
  size_t i0 = 0;
  for (size_t i = 1; i < ps.size(); ++i)
    if (ps[i].x > ps[i0].x || (ps[i].x == ps[i0].x && ps[i].y < ps[i0].y)) i0 = i;
  std::vector<size_t> hull;
  size_t ih = i0;
  for (;;) {
    // Rounding could keep the wrap from returning to its start; the empty result makes AddPolygon
    // drop the piece.
    if (hull.size() > ps.size()) return {};
    hull.push_back(ih);
    size_t ie = 0;
    for (size_t j = 1; j < ps.size(); ++j) {
      if (ie == ih) {
        ie = j;
        continue;
      }
      b2Vec2 r = ps[ie] - ps[hull.back()];
      b2Vec2 v = ps[j] - ps[hull.back()];
      float c = b2Cross(r, v);
      // A negative cross product puts j to the right of the current edge, so the hull runs
      // counter-clockwise. On a tie the farther point wins: of (0, 0), (1, 0) and (2, 0), the
      // middle one is left out.
      if (c < 0.0f || (c == 0.0f && v.LengthSquared() > r.LengthSquared())) ie = j;
    }
    ih = ie;
    if (ie == i0) break;
  }
  std::vector<b2Vec2> out;
  for (size_t i : hull) out.push_back(ps[i]);
  return out;
}

float Area(const std::vector<b2Vec2>& poly) {
  float a = 0;
  for (size_t i = 0; i < poly.size(); ++i) a += b2Cross(poly[i], poly[(i + 1) % poly.size()]);
  return 0.5f * std::fabs(a);
}

}  // namespace

ShapeSink::ShapeSink(const GameObject& colliderObject, Vec2 bodyPosition, float bodyRotationDegrees)
    : object_(colliderObject), bodyPosition_(bodyPosition), bodyRotation_(bodyRotationDegrees) {
  Vec2 s = colliderObject.lossyScale();
  lengthScale_ = std::max(std::fabs(s.x), std::fabs(s.y));
}

Vec2 ShapeSink::ToBody(Vec2 local) const {
  // Undoes the body's pose: shift, then turn back. With the body at (1, 0) turned 90 degrees,
  // world point (1, 2) becomes (0, 2), then (2, 0).
  return (object_.TransformPoint(local) - bodyPosition_).Rotated(-bodyRotation_);
}

void ShapeSink::AddPolygon(std::span<const Vec2> bodyPoints) {
  std::vector<b2Vec2> hull = Hull(bodyPoints);
  if (hull.size() < 3 || hull.size() > size_t(b2_maxPolygonVertices)) return;
  // Box2D needs a clearly positive area to find the centroid.
  if (Area(hull) <= b2_linearSlop * b2_linearSlop) return;
  b2PolygonShape shape;
  shape.Set(hull.data(), int32(hull.size()));
  shapes_.emplace_back(shape);
}

void ShapeSink::AddCircle(Vec2 bodyCenter, float radius) {
  // The negated test also drops a NaN radius.
  if (!(radius > 0) || !std::isfinite(radius)) return;
  b2CircleShape shape;
  shape.m_p = ToB2(bodyCenter);
  shape.m_radius = radius;
  shapes_.emplace_back(shape);
}

void ShapeSink::AddEdge(Vec2 a, Vec2 b) {
  if ((b - a).LengthSquared() <= b2_linearSlop * b2_linearSlop) return;
  b2EdgeShape shape;
  shape.SetTwoSided(ToB2(a), ToB2(b));
  shapes_.emplace_back(shape);
}

}  // namespace eng
