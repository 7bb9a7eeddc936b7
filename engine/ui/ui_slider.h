#pragma once
// A value between minValue and maxValue set by pressing or dragging along
// the slider's rectangle. The optional fill rectangle stretches from the
// start to the value and the optional handle sits at the value.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_selectable.h"

namespace eng {

class UIRect;

class UISlider : public UISelectable {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  float minValue = 0;
  float maxValue = 1;
  Direction direction = Direction::LeftToRight;
  /// Raised with the new value whenever it changes.
  Event<float> onValueChanged;

  /// The value, kept inside the range even if the range changed since it was set.
  float value() const { return Clamped(value_); }
  /// Clamps to the range; raises onValueChanged if the value changed. NaN is ignored.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value as 0..1 of the range.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void SetFillRect(UIRect* fill);
  void SetHandleRect(UIRect* handle);

  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const UIPointerEvent& e) override;
  void OnPointerUp(const UIPointerEvent&) override { pressed_ = false; }
  void OnDrag(const UIPointerEvent& e) override;

 private:
  float Clamped(float value) const;
  void SetFromPointer(Vec2 screenPoint);
  void UpdateVisuals();
  float value_ = 0;
  Ref<UIRect> fill_;
  Ref<UIRect> handle_;
};

}  // namespace eng
