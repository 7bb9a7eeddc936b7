#pragma once
// The sound bank: one effects source every caller plays one-shots on, and the
// named clips and clip sets they pick from. A persistent scene object; the first
// one to reach its first frame wins, later copies destroy their object.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/state/sound_bank_clips.h"

class FXSound : public eng::Component, public SoundBankClips {
 public:
  static inline FXSound* instance = nullptr;
  static inline FXSound*& THIS = instance;

  /// The effects source (the AudioSource on this object), taken at the first frame.
  eng::Ref<eng::AudioSource> fxSound;

  /// Gives the clips to the bank; the scene builder calls it before the first frame.
  void SetClips(const SoundBankClips& clips) { static_cast<SoundBankClips&>(*this) = clips; }

  /// Checks the bank (std::runtime_error naming every short set), publishes the
  /// instance or destroys this copy, takes the source and sets its volume from
  /// the sound setting.
  void OnStart() override;
  void OnDestroy() override;
};

/// 1 with sound on, 0 with it off: the one volume rule for music and effects.
float SoundVolume();
/// Sets the surviving bank's and music player's sources to 1 or 0 at once.
void SetSoundVolume(bool audible);
/// The volume rule with the saved sound setting (after an ad, for one).
void ApplySoundVolume();
