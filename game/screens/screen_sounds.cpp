/*
 * Plays sound-bank entries named by pointers to members, so callers choose a clip or set without
 * holding the bank itself. PlayClick goes through PlayBankSet, where an entry past the end of the
 * set is silent.
 */
#include "game/screens/screen_sounds.h"

#include "game/play/fx.h"
#include "engine/audio/audio_source.h"
#include "game/state/fx_sound.h"

void PlayClick(size_t entry) { PlayBankSet(&SoundBankClips::Click, entry); }

void PlayBankClip(eng::AudioClipPtr SoundBankClips::*clip) {
  if (FXSound* bank = FXSound::instance) PlayFx(bank->*clip);
}

void PlayBankSet(ClipSet SoundBankClips::*set, size_t entry) {
  FXSound* bank = FXSound::instance;
  if (!bank) return;
  const ClipSet& clips = bank->*set;
  if (entry < clips.size()) PlayFx(clips[entry]);
}

void StopLoopedEffect() {
  FXSound* bank = FXSound::instance;
  if (!bank || !bank->fxSound) return;
  bank->fxSound->clip = bank->none;
  bank->fxSound->loop = false;
  bank->fxSound->Stop();
}
