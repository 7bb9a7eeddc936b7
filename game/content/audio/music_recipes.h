#pragma once
// The three music styles, each a short loop that repeats without a seam.
#include "engine/audio/audio_clip.h"

/// Style 0 bright and bouncy, 1 calm, 2 fast and driving.
eng::AudioClipPtr MusicLoop(int style);
