#pragma once
// Building blocks the clip recipes share: the few kinds of sound the game is
// made of (ticks, chimes, thuds, cracks, whooshes, booms), each with the knobs
// that make one recipe differ from the next.
#include <cstdint>
#include <string_view>

#include "engine/audio/signal.h"
#include "engine/audio/synth.h"

namespace sound_recipes {

/// A button tick: a very short tone with a fast fall.
eng::Signal Tick(float hz, float seconds, eng::Wave wave);
/// A bell-like note: fundamental plus two soft overtones, ringing out.
eng::Signal Chime(float hz, float seconds);
/// Notes of `notes` (see Synth::Melody) played as chimes, `beat` seconds apart.
eng::Signal ChimeLine(std::string_view notes, float beat, float ring);
/// A body landing: a pitch drop in the low range with a noisy attack.
eng::Signal Thud(float fromHz, float toHz, float seconds, std::uint64_t seed);
/// A snap: a burst of bright noise with a short woody knock under it.
eng::Signal Crack(float brightnessHz, float seconds, std::uint64_t seed);
/// Air rushing past: noise whose band opens from `fromHz` to `toHz`.
eng::Signal Whoosh(float fromHz, float toHz, float seconds, std::uint64_t seed);
/// A blast: a noise burst dying from bright to a rumble, with a falling sub tone.
eng::Signal Boom(float seconds, float brightnessHz, float subHz, std::uint64_t seed);
/// A refused action: two low buzzes.
eng::Signal Buzz(float hz, eng::Wave wave);
/// A spring: a pitch that wobbles up and down as it fades.
eng::Signal Boing(float baseHz, float seconds);

}  // namespace sound_recipes
