#pragma once
// Sizes the sprite on its object, and the parent's outline, to the parent's
// box collider.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class BoxCollider2D;
class LineRenderer;
class ShapeRenderer;
}  // namespace eng

class DrawSprite : public eng::Component {
 public:
  eng::Ref<eng::LineRenderer> lineRenderer;
  eng::Ref<eng::ShapeRenderer> sprite;
  eng::Ref<eng::BoxCollider2D> coll;

  /// The outline's corners, clockwise from the top-left, in the parent's space.
  void RefreshLineRenderer(float w, float h);
  void OnCreate() override;
  void OnStart() override;
};
