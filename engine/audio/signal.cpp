/*
 * Shapes a buffer of mono samples in place. The steps for named signals do the work and return the
 * signal itself; those for temporaries call them and move the buffer into the result. Filters
 * start from a zero state on each call, and ToClip ends the chain by copying or moving the samples
 * into a clip.
 */
#include "engine/audio/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

int SecondsToSamples(float seconds) {
  if (!(seconds > 0)) return 0;  // also catches NaN
  return int(std::lround(double(seconds) * kAudioSampleRate));
}

// Coefficient of a one-pole filter y += a (x - y) for a cutoff frequency.
float OnePoleCoefficient(float cutoffHz) {
  // A coefficient of 0 freezes the filter at zero, so LowPass gives silence and HighPass leaves
  // the signal unchanged.
  if (!(cutoffHz > 0)) return 0;
  return float(1.0 - std::exp(-2.0 * std::numbers::pi * double(cutoffHz) / kAudioSampleRate));
}

}  // namespace

float Signal::peak() const {
  float p = 0;
  for (float s : samples_) p = std::max(p, std::fabs(s));
  return p;
}

Signal& Signal::Envelope(const Adsr& adsr) & {
  const int n = sampleCount();
  const int attack = SecondsToSamples(adsr.attack);
  const int decay = SecondsToSamples(adsr.decay);
  const int release = SecondsToSamples(adsr.release);
  const float sustain = std::clamp(adsr.sustain, 0.0f, 1.0f);
  for (int i = 0; i < n; ++i) {
    float level;
    // A stage of zero length is skipped by these comparisons, so its division by zero is never
    // reached.
    if (i < attack) {
      level = float(i) / float(attack);
    } else if (i < attack + decay) {
      level = 1.0f - (1.0f - sustain) * float(i - attack) / float(decay);
    } else {
      level = sustain;
    }
    const int remaining = n - i;
    // The release scales whatever level the stages above gave, so it can overlap them. With 10
    // samples and a release of 4, the last four factors are 3/4, 2/4, 1/4 and 0. A release longer
    // than the signal starts part-way down.
    if (remaining <= release) level *= float(remaining - 1) / float(release);
    samples_[size_t(i)] *= level;
  }
  return *this;
}

Signal& Signal::Decay(float halfLifeSeconds) & {
  if (!(halfLifeSeconds > 0)) return *this;
  // Multiplying by a per-sample factor keeps this cheap on long tails.
  const double step = std::exp2(-1.0 / (double(halfLifeSeconds) * kAudioSampleRate));
  // Double precision limits the rounding error that builds up over the repeated product. With a
  // half-life of 100 samples, the level is 0.5 at sample 100 and 0.25 at sample 200.
  double level = 1.0;
  for (float& s : samples_) {
    s = float(s * level);
    level *= step;
  }
  return *this;
}

Signal& Signal::Gain(float factor) & {
  for (float& s : samples_) s *= factor;
  return *this;
}

Signal& Signal::LowPass(float cutoffHz) & {
  LowPassGlide(cutoffHz, cutoffHz);
  return *this;
}

Signal& Signal::LowPass(float fromHz, float toHz) & {
  LowPassGlide(fromHz, toHz);
  return *this;
}

void Signal::LowPassGlide(float fromHz, float toHz) {
  const int n = sampleCount();
  if (n == 0) return;
  // An exponential glide needs two positive ends; otherwise the cutoff stays at `fromHz`.
  const bool glide = fromHz != toHz && fromHz > 0 && toHz > 0;
  const double ratio = glide ? double(toHz) / double(fromHz) : 1.0;
  float a = OnePoleCoefficient(fromHz);
  float y = 0;
  for (int i = 0; i < n; ++i) {
    // Equal times give equal ratios: from 4000 to 1000 Hz the cutoff is 2000 Hz halfway. As i
    // stays below n, `toHz` itself is not quite reached.
    if (glide) a = OnePoleCoefficient(float(fromHz * std::pow(ratio, double(i) / n)));
    y += a * (samples_[size_t(i)] - y);
    samples_[size_t(i)] = y;
  }
}

Signal& Signal::HighPass(float cutoffHz) & {
  // What the low-pass takes out is what the high-pass keeps.
  const float a = OnePoleCoefficient(cutoffHz);
  float low = 0;
  for (float& s : samples_) {
    // `low` follows the slow part of the input, so a constant offset fades out of the result.
    low += a * (s - low);
    s -= low;
  }
  return *this;
}

Signal& Signal::Normalize(float target) & {
  const float p = peak();
  // Skips silent and empty signals, whose peak of 0 would divide by zero. A peak of 0.5 with a
  // target of 0.9 gives a factor of 1.8.
  if (p > 0) Gain(target / p);
  return *this;
}

// Within these bodies the object is an lvalue, so the call picks the in-place overload and does
// not recurse.
Signal Signal::Envelope(const Adsr& adsr) && { return std::move(Envelope(adsr)); }
Signal Signal::Decay(float halfLifeSeconds) && { return std::move(Decay(halfLifeSeconds)); }
Signal Signal::Gain(float factor) && { return std::move(Gain(factor)); }
Signal Signal::LowPass(float cutoffHz) && { return std::move(LowPass(cutoffHz)); }
Signal Signal::LowPass(float fromHz, float toHz) && { return std::move(LowPass(fromHz, toHz)); }
Signal Signal::HighPass(float cutoffHz) && { return std::move(HighPass(cutoffHz)); }
Signal Signal::Normalize(float target) && { return std::move(Normalize(target)); }

AudioClipPtr Signal::ToClip(std::string name) const& { return std::make_shared<const AudioClip>(std::move(name), samples_); }
AudioClipPtr Signal::ToClip(std::string name) && {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples_));
}

}  // namespace eng
