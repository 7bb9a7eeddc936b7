#pragma once
// A simple polygon (convex or concave, either winding, any number of
// points). It is split into convex pieces of at most 8 vertices; each piece is
// one Box2D fixture, and contact events still count the collider once.
#include <vector>

#include "engine/physics/collider2d.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D() = default;
  explicit PolygonCollider2D(std::vector<Vec2> points, Vec2 offset = {});
  /// Outline in the object's local space, relative to the offset.
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  /// Number of convex pieces the outline was split into (0 if degenerate).
  int pieceCount() const { return int(pieces_.size()); }

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  std::vector<Vec2> points_;
  std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace eng
