#pragma once
// Components that draw. The world collects every active, enabled renderer
// each frame and draws them in (layer, order, creation) order.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class DrawList;
class Camera;

/// Maps world units to screen pixels for one frame.
struct ViewTransform {
  Vec2 center;            ///< World point at the screen centre.
  float pixelsPerUnit = 1;
  float screenWidth = 0, screenHeight = 0;
  Vec2 ToScreen(Vec2 world) const {
    return {screenWidth * 0.5f + (world.x - center.x) * pixelsPerUnit,
            screenHeight * 0.5f - (world.y - center.y) * pixelsPerUnit};
  }
  Vec2 ToWorld(Vec2 screen) const {
    return {center.x + (screen.x - screenWidth * 0.5f) / pixelsPerUnit,
            center.y - (screen.y - screenHeight * 0.5f) / pixelsPerUnit};
  }
};

enum class RenderSpace { World, Screen };

class Renderer : public Component {
 public:
  /// Draw bands: world renderers first, then screen-space (UI) renderers.
  virtual RenderSpace space() const { return RenderSpace::World; }
  int sortingOrder = 0;
  virtual void Draw(DrawList& list, const ViewTransform& view) = 0;
  Renderer* AsRenderer() final { return this; }
};

}  // namespace eng
