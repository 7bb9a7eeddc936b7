#pragma once
// Keeps an element beside a centred panel on screen: on a narrow screen it
// moves in from the right edge, no further than needed; where there is room
// it keeps the x it was built with.
#include "engine/core/component.h"

class StayOnScreen : public eng::Component {
 public:
  float margin = 10;  ///< parent units kept free at the right edge

  /// The x for an element built at `x` with half width `half`, when the
  /// parent's right edge lies at `right` (all from the parent's middle).
  static float ClampX(float x, float half, float right, float margin);

  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  float builtX_ = 0;
};
