#pragma once
// A capsule: a box with a half circle on each end, standing along the local y
// axis (vertical) or lying along x (horizontal). `size` is the whole extent; a
// capsule whose length does not exceed its width is a circle.
#include "engine/physics/collider2d.h"

namespace eng {

class CapsuleCollider2D : public Collider2D {
 public:
  enum class Direction { Vertical, Horizontal };

  CapsuleCollider2D() = default;
  CapsuleCollider2D(Vec2 size, Direction direction, Vec2 offset = {});
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  Vec2 size_{0.5f, 1};
  Direction direction_ = Direction::Vertical;
};

}  // namespace eng
