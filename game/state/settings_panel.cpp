/*
 * Moves settings between SettingsPrefs and a panel's working copy and ties the toggles to that
 * copy. GetPrefs() has to run before ConfigureToggles(), which shows the fields as they are then;
 * the handlers flip the fields, and StorePrefs() writes them back.
 */
#include "game/state/settings_panel.h"

#include <stdexcept>
#include <string>

#include "game/state/fx_sound.h"
#include "game/state/settings_prefs.h"

void SettingsPanel::GetPrefs() {
  sound = SettingsPrefs::_sound;
  shake = SettingsPrefs::_shake;
  zoom = SettingsPrefs::_zoom;
  slow = SettingsPrefs::_slow;
  zoomCamera = SettingsPrefs::_zoomCamera;
}

void SettingsPanel::StorePrefs() {
  SettingsPrefs::_sound = sound;
  SettingsPrefs::_shake = shake;
  SettingsPrefs::_zoom = zoom;
  SettingsPrefs::_slow = slow;
  SettingsPrefs::_zoomCamera = zoomCamera;
  SettingsPrefs::Save();
}

void SettingsPanel::SoundControl() {
  sound = !sound;
  SetSoundVolume(sound);  // heard at once; the setting itself waits for the save
}

// The handlers flip the field and ignore the toggle's new value, so field and toggle must start
// out equal.
void SettingsPanel::ShakeControl() { shake = !shake; }
void SettingsPanel::ZoomInControl() { zoom = !zoom; }
void SettingsPanel::SlowMotionControl() { slow = !slow; }

void SettingsPanel::ConfigureToggles(bool setSliderPerToggle) {
  for (const SettingsButton& button : settingsButton) {
    bool on = false;
    void (SettingsPanel::*handler)() = nullptr;
    switch (button.settingsButtonType) {
      case SettingsButtonType::Sound: on = sound, handler = &SettingsPanel::SoundControl; break;
      case SettingsButtonType::ShakeCamera: on = shake, handler = &SettingsPanel::ShakeControl; break;
      case SettingsButtonType::ZoomOnImpact: on = zoom, handler = &SettingsPanel::ZoomInControl; break;
      case SettingsButtonType::SlowMotion: on = slow, handler = &SettingsPanel::SlowMotionControl; break;
      default:
        // Thrown before the check for a missing toggle, so a wrong type is reported even on an
        // entry with no toggle.
        throw std::out_of_range("settings toggle of unknown type " +
                                std::to_string(int(button.settingsButtonType)));
    }
    if (!button.checkButton) continue;
    // Set without notifying: a notification would run a bound handler and flip the field just
    // shown.
    button.checkButton->SetIsOnWithoutNotify(on);
    // Configuring twice would otherwise leave two listeners, and one press would flip the field
    // from true to false and back.
    button.checkButton->onValueChanged.Clear();
    button.AddEvent([this, handler] { (this->*handler)(); }, this);
    if (setSliderPerToggle && gameView) {
      // Runs only after a toggle was bound, and passes on the value read back from the slider.
      gameView->SetValueWithoutNotify(float(zoomCamera));
      SetGameArea(gameView->value());
    }
  }
}
