#include "engine/physics/box_collider2d.h"

#include <cmath>

#include "engine/physics/shape_sink.h"

namespace {
constexpr float kMinExtent = 1e-4f;
}

namespace eng {

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset) : size_(size) { SetOffset(offset); }

void BoxCollider2D::SetSize(Vec2 size) {
  if (size_ == size) return;
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
  // A box with no area makes no fixture: Box2D cannot give it mass, and a
  // static one would still collide through its skin.
  if (!(std::fabs(size_.x) > kMinExtent) || !(std::fabs(size_.y) > kMinExtent)) return;
  Vec2 h = size_ * 0.5f;
  Vec2 o = offset();
  Vec2 corners[4] = {sink.ToBody(o + Vec2{-h.x, -h.y}), sink.ToBody(o + Vec2{h.x, -h.y}),
                     sink.ToBody(o + Vec2{h.x, h.y}), sink.ToBody(o + Vec2{-h.x, h.y})};
  sink.AddPolygon(corners);
}

}  // namespace eng
