/*
 * Loads the saved settings into the pause panel, and on save moves the camera before storing them.
 */
#include "game/state/game_settings_in_game.h"

void GameSettingsInGame::SavePrefs() {
  if (changeCameraDistance) changeCameraDistance(zoomCamera);
  StorePrefs();
}

void GameSettingsInGame::OnStart() {
  GetPrefs();
  ConfigureToggles(/*setSliderPerToggle=*/false);
  if (gameView) {
    // Set silently and before subscribing, so showing the saved zoom does not count as a change by
    // the player.
    gameView->SetValueWithoutNotify(float(zoomCamera));
    gameView->onValueChanged.Subscribe([this](float v) { SetGameArea(v); }, this);
  }
}
