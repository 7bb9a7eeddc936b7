#pragma once
// Per-character sounds: each of the 18 characters flies, hits and breaks with
// its own pitch and timbre, and has its own home-intro blast.
#include "engine/audio/audio_clip.h"
#include "game/state/sound_bank_clips.h"

SOUND_CHARACTER CharacterSounds(int character);
eng::AudioClipPtr IntroExplosionFor(int character);
/// The launch shout.
eng::AudioClipPtr WooHooShout();
