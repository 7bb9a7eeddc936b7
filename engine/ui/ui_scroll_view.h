#pragma once
// A window onto a larger content rectangle, moved by dragging or the wheel
// along the enabled axes. Content is kept from leaving a gap at the
// viewport's edges (clamped); what lies outside the viewport is neither
// drawn nor hit while `clipsContent` is on.
#include "engine/core/ref.h"
#include "engine/ui/ui_pointer_handler.h"

namespace eng {

class UIRect;

class UIScrollView : public UIPointerHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  bool clipsContent = true;
  /// Keep the content covering the viewport after each scroll.
  bool clampContent = true;
  /// Canvas units moved per wheel step.
  float scrollSensitivity = 40;

  void SetContent(UIRect* content) { content_ = Ref<UIRect>(content); }
  UIRect* content() const { return content_.Get(); }
  /// The visible window; the scroll view's own rectangle unless set.
  void SetViewport(UIRect* viewport) { viewport_ = Ref<UIRect>(viewport); }
  UIRect* viewport() const;
  Rect ViewportScreenRect() const;

  /// Moves the content by a canvas-space offset along the enabled axes,
  /// then clamps if `clampContent`.
  void ScrollBy(Vec2 canvasDelta);
  /// Moves the content the least amount that keeps it covering the viewport
  /// along the enabled axes (content smaller than the viewport sits at its
  /// top or left edge).
  void ClampContent();

  bool HandlesDrag() const override { return true; }
  bool HandlesScroll() const override { return true; }
  void OnDrag(const UIPointerEvent& e) override;
  void OnScroll(const UIPointerEvent& e) override;

 private:
  void MoveContent(Vec2 canvasDelta);
  Ref<UIRect> content_;
  Ref<UIRect> viewport_;
};

}  // namespace eng
