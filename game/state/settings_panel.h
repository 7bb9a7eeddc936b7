#pragma once
// What the two settings panels share: a working copy of the five settings that
// the toggles and the zoom slider edit, and that reaches SettingsPrefs only
// when the panel saves. The sound toggle alone acts at once (the volumes).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_slider.h"
#include "game/state/settings_button.h"

class SettingsPanel : public eng::Component {
 public:
  eng::Ref<eng::UISlider> gameView;  ///< The camera zoom slider.
  std::vector<SettingsButton> settingsButton;

  bool sound = true;
  bool shake = true;
  bool zoom = true;
  bool slow = true;
  int zoomCamera = 9;

  /// Copies the five SettingsPrefs values into the working copy.
  void GetPrefs();

  void SoundControl();
  void ShakeControl();
  void ZoomInControl();
  void SlowMotionControl();

 protected:
  /// Copies the working copy into SettingsPrefs and saves it.
  void StorePrefs();
  /// Sets each toggle from the working copy and binds it to its handler.
  /// Throws std::out_of_range for a toggle of an unknown type.
  void ConfigureToggles(bool setSliderPerToggle);
  virtual void SetGameArea(float value) = 0;
};
