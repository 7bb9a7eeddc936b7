#pragma once
// Keeps a UI element over a point of the world: after the frame's updates it
// moves the element's pivot to where the main camera shows `worldPoint`. The
// element is anchored at its parent's centre; `offset` (canvas units, y up)
// lifts it off that point.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class UIWorldAnchor : public Component {
 public:
  Vec2 worldPoint;
  Vec2 offset;

  void OnStart() override { Place(); }
  void OnLateUpdate() override { Place(); }
  /// Moves the element now.
  void Place();
};

}  // namespace eng
