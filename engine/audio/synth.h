#pragma once
// Makes the game's sounds from code at start, so there are no binary assets.
// A recipe is a few lines, e.g.
//   auto click = Synth::Tone(1800, 0.03f, Wave::Square).Decay(0.005f).Gain(0.4f).ToClip("click");
//   auto boom  = Synth::Noise(1.2f, 7).LowPass(3000, 80).Decay(0.25f).Normalize(0.9f).ToClip("boom");
//   auto loop  = Synth::Mix(Synth::Melody("C4 E4 G4 E4", 0.25f, Wave::Triangle, {}),
//                           Synth::Melody("C2:4", 0.25f, Wave::Sine, {})).ToClip("loop");
// Everything is deterministic: noise comes from an explicit seed.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/audio/signal.h"

namespace eng {

/// Oscillator shapes. Noise as an oscillator holds a new random level every
/// cycle, so its frequency sets how coarse it sounds (a low rate rumbles).
enum class Wave { Sine, Square, Saw, Triangle, Noise };

class Synth {
 public:
  Synth() = delete;

  /// A steady tone at full scale (peak 1) of `seconds` length.
  static Signal Tone(float hz, float seconds, Wave wave = Wave::Sine);
  /// A tone whose pitch glides exponentially from `fromHz` to `toHz` (a drop
  /// for thuds and falls, a rise for pickups and launches).
  static Signal Sweep(float fromHz, float toHz, float seconds, Wave wave = Wave::Sine);
  /// White noise at full scale; the same seed gives the same samples.
  static Signal Noise(float seconds, std::uint64_t seed);
  static Signal Silence(float seconds);

  /// Sums the parts sample by sample from their starts; as long as the
  /// longest. The sum may exceed 1: follow with Gain or Normalize.
  static Signal Mix(const Signal& a, const Signal& b);
  static Signal Mix(std::initializer_list<Signal> parts);
  /// The parts one after another.
  static Signal Concat(std::initializer_list<Signal> parts);
  /// `overlay` added onto `base` starting `atSeconds` in; grows if it runs past.
  static Signal Layer(const Signal& base, const Signal& overlay, float atSeconds);

  /// Frequency of a note name in equal temperament, A4 = 440 Hz: a letter
  /// A-G, an optional '#' or 'b', and an octave ("C4", "F#3", "Bb5").
  /// Throws std::invalid_argument for anything else, so a typo in a recipe
  /// shows at start.
  static float NoteHz(std::string_view note);
  /// A line of notes separated by spaces, each a note name or "-" for a
  /// rest, with an optional ":beats" length (default 1, fractions allowed):
  /// "C4 E4 G4:2 -:0.5 C5:1.5". Each note is a tone of `wave` shaped by
  /// `envelope`. Throws std::invalid_argument on a bad token.
  static Signal Melody(std::string_view notes, float beatSeconds, Wave wave, const Adsr& envelope);
};

}  // namespace eng
