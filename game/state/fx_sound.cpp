/*
 * Keeps one surviving sound bank and applies the on/off volume rule to its source and the music
 * player's. OnStart validates, publishes and sets the first volume, and SetSoundVolume later
 * reaches both sources through the two instance pointers.
 */
#include "game/state/fx_sound.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/state/music.h"
#include "game/state/settings_prefs.h"

void FXSound::OnStart() {
  // A set too short for its callers would fail in play; fail here instead.
  if (std::string problems = Validate(); !problems.empty())
    throw std::runtime_error("sound bank on '" + gameObject().name + "' is incomplete:\n" + problems);
  // The check above comes first so that a bank that throws is not published.
  if (!instance) {
    instance = this;
    world().DontDestroyOnLoad(&gameObject());
  } else if (instance != this) {
    world().Destroy(&gameObject());
  }
  // A losing copy gets here too, but touches just the source on its own object.
  fxSound = gameObject().GetComponent<eng::AudioSource>();
  if (fxSound) fxSound->volume = SoundVolume();
}

void FXSound::OnDestroy() {
  if (instance == this) instance = nullptr;
}

float SoundVolume() { return SettingsPrefs::_sound ? 1.0f : 0.0f; }

void ApplySoundVolume() { SetSoundVolume(SettingsPrefs::_sound); }

// Leaves the saved setting alone, so ApplySoundVolume can undo a temporary mute.
void SetSoundVolume(bool audible) {
  const float volume = audible ? 1.0f : 0.0f;
  if (Music::instance && Music::instance->musicAudioSource) Music::instance->musicAudioSource->volume = volume;
  if (FXSound::instance && FXSound::instance->fxSound) FXSound::instance->fxSound->volume = volume;
}
