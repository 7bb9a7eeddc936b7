#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_walk.h"

namespace eng {

Vec2 Canvas::screenSize() const { return {float(world().screenWidth()), float(world().screenHeight())}; }

float Canvas::scaleFactor() const {
  Vec2 screen = screenSize();
  // A window or reference without area would put zero into the logarithms and divisions; 1 keeps
  // `size()` and `ScreenToCanvas` finite.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // Blending in log space keeps the scale symmetric: a window twice as wide
  // and half as tall gives 1 at an even match.
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(Lerp(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
}

Vec2 Canvas::size() const { return screenSize() / scaleFactor(); }

UIFrame Canvas::rootFrame() const {
  Vec2 half = size() * 0.5f;
  UIFrame f;
  f.local = {-half, half};
  return f;
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
  Vec2 screen = screenSize();
  float s = scaleFactor();
  // The y term is subtracted because canvas y points up and screen y down.
  return {screen.x * 0.5f + p.x * s, screen.y * 0.5f - p.y * s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
  Vec2 screen = screenSize();
  float s = scaleFactor();
  return {(p.x - screen.x * 0.5f) / s, (screen.y * 0.5f - p.y) / s};
}

Rect Canvas::ScreenRectOf(const UIFrame& frame) const {
  // The y flip swaps which corner is on top, so the mapped corners must be put back in order.
  return NormalizedRect(CanvasToScreen(frame.ToCanvas(frame.local.min)), CanvasToScreen(frame.ToCanvas(frame.local.max)));
}

Rect Canvas::safeArea() const {
  if (safeArea_) return *safeArea_;
  return {{0, 0}, screenSize()};
}

std::pair<Vec2, Vec2> Canvas::SafeAreaAnchors() const {
  Vec2 screen = screenSize();
  if (screen.x <= 0 || screen.y <= 0) return {{0, 0}, {1, 1}};
  // On a screen 2000 pixels high, an area from y 100 to 1900 gives anchors 0.05 and 0.95; the
  // area's bottom edge supplies the lower anchor.
  Rect area = safeArea();
  // Pixels have y down; anchors have y up.
  return {{area.min.x / screen.x, 1 - area.max.y / screen.y}, {area.max.x / screen.x, 1 - area.min.y / screen.y}};
}

void Canvas::Draw(DrawList& list, const ViewTransform&) {
  const std::optional<Rect> outer = list.clip();
  WalkCanvas(*this, [&list, &outer](GameObject& object, const UIWalkState& state) {
    // What lies inside a scrolling list is cut at its viewport's edge.
    std::optional<Rect> clip = state.clip;
    if (outer) clip = clip ? IntersectRects(*clip, *outer) : *outer;
    list.SetClip(clip);
    object.ForEachComponent<UIGraphic>([&](UIGraphic* graphic) {
      if (graphic->enabled()) graphic->DrawUI(list, state);
    });
  });
  list.SetClip(outer);
}

}  // namespace eng
