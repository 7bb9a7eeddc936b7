/*
 * Turns drags and wheel steps into a canvas-space offset, moves the content by it and then pulls
 * the content back over the viewport. ScrollBy drops the disabled axes before moving. ClampContent
 * compares both rectangles in canvas space after the move and corrects through MoveContent, not
 * ScrollBy, so it does not call itself again.
 */
#include "engine/ui/ui_scroll_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace eng {
namespace {

// A frame's rectangle in canvas space.
Rect CanvasRectOf(const UIFrame& f) { return NormalizedRect(f.ToCanvas(f.local.min), f.ToCanvas(f.local.max)); }

}  // namespace

UIRect* UIScrollView::viewport() const {
  if (UIRect* v = viewport_.Get()) return v;
  return gameObject().GetComponent<UIRect>();
}

Rect UIScrollView::ViewportScreenRect() const {
  if (UIRect* v = viewport()) return v->screenRect();
  return {};
}

// The offset is divided by the parent's scale: 30 canvas units under a scale of 2 add 15 to
// anchoredPosition. A collapsed parent is skipped, as its scale cannot be divided by.
void UIScrollView::MoveContent(Vec2 canvasDelta) {
  UIRect* content = content_.Get();
  if (!content) return;
  GameObject* parent = content->gameObject().parent();
  auto parentFrame = parent ? ResolveUIFrame(*parent) : std::nullopt;
  if (!parentFrame || parentFrame->Collapsed()) return;
  // anchoredPosition is in the parent's units.
  content->anchoredPosition += Vec2{canvasDelta.x / parentFrame->scale.x, canvasDelta.y / parentFrame->scale.y};
}

void UIScrollView::ScrollBy(Vec2 canvasDelta) {
  if (!horizontal) canvasDelta.x = 0;
  if (!vertical) canvasDelta.y = 0;
  MoveContent(canvasDelta);
  if (clampContent) ClampContent();
}

void UIScrollView::ClampContent() {
  UIRect* content = content_.Get();
  UIRect* view = viewport();
  if (!content || !view) return;
  auto contentFrame = content->frame();
  auto viewFrame = view->frame();
  if (!contentFrame || !viewFrame) return;
  Rect c = CanvasRectOf(*contentFrame), v = CanvasRectOf(*viewFrame);
  Vec2 shift;
  if (horizontal) {
    // Smaller content is aligned to the left edge; larger content moves only if it leaves a gap.
    // With a viewport from 0 to 100 and content from -150 to 50, the shift is 50 and the content
    // ends at 100.
    if (c.Width() <= v.Width()) shift.x = v.min.x - c.min.x;
    else if (c.min.x > v.min.x) shift.x = v.min.x - c.min.x;
    else if (c.max.x < v.max.x) shift.x = v.max.x - c.max.x;
  }
  if (vertical) {
    // Canvas y grows upwards, so max.y is the top edge, and short content is aligned there.
    if (c.Height() <= v.Height()) shift.y = v.max.y - c.max.y;
    else if (c.max.y < v.max.y) shift.y = v.max.y - c.max.y;
    else if (c.min.y > v.min.y) shift.y = v.min.y - c.min.y;
  }
  if (shift.x != 0 || shift.y != 0) MoveContent(shift);
}

void UIScrollView::OnDrag(const UIPointerEvent& e) {
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (!canvas) return;
  float s = canvas->scaleFactor();
  // Screen y grows downwards; canvas y grows upwards.
  ScrollBy({e.delta.x / s, -e.delta.y / s});
}

void UIScrollView::OnScroll(const UIPointerEvent& e) {
  // Wheel away from the user reveals what lies above (or, for a sideways
  // list, to the left): the content moves down (or right).
  float amount = e.wheel * scrollSensitivity;
  // The vertical axis takes the wheel when both are enabled. One step at the default sensitivity
  // of 40 gives a y offset of -40.
  if (vertical) ScrollBy({0, -amount});
  else if (horizontal) ScrollBy({amount, 0});
}

}  // namespace eng
