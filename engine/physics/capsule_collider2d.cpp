/*
 * Builds a capsule as a rectangle with a circle at each end, or as a lone circle when it is too
 * short for a middle part, and rebuilds only when size or direction really changes.
 */
#include "engine/physics/capsule_collider2d.h"

#include <algorithm>

#include "engine/physics/shape_sink.h"

namespace eng {

CapsuleCollider2D::CapsuleCollider2D(Vec2 size, Direction direction, Vec2 offset)
    : size_(size), direction_(direction) {
  SetOffset(offset);
}

void CapsuleCollider2D::SetSize(Vec2 size) {
  if (size_ == size) return;
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(Direction direction) {
  if (direction_ == direction) return;
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(ShapeSink& sink) const {
  // Along the capsule's axis and across it, in local units.
  const bool vertical = direction_ == Direction::Vertical;
  const float length = vertical ? size_.y : size_.x;
  const float width = vertical ? size_.x : size_.y;
  const float radius = width * 0.5f;
  // Distance from the centre to each cap's centre. A vertical 0.5 by 1 capsule has radius 0.25 and
  // half 0.25, so its caps sit at y 0.25 and -0.25. At 1 by 1 it is 0, and only the last circle is
  // added.
  const float half = std::max(0.0f, length - width) * 0.5f;
  const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
  const Vec2 across = vertical ? Vec2{1, 0} : Vec2{0, 1};
  const Vec2 o = offset();
  if (half > 0) {
    Vec2 corners[4] = {sink.ToBody(o - axis * half - across * radius), sink.ToBody(o + axis * half - across * radius),
                       sink.ToBody(o + axis * half + across * radius), sink.ToBody(o - axis * half + across * radius)};
    sink.AddPolygon(corners);
    sink.AddCircle(sink.ToBody(o + axis * half), radius * sink.LengthScale());
  }
  sink.AddCircle(sink.ToBody(o - axis * half), radius * sink.LengthScale());
}

}  // namespace eng
