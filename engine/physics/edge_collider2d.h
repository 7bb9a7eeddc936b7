#pragma once
// An open chain of line segments, solid from both sides (ground lines,
// ramps). Segments never collide with other segments.
#include <vector>

#include "engine/physics/collider2d.h"

namespace eng {

class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D() = default;
  explicit EdgeCollider2D(std::vector<Vec2> points, Vec2 offset = {});
  /// Chain vertices in the object's local space, relative to the offset;
  /// needs at least two.
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace eng
