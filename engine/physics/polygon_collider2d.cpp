/*
 * Keeps an outline and its convex pieces in local space. Pieces are cut when the points change,
 * and BuildShapes maps them through the sink into the body's frame.
 */
#include "engine/physics/polygon_collider2d.h"

#include <box2d/box2d.h>

#include "engine/physics/convex_decomposition.h"
#include "engine/physics/shape_sink.h"

namespace eng {

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points, Vec2 offset) {
  SetOffset(offset);
  SetPoints(std::move(points));
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  // Split once here, in local space: the object's transform keeps pieces convex.
  pieces_ = DecomposeConvex(points_, b2_maxPolygonVertices);
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
  std::vector<Vec2> body;
  for (const auto& piece : pieces_) {
    body.clear();
    // The offset is added before the object's transform, so it turns and scales with the object.
    for (Vec2 p : piece) body.push_back(sink.ToBody(p + offset()));
    sink.AddPolygon(body);
  }
}

}  // namespace eng
