/*
 * Turns the home panel's slider value into a zoom step and a preview size.
 */
#include "game/state/game_settings.h"

#include "engine/core/game_object.h"

// The preview uses the untruncated value: 7.9 gives zoom step 7 but a scale of 2.22.
void GameSettings::SetGameArea(float value) {
  zoomCamera = int(value);
  if (gameArea) {
    const float s = PreviewScale(value);
    gameArea->gameObject().localScale = {s, s};
  }
}

void GameSettings::OnStart() {
  ConfigureToggles(/*setSliderPerToggle=*/true);
  if (gameView) gameView->onValueChanged.Subscribe([this](float v) { SetGameArea(v); }, this);
}
