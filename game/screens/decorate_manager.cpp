/*
 * Switches the home screen between its start panel and the decoration panel, and decides on
 * closing whether the scene must reload. OnStart takes a snapshot of the stored choices, the
 * panel's pickers write new ones to the same store, and DecoOff compares the two. Animation events
 * arrive by name through HandleMessage and start the sound or reload sequences.
 */
#include "game/screens/decorate_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/content/scenes.h"
#include "game/screens/decorate_option.h"
#include "game/screens/home_scripts.h"
#include "game/screens/screen_sounds.h"
#include "game/state/sound_bank_clips.h"
#include "game/state/langugue_control.h"
#include "game/state/music.h"
#include "game/state/option_control.h"
#include "game/state/stored_keys.h"

namespace {

void StopMusic() {
  Music* player = Music::instance;
  if (auto* source = player ? player->musicAudioSource.Get() : nullptr) source->Stop();
}

}  // namespace

void DecorateManager::OnStart() {
  isChangeLanguage = false;
  const auto& store = world().store();
  intShape = store.GetInt(stored_keys::GetShapeDeco, 0);
  intBG = store.GetInt(stored_keys::GetBGColor, 0);
  intPlatform = store.GetInt(stored_keys::GetPlatformColor, 0);
  intMusic = store.GetInt(stored_keys::MusicStyle, 0);
  // The panel component stays off until DecoOn enables it, so it does no per-frame work while
  // closed.
  if (auto* panel = _decoOps.Get()) panel->SetEnabled(false);
}

void DecorateManager::DecoOn() {
  if (auto* panel = _decoOps.Get()) panel->SetEnabled(true);
  if (auto* options = _OptionControl.Get()) options->OptionHide();
  if (auto* a = StartAnimator.Get()) a->SetTrigger("hide");
  if (auto* a = Deco.Get()) {
    // Rebind comes before the trigger, so that the reset cannot undo it.
    a->Rebind();
    a->SetTrigger("DecoOn");
  }
  HomeScripts::isClickBackKey = true;
}

void DecorateManager::DecoOff() {
  HomeScripts::isClickBackKey = false;
  const auto& store = world().store();
  // Values are compared, not presses: a shape stepped from 0 to 1 and back to 0 counts as
  // unchanged. The music style is left out, so changing it alone closes the panel without a
  // reload.
  const bool unchanged = store.GetInt(stored_keys::GetShapeDeco, 0) == intShape &&
                         store.GetInt(stored_keys::GetBGColor, 0) == intBG &&
                         store.GetInt(stored_keys::GetPlatformColor, 0) == intPlatform && !isChangeLanguage;
  if (unchanged) {
    if (auto* a = StartAnimator.Get()) a->SetTrigger("restart");
    if (auto* a = Deco.Get()) a->SetTrigger("DecoNow");
    if (auto* panel = _decoOps.Get()) panel->SetEnabled(false);
    return;
  }
  StopMusic();
  // The overlay goes up before the load is requested, so it can cover the change of scene.
  if (auto* o = _loadingScript.Get()) o->SetActive(true);
  world().LoadScene(content::kHomeSceneIndex);
}

void DecorateManager::CheckLanguege() {
  if (auto* l = _lange.Get()) l->ChangeLanguage();
}

void DecorateManager::PlaySoundOn() { PlayClick(0); }
void DecorateManager::PlaySoundOff() { PlayClick(2); }

void DecorateManager::APlaySound() { StartSequence(SlideSound()); }
void DecorateManager::ALoadingDone() { StartSequence(ReloadScene()); }

eng::Sequence DecorateManager::SlideSound() {
  PlayBankClip(&SoundBankClips::Slide);
  // The wait makes this function a coroutine; its work is done before it.
  co_await eng::NextFrame();
}

eng::Sequence DecorateManager::ReloadScene() {
  StopMusic();
  world().LoadScene(world().activeSceneName());
  co_await eng::NextFrame();
}

bool DecorateManager::HandleMessage(const std::string& name) {
  if (name == "APlaySound") APlaySound();
  else if (name == "ALoadingDone") ALoadingDone();
  else return false;
  return true;
}
