#pragma once
// The sound bank's and the music player's clips, synthesised from the recipes
// in this folder. Made once per process on first use and shared by every bank
// object (clips are immutable).
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/state/sound_bank_clips.h"

const SoundBankClips& SynthesisedSoundBank();
/// Seven entries over three loops, laid out so that both the home screen's
/// entries 0, 1, 2 and the decoration panel's 0, 4, 6 give styles 0, 1, 2.
const std::vector<eng::AudioClipPtr>& SynthesisedMusic();
