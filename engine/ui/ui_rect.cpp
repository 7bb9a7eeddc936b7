/*
 * Turns anchors, pivot, offsets and scale into frames. ResolveUIFrame climbs to the nearest
 * canvas, takes its root frame and works back down, with ComputeFrame placing each UIRect inside
 * its parent's frame. The screen queries then convert the result through the canvas. Frames are
 * not stored here, so each query climbs again, and even a const query may run a grid's layout on
 * the way.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_grid_layout.h"

namespace eng {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 LerpVec(Vec2 a, Vec2 b, Vec2 t) { return {Lerp(a.x, b.x, t.x), Lerp(a.y, b.y, t.y)}; }

}  // namespace

Vec2 UIRect::offsetMin() const { return anchoredPosition - Mul(sizeDelta, pivot); }

// Moves the lower-left corner while the upper-right stays put. With size 100, pivot 0.5 and
// position 0 the offsets are -50 and 50; setting -30 gives a shift of 20, size 80 and position 10,
// so the upper offset is still 10 + 40 = 50.
void UIRect::SetOffsetMin(Vec2 value) {
  Vec2 shift = value - offsetMin();
  sizeDelta -= shift;
  anchoredPosition += Mul(shift, Vec2{1, 1} - pivot);
}

Vec2 UIRect::offsetMax() const { return anchoredPosition + Mul(sizeDelta, Vec2{1, 1} - pivot); }

// The mirror case: the size grows by the shift and the pivot moves by its own fraction of it,
// which leaves offsetMin unchanged.
void UIRect::SetOffsetMax(Vec2 value) {
  Vec2 shift = value - offsetMax();
  sizeDelta += shift;
  anchoredPosition += Mul(shift, pivot);
}

void UIRect::FillParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

std::optional<UIFrame> UIRect::ParentFrame() const {
  GameObject* parent = gameObject().parent();
  if (!parent) return std::nullopt;
  return ResolveUIFrame(*parent);
}

Vec2 UIRect::localPosition() const {
  auto parent = ParentFrame();
  if (!parent) return anchoredPosition;
  Rect p = parent->local;
  Vec2 size{p.Width(), p.Height()};
  return p.min + Mul(size, LerpVec(anchorMin, anchorMax, pivot)) + anchoredPosition;
}

// localPosition is anchoredPosition plus terms that do not depend on it, so adding the difference
// reaches the target in one step.
void UIRect::SetLocalPosition(Vec2 value) { anchoredPosition += value - localPosition(); }

Rect UIRect::rect() const {
  if (auto f = frame()) return f->local;
  // Outside a canvas there is no parent to stretch against: sizeDelta alone.
  return {Mul(sizeDelta, -pivot), Mul(sizeDelta, Vec2{1, 1} - pivot)};
}

Vec2 UIRect::size() const {
  Rect r = rect();
  return {r.Width(), r.Height()};
}

Canvas* UIRect::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

// For a parent 400 wide, anchors 0 to 1 and sizeDelta -20, the width is 380; with pivot 0.5 the
// local rectangle runs from -190 to 190. Scale is left out of `local` and multiplied into
// `f.scale`, so it acts about the pivot.
UIFrame UIRect::ComputeFrame(const UIFrame& parent, Vec2 scale) const {
  Vec2 parentSize = parent.Size();
  Vec2 size = Mul(anchorMax - anchorMin, parentSize) + sizeDelta;
  Vec2 pivotPosition = parent.local.min + Mul(parentSize, LerpVec(anchorMin, anchorMax, pivot)) + anchoredPosition;
  UIFrame f;
  f.local = {Mul(size, -pivot), Mul(size, Vec2{1, 1} - pivot)};
  f.origin = parent.ToCanvas(pivotPosition);
  f.scale = Mul(parent.scale, scale);
  return f;
}

std::optional<UIFrame> UIRect::frame() const { return ResolveUIFrame(gameObject()); }

Rect UIRect::screenRect() const {
  auto f = frame();
  Canvas* c = canvas();
  if (!f || !c) return {};
  return c->ScreenRectOf(*f);
}

std::optional<Vec2> UIRect::ScreenPointToLocal(Vec2 screenPoint) const {
  auto f = frame();
  Canvas* c = canvas();
  // A collapsed frame has no inverse, so no local point can be given.
  if (!f || !c || f->Collapsed()) return std::nullopt;
  return f->FromCanvas(c->ScreenToCanvas(screenPoint));
}

bool UIRect::ContainsScreenPoint(Vec2 screenPoint) const {
  auto f = frame();
  Canvas* c = canvas();
  if (!f || !c) return false;
  return RectsOverlap(c->ScreenRectOf(*f), Rect{screenPoint, screenPoint});
}

std::optional<UIFrame> ResolveUIFrame(const GameObject& object) {
  if (auto* canvas = object.GetComponent<Canvas>()) return canvas->rootFrame();
  GameObject* parent = object.parent();
  if (!parent) return std::nullopt;
  auto parentFrame = ResolveUIFrame(*parent);
  if (!parentFrame) return std::nullopt;
  // Has to run before ComputeFrame, which reads the child's rectangle fields that the grid may
  // set.
  if (auto* grid = parent->GetComponent<UIGridLayout>(); grid && grid->IsActiveAndEnabled()) grid->Layout();
  if (auto* rect = object.GetComponent<UIRect>()) return rect->ComputeFrame(*parentFrame, object.localScale);
  UIFrame f = *parentFrame;
  f.scale = {f.scale.x * object.localScale.x, f.scale.y * object.localScale.y};
  return f;
}

}  // namespace eng
