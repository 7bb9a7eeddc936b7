#pragma once
// Binds one toggle of a settings panel to one setting.
#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/ui_toggle.h"

enum class SettingsButtonType { Sound = 0, ShakeCamera = 1, ZoomOnImpact = 2, SlowMotion = 3 };

struct SettingsButton {
  eng::Ref<eng::UIToggle> checkButton;
  SettingsButtonType settingsButtonType = SettingsButtonType::Sound;

  /// On every change of the toggle: runs `action`, then shows the state the
  /// change carried. The listener goes with `owner`.
  template <class Owner>
  void AddEvent(std::function<void()> action, const Owner* owner) const {
    eng::Ref<eng::UIToggle> toggle = checkButton;
    checkButton->onValueChanged.Subscribe(
        [action = std::move(action), toggle](bool value) {
          action();
          if (toggle) toggle->SetIsOnWithoutNotify(value);
        },
        owner);
  }
};
