#pragma once
// An orthographic camera: its object's position is the view centre and
// `orthographicSize` is half the visible height in world units.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace eng {

class Camera : public Component {
 public:
  float orthographicSize = 10;
  Color backgroundColor{0.55f, 0.78f, 0.95f, 1};
  /// Extra offset added to the view for this frame (camera shake).
  Vec2 viewOffset;
  ViewTransform View(int screenWidth, int screenHeight) const;
  Vec2 ScreenToWorld(Vec2 screen, int screenWidth, int screenHeight) const {
    return View(screenWidth, screenHeight).ToWorld(screen);
  }
};

}  // namespace eng
