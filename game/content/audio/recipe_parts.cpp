/*
 * Builds the shared one-shot sounds by mixing tones, sweeps and noise and shaping them with
 * filters, envelopes and decays. Many inner times are fractions of the requested length, so a
 * longer sound stretches as a whole. The noisy recipes take a seed from the caller, which varies
 * the grain without changing the kind of sound.
 */
#include "game/content/audio/recipe_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sound_recipes {

using eng::Adsr;
using eng::Signal;
using eng::Synth;
using eng::Wave;

Signal Tick(float hz, float seconds, Wave wave) {
  return Synth::Tone(hz, seconds, wave).Envelope({.attack = 0.001f, .release = seconds * 0.5f}).Decay(seconds / 4);
}

// The overtones decay faster than the whole, so the note starts bright and ends nearly pure. The
// factor 3.01 puts the upper one slightly off the true harmonic, which makes it shimmer.
Signal Chime(float hz, float seconds) {
  return Synth::Mix({Synth::Tone(hz, seconds, Wave::Sine),
                     Synth::Tone(hz * 2.0f, seconds, Wave::Sine).Gain(0.35f).Decay(seconds / 6),
                     Synth::Tone(hz * 3.01f, seconds, Wave::Sine).Gain(0.15f).Decay(seconds / 10)})
      .Envelope({.attack = 0.002f, .release = seconds * 0.3f})
      .Decay(seconds / 3);
}

// Notes overlap, because a chime rings on after the next one starts: "C6 G6" with beat 0.07 and
// ring 0.3 starts chimes at 0 and 0.07 s and ends at 0.37 s. An empty string gives an empty
// signal.
Signal ChimeLine(std::string_view notes, float beat, float ring) {
  Signal out;
  float at = 0;
  size_t pos = 0;
  while (pos < notes.size()) {
    if (notes[pos] == ' ') {
      ++pos;
      continue;
    }
    // For the last note find returns npos, which the min turns into the end of the string.
    size_t end = std::min(notes.find(' ', pos), notes.size());
    std::string_view note = notes.substr(pos, end - pos);
    pos = end;
    if (note != "-") out = Synth::Layer(out, Chime(Synth::NoteHz(note), ring), at);
    // Time moves on for a "-" as well, which is what makes it a rest.
    at += beat;
  }
  return out;
}

Signal Thud(float fromHz, float toHz, float seconds, std::uint64_t seed) {
  Signal body = Synth::Sweep(fromHz, toHz, seconds, Wave::Sine).Envelope({.attack = 0.002f, .release = seconds * 0.6f});
  Signal slap = Synth::Noise(0.03f, seed).LowPass(2500).Decay(0.006f).Gain(0.6f);
  return Synth::Mix(body, slap).Normalize(0.9f);
}

Signal Crack(float brightnessHz, float seconds, std::uint64_t seed) {
  Signal snap = Synth::Noise(seconds, seed).HighPass(brightnessHz).Decay(seconds / 8);
  Signal knock = Synth::Sweep(420, 140, seconds * 0.6f, Wave::Triangle).Decay(seconds / 10).Gain(0.5f);
  // A second, smaller snap just after the first: bones rarely break clean.
  Signal splinter = Synth::Noise(seconds * 0.5f, seed + 101).HighPass(brightnessHz * 1.3f).Decay(seconds / 12).Gain(0.5f);
  // With a length of 0.2 s the splinter runs from 0.036 to 0.136 s, so it stays inside the first
  // snap's length.
  return Synth::Layer(Synth::Mix(snap, knock), splinter, seconds * 0.18f).Normalize(0.85f);
}

// Passing a higher fromHz than toHz makes the band close instead of open. The attack and release
// take 85 percent of the length, leaving a short held middle.
Signal Whoosh(float fromHz, float toHz, float seconds, std::uint64_t seed) {
  return Synth::Noise(seconds, seed)
      .LowPass(fromHz, toHz)
      .HighPass(fromHz * 0.3f)
      .Envelope({.attack = seconds * 0.35f, .decay = 0, .sustain = 1, .release = seconds * 0.5f})
      .Normalize(0.6f);
}

Signal Boom(float seconds, float brightnessHz, float subHz, std::uint64_t seed) {
  Signal blast = Synth::Noise(seconds, seed).LowPass(brightnessHz, 70).Decay(seconds / 5);
  Signal sub = Synth::Sweep(subHz, subHz * 0.4f, seconds, Wave::Sine).Decay(seconds / 4).Gain(0.9f);
  Signal crackle = Synth::Noise(seconds * 0.4f, seed + 7).HighPass(3000).Decay(seconds / 14).Gain(0.3f);
  return Synth::Mix({blast, sub, crackle}).Envelope({.attack = 0.003f, .release = seconds * 0.4f}).Normalize(0.95f);
}

Signal Buzz(float hz, Wave wave) {
  Signal one = Synth::Tone(hz, 0.12f, wave).LowPass(1800).Envelope({.attack = 0.004f, .release = 0.03f});
  // The envelope is applied before joining, so both buzzes fade out around the gap; the total is
  // 0.12 + 0.05 + 0.12 = 0.29 s.
  return Synth::Concat({one, Synth::Silence(0.05f), one}).Normalize(0.5f);
}

Signal Boing(float baseHz, float seconds) {
  // A pitch bend of a decaying sine around the base: the spring settling.
  const int n = int(seconds * eng::kAudioSampleRate);
  // A negative length gives an empty buffer; cast directly to size_t it would ask for a huge one.
  std::vector<float> out(size_t(std::max(n, 0)));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / eng::kAudioSampleRate;
    const double wobble = std::exp(-t * 6.0) * std::sin(2 * std::numbers::pi * 9.0 * t);
    const double hz = baseHz * (1.0 + 0.6 * wobble);
    // The phase is summed sample by sample because the frequency keeps changing; computing it as
    // hz * t would bend the pitch wrongly. From a base of 180 Hz the first swing reaches about 271
    // Hz near 0.028 s, then the swings shrink.
    phase += hz / eng::kAudioSampleRate;
    out[size_t(i)] = float(std::sin(2 * std::numbers::pi * phase));
  }
  return Signal(std::move(out)).Envelope({.attack = 0.003f, .release = seconds * 0.4f}).Decay(seconds / 3).Normalize(0.8f);
}

}  // namespace sound_recipes
