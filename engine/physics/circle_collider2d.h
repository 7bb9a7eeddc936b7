#pragma once
// A circle centred on the collider's offset. A non-uniform scale uses the
// larger axis, so the circle stays a circle.
#include "engine/physics/collider2d.h"

namespace eng {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius, Vec2 offset = {});
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
