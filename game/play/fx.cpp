/*
 * Looks the shared effects source up again on each call, through Source(). Without a sound bank
 * the play and stop calls do nothing and FxIsPlaying returns false, so callers need no check of
 * their own.
 */
#include "game/play/fx.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/state/fx_sound.h"

namespace {
eng::AudioSource* Source() {
  FXSound* fx = FXSound::instance;
  return fx ? fx->fxSound.Get() : nullptr;
}
}  // namespace

void PlayFx(const eng::AudioClipPtr& clip) {
  if (auto* s = Source(); s && clip) s->PlayOneShot(clip, 1);
}

void PlayRandomFx(const ClipSet& set) {
  if (set.empty()) return;
  // The upper bound is excluded: a set of 3 gives index 0, 1 or 2.
  int i = eng::World::Current()->random.cosmetic.RangeInt(0, int(set.size()));
  PlayFx(set[size_t(i)]);
}

void StopFxMainClip() {
  auto* s = Source();
  if (!s) return;
  s->clip = FXSound::instance->none;
  s->loop = false;
  s->Stop();
}

bool FxIsPlaying() {
  auto* s = Source();
  return s && s->isPlaying();
}

void PlayFxMainClip(const eng::AudioClipPtr& clip) {
  auto* s = Source();
  if (!s || !clip) return;
  s->clip = clip;
  s->loop = false;
  s->Play();
}
