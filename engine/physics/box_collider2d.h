#pragma once
// A rectangle centred on the collider's offset.
#include "engine/physics/collider2d.h"

namespace eng {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size, Vec2 offset = {});
  /// Width and height in the object's local space (before its scale).
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace eng
