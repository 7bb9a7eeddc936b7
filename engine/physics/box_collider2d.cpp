#include "engine/physics/box_collider2d.h"

#include "engine/physics/shape_sink.h"

namespace eng {

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset) : size_(size) { SetOffset(offset); }

void BoxCollider2D::SetSize(Vec2 size) {
  if (size_ == size) return;
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
  Vec2 h = size_ * 0.5f;
  Vec2 o = offset();
  Vec2 corners[4] = {sink.ToBody(o + Vec2{-h.x, -h.y}), sink.ToBody(o + Vec2{h.x, -h.y}),
                     sink.ToBody(o + Vec2{h.x, h.y}), sink.ToBody(o + Vec2{-h.x, h.y})};
  sink.AddPolygon(corners);
}

}  // namespace eng
