#pragma once
// Places a saw (this object), a wall and a particle object for the screen's
// shape: a table keyed on the stored aspect value "scrensize".
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}

class SawPosition : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Wall1, ParIntro;

  struct Placement {
    eng::Vec2 saw, wall, particle;
  };
  /// The row for an aspect value, compared exactly as stored (single precision).
  static Placement ForAspect(float aspect);

  void OnCreate() override;
};
