/*
 * Keeps a value within a range and shows it by moving anchors. Pointer presses and drags become a
 * fraction of the slider's rectangle, pass through SetNormalizedValue and end in SetValue, which
 * stores, updates the visuals and then notifies. Listeners therefore see the fill and handle
 * already in place.
 */
#include "engine/ui/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"

namespace eng {

float UISlider::Clamped(float value) const {
  // Sorting the ends lets a reversed range work, with minValue above maxValue.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  return Clamp(value, lo, hi);
}

void UISlider::SetValue(float value) {
  if (std::isnan(value)) return;
  // Compares with the clamped value, not the stored one: if 8 is stored and maxValue drops to 5,
  // SetValue(5) raises no event.
  float old = this->value();
  SetValueWithoutNotify(value);
  if (value_ != old) onValueChanged.Invoke(value_);
}

void UISlider::SetValueWithoutNotify(float value) {
  if (std::isnan(value)) return;
  value_ = Clamped(value);
  UpdateVisuals();
}

float UISlider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Holds for reversed ranges too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
  return Clamp01((value() - minValue) / (maxValue - minValue));
}

void UISlider::SetNormalizedValue(float t) {
  if (std::isnan(t)) return;
  SetValue(Lerp(minValue, maxValue, Clamp01(t)));
}

void UISlider::SetFillRect(UIRect* fill) {
  fill_ = Ref<UIRect>(fill);
  UpdateVisuals();
}

void UISlider::SetHandleRect(UIRect* handle) {
  handle_ = Ref<UIRect>(handle);
  UpdateVisuals();
}

void UISlider::OnPointerDown(const UIPointerEvent& e) {
  pressed_ = IsInteractable();
  if (pressed_) SetFromPointer(e.position);
}

void UISlider::OnDrag(const UIPointerEvent& e) {
  // Checked again on each drag, so a control disabled while held stops following the pointer.
  if (pressed_ && IsInteractable()) SetFromPointer(e.position);
}

void UISlider::SetFromPointer(Vec2 screenPoint) {
  auto* rect = gameObject().GetComponent<UIRect>();
  if (!rect) return;
  auto local = rect->ScreenPointToLocal(screenPoint);
  if (!local) return;
  Rect r = rect->rect();
  // In a rectangle from -100 to 100, a local x of 50 gives 0.75. A zero width or height yields a
  // non-finite t, which the next check drops.
  float t = direction == Direction::LeftToRight ? (local->x - r.min.x) / r.Width() : (local->y - r.min.y) / r.Height();
  if (std::isfinite(t)) SetNormalizedValue(t);
}

// Touches only the anchors along the slider's direction; the other axis and sizeDelta keep what
// the layout gave them.
void UISlider::UpdateVisuals() {
  float t = normalizedValue();
  const bool horizontal = direction == Direction::LeftToRight;
  if (UIRect* fill = fill_.Get()) {
    if (horizontal) {
      fill->anchorMin.x = 0;
      fill->anchorMax.x = t;
    } else {
      fill->anchorMin.y = 0;
      fill->anchorMax.y = t;
    }
  }
  if (UIRect* handle = handle_.Get()) {
    if (horizontal) handle->anchorMin.x = handle->anchorMax.x = t;
    else handle->anchorMin.y = handle->anchorMax.y = t;
  }
}

}  // namespace eng
