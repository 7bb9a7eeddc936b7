#pragma once
// An on/off switch. A click flips it; the checkmark graphic shows while on.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_selectable.h"

namespace eng {

class UIToggle : public UISelectable {
 public:
  /// Raised with the new state whenever it changes through SetIsOn or a click.
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  /// Changes the state without raising onValueChanged (restoring settings).
  void SetIsOnWithoutNotify(bool on);
  /// Shown (enabled) while on, hidden while off.
  void SetCheckmark(UIGraphic* checkmark);
  UIGraphic* checkmark() const { return checkmark_.Get(); }

  /// A whole tap, as a script would do it: flips the state when interactable.
  void Click();

  void OnPointerDown(const UIPointerEvent&) override { pressed_ = armed_ = IsInteractable(); }
  void OnPointerUp(const UIPointerEvent&) override { pressed_ = false; }
  void OnPointerClick(const UIPointerEvent&) override {
    if (armed_) Click();
    armed_ = false;
  }

 private:
  void ShowCheckmark();
  bool isOn_ = false;
  bool armed_ = false;  // went down while interactable
  Ref<UIGraphic> checkmark_;
};

}  // namespace eng
