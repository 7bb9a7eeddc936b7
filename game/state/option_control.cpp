/*
 * Opens and closes the options panel from one control and plays its click sounds. Opening loads
 * the panel's working copy and closing saves it, while the optional home callbacks switch the map
 * and the back key.
 */
#include "game/state/option_control.h"

#include "engine/core/game_object.h"
#include "game/state/fx_sound.h"
#include "game/state/game_settings.h"

namespace {

GameSettings* PanelOf(const eng::Ref<eng::GameObject>& settings) {
  return settings ? settings->GetComponent<GameSettings>() : nullptr;
}

void PlayClick(size_t entry) {
  FXSound* bank = FXSound::instance;
  // The entry is not range-checked here; the callers below need Click to hold at least six clips.
  if (bank && bank->fxSound) bank->fxSound->PlayOneShot(bank->Click[entry]);
}

}  // namespace

void OptionControl::OptionShow() {
  // A second press while open closes the panel, and so saves it.
  if (isClickOption) {
    OptionHide();
    return;
  }
  isClickOption = true;
  if (home.showSettingsMap) home.showSettingsMap();
  if (GameSettings* panel = PanelOf(Settings)) panel->GetPrefs();
  if (home.setBackKeyTaken) home.setBackKeyTaken(true);
}

// Does not test whether the panel is open, so a direct call saves the working copy as it stands.
void OptionControl::OptionHide() {
  if (GameSettings* panel = PanelOf(Settings)) panel->SavePrefs();
  if (home.hideSettingsMap) home.hideSettingsMap();
  isClickOption = false;
  if (home.setBackKeyTaken) home.setBackKeyTaken(false);
}

void OptionControl::PlaySoundShow() { PlayClick(0); }
void OptionControl::PlaySoundHide() { PlayClick(5); }
