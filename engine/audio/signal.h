#pragma once
// A sound being made: mono samples at kAudioSampleRate with shaping steps
// (envelopes, filters, gain) that chain, e.g.
//   Synth::Tone(880, 0.1f, Wave::Square).Envelope({.attack = 0.002f, .release = 0.05f}).Gain(0.5f)
// Each step changes the signal in place; on a temporary it returns the result
// by value, so a chain never leaves a reference to a dead temporary.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng {

/// Attack, decay, sustain, release. Attack rises from 0 to 1 from the start,
/// decay falls to `sustain`, and the last `release` seconds fall to 0.
/// Times are in seconds; a time of 0 skips that stage.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;  ///< Level held after the decay, 0..1.
  float release = 0.02f;
};

class Signal {
 public:
  Signal() = default;
  explicit Signal(std::vector<float> samples) : samples_(std::move(samples)) {}

  const std::vector<float>& samples() const { return samples_; }
  std::vector<float>& samples() { return samples_; }
  int sampleCount() const { return int(samples_.size()); }
  float seconds() const { return float(samples_.size()) / kAudioSampleRate; }
  float peak() const;

  /// Shapes the loudness with an ADSR envelope over the signal's length.
  Signal& Envelope(const Adsr& adsr) &;
  Signal Envelope(const Adsr& adsr) &&;
  /// Exponential fade: the level halves every `halfLifeSeconds` from the
  /// start (hits, plucks, bells). A half-life of 0 or less changes nothing.
  Signal& Decay(float halfLifeSeconds) &;
  Signal Decay(float halfLifeSeconds) &&;
  /// Multiplies every sample.
  Signal& Gain(float factor) &;
  Signal Gain(float factor) &&;
  /// One-pole low-pass: keeps what is below `cutoffHz` (dulls, rumbles).
  Signal& LowPass(float cutoffHz) &;
  Signal LowPass(float cutoffHz) &&;
  /// Low-pass whose cutoff glides exponentially from `fromHz` to `toHz` over
  /// the signal (a noise "whoosh" opening up, an explosion dying down).
  Signal& LowPass(float fromHz, float toHz) &;
  Signal LowPass(float fromHz, float toHz) &&;
  /// One-pole high-pass: keeps what is above `cutoffHz` (thin clicks, hiss).
  Signal& HighPass(float cutoffHz) &;
  Signal HighPass(float cutoffHz) &&;
  /// Scales so the loudest sample reaches `peak`; a silent signal stays silent.
  Signal& Normalize(float peak = 1.0f) &;
  Signal Normalize(float peak = 1.0f) &&;

  /// The finished clip.
  AudioClipPtr ToClip(std::string name) const&;
  AudioClipPtr ToClip(std::string name) &&;

 private:
  void LowPassGlide(float fromHz, float toHz);
  std::vector<float> samples_;
};

}  // namespace eng
