/*
 * Renders a looping music clip from note strings held in a table of styles. The lead and bass are
 * checked against a length of sixteen beats, then the pad, kicks and hats are laid over them. The
 * check lets a line miss by a hundredth of a second, so the mix is cut to the exact loop length
 * after the last layer.
 */
#include "game/content/audio/music_recipes.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/synth.h"
#include "game/content/audio/recipe_parts.h"

namespace {

using eng::Adsr;
using eng::Signal;
using eng::Synth;
using eng::Wave;

// Lines are written as note:beats, and a note without a number lasts one beat, so "G5 E5:0.5"
// fills one and a half. A null pad means the style has none.
struct Style {
  const char* name;
  float beat;  // seconds per beat
  const char* lead;
  Wave leadWave;
  const char* bass;
  const char* pad;
  int kicksPerBar;  // drums on the beats; 0 for none
  bool hats;
};

// Four bars of four beats each; lines must fill exactly 16 beats so the loop closes.
const Style kStyles[3] = {
    {"MusicBright", 0.25f,
     "C5:0.5 E5:0.5 G5 E5:0.5 G5:0.5 A5 G5:0.5 E5:0.5 F5 D5:2 "
     "F5:0.5 A5:0.5 C6 A5:0.5 G5:0.5 E5 D5 C5:3",
     Wave::Square, "C3:2 C3:2 A2:2 A2:2 F2:2 F2:2 G2:2 G2:2", nullptr, 4, true},
    {"MusicCalm", 0.4f,
     "E5:2 G5:2 A5:3 G5 E5:2 D5:2 C5:4",
     Wave::Triangle, "A2:4 F2:4 C3:4 G2:4", "A3:4 F3:4 E3:4 D3:4", 1, false},
    {"MusicDrive", 0.19f,
     "A4:0.5 A4:0.5 C5:0.5 A4:0.5 D5:0.5 A4:0.5 E5:0.5 D5:0.5 "
     "A4:0.5 A4:0.5 C5:0.5 A4:0.5 G5:0.5 E5:0.5 D5:0.5 C5:0.5 "
     "F4:0.5 F4:0.5 A4:0.5 F4:0.5 C5:0.5 A4:0.5 D5:0.5 C5:0.5 "
     "G4:0.5 G4:0.5 B4:0.5 G4:0.5 D5:0.5 B4:0.5 E5:0.5 D5:0.5",
     Wave::Saw, "A2:0.5 A2:0.5 A3:0.5 A2:0.5 A2:0.5 A3:0.5 A2:0.5 A3:0.5 "
                "A2:0.5 A2:0.5 A3:0.5 A2:0.5 A2:0.5 A3:0.5 A2:0.5 A3:0.5 "
                "F2:0.5 F2:0.5 F3:0.5 F2:0.5 F2:0.5 F3:0.5 F2:0.5 F3:0.5 "
                "G2:0.5 G2:0.5 G3:0.5 G2:0.5 G2:0.5 G3:0.5 G2:0.5 G3:0.5",
     nullptr, 4, true},
};

Signal Kick() {
  return Synth::Sweep(150, 45, 0.16f, Wave::Sine).Envelope({.attack = 0.001f, .release = 0.05f}).Decay(0.05f);
}

Signal Hat(std::uint64_t seed) { return Synth::Noise(0.04f, seed).HighPass(6000).Decay(0.008f).Gain(0.35f); }

Signal Render(const Style& s) {
  // Bright gives 16 * 0.25 = 4 s, calm 6.4 s and drive 3.04 s.
  const float loopSeconds = 16 * s.beat;
  Signal lead = Synth::Melody(s.lead, s.beat, s.leadWave, {.attack = 0.01f, .decay = 0.08f, .sustain = 0.6f, .release = 0.04f})
                    .LowPass(s.leadWave == Wave::Triangle ? 2500.0f : 1800.0f)
                    .Gain(0.28f);
  Signal bass = Synth::Melody(s.bass, s.beat, Wave::Triangle, {.attack = 0.01f, .release = 0.05f}).Gain(0.45f);
  // A line of the wrong length would drift against the others on every repeat.
  for (const Signal* line : {&lead, &bass})
    if (std::abs(line->seconds() - loopSeconds) > 0.01f)
      throw std::logic_error(std::string(s.name) + ": a line is " + std::to_string(line->seconds() / s.beat) +
                             " beats, the loop 16");
  Signal mix = Synth::Mix(lead, bass);
  // The pad is not covered by the length check above, so its string has to be kept at 16 beats by
  // hand.
  if (s.pad) mix = Synth::Mix(mix, Synth::Melody(s.pad, s.beat, Wave::Sine, {.attack = 0.3f, .release = 0.3f}).Gain(0.2f));
  if (s.kicksPerBar > 0) {
    // Four kicks per bar fall on each beat; a single one falls on the bar's first beat, every 1.6
    // s in the calm style.
    const float every = 4 * s.beat / float(s.kicksPerBar);
    // The small margin stops rounding in the running sum from adding a kick at the loop's very
    // end, where the repeat brings its own first kick.
    for (float at = 0; at < loopSeconds - 1e-4f; at += every) mix = Synth::Layer(mix, Kick().Gain(0.5f), at);
  }
  // Hats fall a quarter and three quarters of the way through each beat, between the kicks: at
  // 0.25, 0.75 and so on up to 15.75 beats.
  if (s.hats)
    for (int i = 0; i < 32; ++i) mix = Synth::Layer(mix, Hat(700 + std::uint64_t(i)), (float(i) + 0.5f) * s.beat * 0.5f);
  // Cut to the bar line so the loop repeats in time.
  mix.samples().resize(size_t(loopSeconds * eng::kAudioSampleRate), 0.0f);
  return std::move(mix).Normalize(0.6f);
}

}  // namespace

// An index outside 0 to 2 falls back to the bright style instead of reading past the table.
eng::AudioClipPtr MusicLoop(int style) {
  const Style& s = kStyles[style < 0 || style > 2 ? 0 : style];
  return Render(s).ToClip(s.name);
}
