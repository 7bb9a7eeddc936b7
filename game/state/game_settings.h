#pragma once
// The home screen's options panel: the four switches, the camera zoom slider
// and a preview rectangle that grows as the camera comes closer. Its working
// copy is loaded by the home screen (GetPrefs) before the panel's first frame,
// and saved when the options panel closes.
#include "engine/core/ref.h"
#include "engine/ui/ui_rect.h"
#include "game/state/settings_panel.h"

class GameSettings : public SettingsPanel {
 public:
  eng::Ref<eng::UIRect> gameArea;  ///< The zoom preview.

  /// Working copy → SettingsPrefs, saved and flushed.
  void SavePrefs() { StorePrefs(); }
  /// Slider handler: the zoom step is the value truncated; the preview is
  /// scaled by (value − 5) / −5 + 2.8 (2.8 at 5, 2.0 at 9, 1.8 at 10).
  void SetGameArea(float value) override;

  static float PreviewScale(float sliderValue) { return (sliderValue - 5.0f) / -5.0f + 2.8f; }

  void OnStart() override;
};
