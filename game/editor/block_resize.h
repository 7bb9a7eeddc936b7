#pragma once
// Moves its object by half its sprite's world width or height, to one side.
// Bound to controls or animations.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class ShapeRenderer;
}

class BlockResize : public eng::Component {
 public:
  eng::Ref<eng::ShapeRenderer> sprite;

  void SetScaleRight();
  void SetScaleLeft();
  void SetScaleUp();
  void SetScaleDown();

 private:
  void Move(float dx, float dy);
};
