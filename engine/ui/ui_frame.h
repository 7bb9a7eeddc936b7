#pragma once
// Where a UI rectangle sits after layout. UI space is y-up like the world:
// anchors, pivots and positions use (0,0) = bottom-left; only screen pixels
// (the draw list's space) have y growing downwards.
#include <cmath>

#include "engine/core/math.h"

namespace eng {

/// A resolved UI rectangle: `local` is the rectangle in the element's own
/// space (its pivot at the origin), and origin/scale map that space into
/// canvas space (reference units, origin at the canvas centre, y up).
struct UIFrame {
  Rect local;
  Vec2 origin;
  Vec2 scale{1, 1};

  Vec2 ToCanvas(Vec2 p) const { return {origin.x + p.x * scale.x, origin.y + p.y * scale.y}; }
  /// Inverse of ToCanvas; only meaningful when neither scale is zero.
  Vec2 FromCanvas(Vec2 c) const { return {(c.x - origin.x) / scale.x, (c.y - origin.y) / scale.y}; }
  bool Collapsed() const { return scale.x == 0 || scale.y == 0; }
  Vec2 Size() const { return {local.Width(), local.Height()}; }
};

/// Corners in min/max order whatever the sign of the scale (mirroring).
inline Rect NormalizedRect(Vec2 a, Vec2 b) {
  return {{std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}};
}

inline bool RectsOverlap(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

inline Rect IntersectRects(const Rect& a, const Rect& b) {
  Rect r{{std::fmax(a.min.x, b.min.x), std::fmax(a.min.y, b.min.y)},
         {std::fmin(a.max.x, b.max.x), std::fmin(a.max.y, b.max.y)}};
  if (r.max.x < r.min.x) r.max.x = r.min.x;
  if (r.max.y < r.min.y) r.max.y = r.min.y;
  return r;
}

inline bool RectInside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

}  // namespace eng
