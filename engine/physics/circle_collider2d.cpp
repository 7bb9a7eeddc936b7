/*
 * Supplies one circle around the collider's offset, with its radius scaled by the sink, and
 * rebuilds it when the radius changes.
 */
#include "engine/physics/circle_collider2d.h"

#include "engine/physics/shape_sink.h"

namespace eng {

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset) : radius_(radius) { SetOffset(offset); }

void CircleCollider2D::SetRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const {
  sink.AddCircle(sink.ToBody(offset()), radius_ * sink.LengthScale());
}

}  // namespace eng
