#pragma once
// An on-screen joystick: a drag that starts on its base moves the knob up to
// `radius` canvas units from the centre; the offset over the radius, x and y
// in −1..1, is the stick's amount. While held it sets the input axes
// "Horizontal" and "Vertical" (back to 0 on release) and reports each
// change to `onMoved`. In the window the arrow keys give the same axes.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_pointer_handler.h"

namespace eng {

class UIRect;

class OnScreenJoystick : public UIPointerHandler {
 public:
  float radius = 120;  ///< canvas units the knob may travel
  Ref<UIRect> knob;    ///< moved with the stick; optional

  /// Each report: the joystick and its amount.
  Event<OnScreenJoystick&, Vec2> onMoved;

  Vec2 amount() const { return amount_; }
  bool held() const { return held_; }

  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const UIPointerEvent& e) override;
  void OnPointerUp(const UIPointerEvent& e) override;
  void OnDrag(const UIPointerEvent& e) override;
  void OnDisable() override;

  /// Sets the stick's amount (clamped to the unit circle) as a drag would.
  void SetAmount(Vec2 amount);

 private:
  void Track(Vec2 screenPoint);
  Vec2 amount_;
  bool held_ = false;
};

}  // namespace eng
