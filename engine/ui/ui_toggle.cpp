/*
 * A change of state stores the flag and refreshes the checkmark before onValueChanged is raised,
 * so a listener that reads the toggle finds both already up to date.
 */
#include "engine/ui/ui_toggle.h"

namespace eng {

void UIToggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void UIToggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheckmark();
}

void UIToggle::SetCheckmark(UIGraphic* checkmark) {
  checkmark_ = Ref<UIGraphic>(checkmark);
  ShowCheckmark();
}

void UIToggle::ShowCheckmark() {
  if (UIGraphic* mark = checkmark_.Get()) mark->SetEnabled(isOn_);
}

void UIToggle::Click() {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace eng
