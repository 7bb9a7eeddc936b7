/*
 * The curtain is moved by animator triggers, and three of the methods can also be reached by
 * message name. Any reference that is not set skips its own step, so the panel can still come in
 * without a coin label.
 */
#include "game/screens/loading_scripts.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/ui/ui_text.h"
#include "game/progression/achievements.h"
#include "game/screens/panel_animator.h"
#include "game/state/coin_manager.h"
#include "game/state/music.h"

void LoadingScripts::StartLoadingIn() {
  if (auto* a = Loading.Get()) a->SetTrigger("loadingpickoff");
}

void LoadingScripts::StartLoadingOut() {
  if (auto* a = Loading.Get()) a->SetTrigger("loadingpickon");
}

void LoadingScripts::LoadingDone() {
  if (auto* p = _panelAnimator.Get()) p->showStart();
  if (auto* t = _coinTxt.Get()) t->text = eng::FormatN0(int64_t(CoinManager::coin));
}

void LoadingScripts::ACheckCreatDone() {
  // This is a poll, not a wait: until the flag is set the call has no effect, and the curtain goes
  // only when the event comes again afterwards.
  if (!Achievements::isLoadDone) return;
  if (auto* a = Loading.Get()) a->SetTrigger("Off");
}

void LoadingScripts::AStopMusic() {
  if (Music* m = Music::instance)
    if (auto* src = m->musicAudioSource.Get()) src->Stop();
}

bool LoadingScripts::HandleMessage(const std::string& name) {
  if (name == "LoadingDone") LoadingDone();
  else if (name == "ACheckCreatDone") ACheckCreatDone();
  else if (name == "AStopMusic") AStopMusic();
  else return false;
  return true;
}
