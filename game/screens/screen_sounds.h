#pragma once
// One-shots of the sound bank for the screens: every call is silent when no
// bank exists yet (a level scene built without the boot scene, in tests).
#include <cstddef>

#include "engine/audio/audio_clip.h"

class ClipSet;
struct SoundBankClips;

/// The bank's `Click`[entry].
void PlayClick(size_t entry);
/// A named clip of the bank, e.g. PlayBankClip(&SoundBankClips::Item).
void PlayBankClip(eng::AudioClipPtr SoundBankClips::*clip);
/// Entry `entry` of a named set, e.g. PlayBankSet(&SoundBankClips::LockMap, 0).
void PlayBankSet(ClipSet SoundBankClips::*set, size_t entry);
/// Silences the looped effect: the effects source gets the silent clip, stops and loops no more.
void StopLoopedEffect();
