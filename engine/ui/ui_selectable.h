#pragma once
// The shared part of controls a person presses: the interactable switch and
// the colour tint of the control's target graphic (pressed, disabled).
#include "engine/core/ref.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_pointer_handler.h"

namespace eng {

class UISelectable : public UIPointerHandler {
 public:
  bool interactable = true;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  /// The graphic tinted by this control's state; by default the first
  /// UIImage on the same object.
  UIGraphic* targetGraphic() const;
  void SetTargetGraphic(UIGraphic* graphic);

  /// `interactable`, active and enabled, and no canvas group above forbids it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  /// The colour multiplier for the target graphic right now.
  Color CurrentTint() const;

  bool HandlesPress() const override { return true; }
  void OnDisable() override { pressed_ = false; }

 protected:
  bool pressed_ = false;

 private:
  Ref<UIGraphic> target_;
  bool hasExplicitTarget_ = false;
};

/// The tint for `graphic` from the control that targets it: `explicitSource`
/// if one chose it, else an untargeted control on the same object whose
/// default target it is; white when none.
Color SelectableTintFor(const UIGraphic& graphic, const UISelectable* explicitSource);

}  // namespace eng
