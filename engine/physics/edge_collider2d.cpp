/*
 * Builds one separate edge for each pair of neighbouring points, so n points give n - 1 edges and
 * fewer than two give none.
 */
#include "engine/physics/edge_collider2d.h"

#include "engine/physics/shape_sink.h"

namespace eng {

EdgeCollider2D::EdgeCollider2D(std::vector<Vec2> points, Vec2 offset) : points_(std::move(points)) { SetOffset(offset); }

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

// The offset is added before ToBody, so it is in the points' own space.
void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
  // Separate two-sided segments: Box2D's chain shape is one-sided since 2.4.
  for (size_t i = 1; i < points_.size(); ++i)
    sink.AddEdge(sink.ToBody(points_[i - 1] + offset()), sink.ToBody(points_[i] + offset()));
}

}  // namespace eng
