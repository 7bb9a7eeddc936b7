#pragma once
// The root of a UI tree. A canvas is the only UI renderer: it draws its whole
// subtree in hierarchy order (parents before children, siblings in order),
// so later elements lie on top, and canvases with a higher sortingOrder lie
// on top of lower ones. Its space is scaled from a reference resolution so a
// layout made for 1920×1080 fits any window. A canvas placed inside another
// is left out of the outer one's drawing: it covers the whole screen and
// draws on its own, by its own sortingOrder.
#include <optional>

#include "engine/render/renderer.h"
#include "engine/ui/ui_frame.h"

namespace eng {

class Canvas : public Renderer {
 public:
  RenderSpace space() const override { return RenderSpace::Screen; }

  /// The screen size the layout was made for, in canvas units.
  Vec2 referenceResolution{1920, 1080};
  /// 0 fits the width, 1 the height; in between blends them logarithmically.
  float matchWidthOrHeight = 0;

  /// Screen pixels per canvas unit for the current window.
  float scaleFactor() const;
  /// The window size in pixels.
  Vec2 screenSize() const;
  /// The canvas size in canvas units.
  Vec2 size() const;
  /// The frame the canvas's top-level elements lay out in: the whole canvas,
  /// centred on the canvas origin.
  UIFrame rootFrame() const;

  /// Canvas space (units, centre origin, y up) to screen pixels (top-left, y down).
  Vec2 CanvasToScreen(Vec2 canvasPoint) const;
  Vec2 ScreenToCanvas(Vec2 screenPoint) const;
  /// A resolved frame's rectangle in screen pixels (min = top-left).
  Rect ScreenRectOf(const UIFrame& frame) const;

  /// The part of the screen free of notches and rounded corners, in pixels
  /// (top-left origin); the platform sets it, the whole screen until then.
  void SetSafeArea(Rect pixels) { safeArea_ = pixels; }
  void ClearSafeArea() { safeArea_.reset(); }
  Rect safeArea() const;
  /// The safe area as normalised anchors (y up), ready for a UIRect that
  /// should cover exactly the safe area: first = anchorMin, second = anchorMax.
  std::pair<Vec2, Vec2> SafeAreaAnchors() const;

  void Draw(DrawList& list, const ViewTransform& view) override;

 private:
  std::optional<Rect> safeArea_;
};

}  // namespace eng
