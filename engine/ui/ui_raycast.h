#pragma once
// Which UI elements lie under a screen point, topmost first: the last drawn
// is on top, and canvases with a higher sortingOrder are above lower ones.
// Only active, enabled graphics with raycastTarget count, not inside a
// canvas group that lets pointers through, nor clipped away by a viewport;
// a scroll view counts over its viewport (its hit has no graphic).
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Canvas;
class GameObject;
class UIGraphic;
class World;

struct UIHit {
  GameObject* object = nullptr;
  std::string name;  ///< The object's name when hit.
  UIGraphic* graphic = nullptr;  ///< Null for a scroll view's viewport.
  Canvas* canvas = nullptr;
  Rect screenRect;  ///< Pixels, top-left min.
};

/// Every hit at `screenPoint`, topmost first. Valid until objects change.
std::vector<UIHit> UIRaycastAll(const World& world, Vec2 screenPoint);

}  // namespace eng
