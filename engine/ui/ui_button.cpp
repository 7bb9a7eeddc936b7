/*
 * Pointer events and direct calls share Down, Up and FireClick: pressed_ pairs each up with a
 * down, and armed_ is used up by the click it allows.
 */
#include "engine/ui/ui_button.h"

namespace eng {

void UIButton::Down() {
  armed_ = IsInteractable();
  if (!armed_) return;
  pressed_ = true;
  onPointerDown.Invoke();
}

void UIButton::Up() {
  if (!pressed_) return;
  pressed_ = false;
  onPointerUp.Invoke();
}

void UIButton::FireClick() {
  bool armed = armed_;
  armed_ = false;
  if (armed && IsInteractable()) onClick.Invoke();
}

void UIButton::Press() { Down(); }

void UIButton::Release() {
  // Read first, because Up() clears the flag.
  bool wasPressed = pressed_;
  Up();
  if (wasPressed) FireClick();
}

void UIButton::Click() {
  Press();
  Release();
}

}  // namespace eng
