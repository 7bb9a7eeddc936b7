#pragma once
// The pause panel's settings: the same switches and zoom slider as the home
// panel, without the preview. Changes apply when its save control is pressed;
// the camera then moves to the new distance at once.
#include <functional>

#include "game/state/settings_panel.h"

class GameSettingsInGame : public SettingsPanel {
 public:
  /// Moves the level camera to a zoom step; the level scene points it at the
  /// camera controller.
  std::function<void(int)> changeCameraDistance;

  /// Bound to the pause panel's close control: moves the camera, then saves.
  void SavePrefs();
  /// Slider handler: the zoom step is the value truncated.
  void SetGameArea(float value) override { zoomCamera = int(value); }

  void OnStart() override;
};
