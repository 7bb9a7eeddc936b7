/*
 * Generates raw signals and combines them into longer or denser ones. Tone and Sweep share one
 * oscillator and differ in the frequency function they hand it; both Mix forms go through Layer,
 * and Melody parses text into tones and rests that it appends in turn. Lengths in seconds become
 * whole sample counts first, with zero, negative and NaN lengths giving none.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/core/random.h"

namespace eng {
namespace {

size_t SampleCount(float seconds) {
  if (!(seconds > 0)) return 0;  // also catches NaN
  return size_t(std::lround(double(seconds) * kAudioSampleRate));
}

// Runs an oscillator whose frequency at sample i of n is hzAt(i, n).
template <class HzAt>
Signal Oscillate(size_t n, Wave wave, HzAt hzAt) {
  std::vector<float> out(n);
  RandomStream noise(1);  // fixed: pitched noise must sound the same every run
  float held = noise.Range(-1, 1);
  // Accumulating phase, instead of computing it from i, lets the frequency change without a jump
  // in the wave.
  double phase = 0;  // in cycles, [0, 1)
  for (size_t i = 0; i < n; ++i) {
    const double p = phase;
    float s = 0;
    switch (wave) {
      case Wave::Sine: s = float(std::sin(2 * std::numbers::pi * p)); break;
      case Wave::Square: s = p < 0.5 ? 1.0f : -1.0f; break;
      case Wave::Saw: s = float(2 * p - 1); break;
      // Runs from -1 at the start of a cycle up to 1 at its middle and back.
      case Wave::Triangle: s = float(1 - 4 * std::fabs(p - 0.5)); break;
      case Wave::Noise: s = held; break;
    }
    out[i] = s;
    // A negative frequency counts as 0, so the phase holds still and stays in range.
    phase += std::max(0.0, double(hzAt(i, n))) / kAudioSampleRate;
    if (phase >= 1) {
      // floor drops all whole cycles, which matters when the frequency exceeds the sample rate:
      // 2.3 becomes 0.3.
      phase -= std::floor(phase);
      held = noise.Range(-1, 1);
    }
  }
  return Signal(std::move(out));
}

[[noreturn]] void BadNote(std::string_view token, const char* why) {
  throw std::invalid_argument("bad note '" + std::string(token) + "': " + why);
}

}  // namespace

Signal Synth::Tone(float hz, float seconds, Wave wave) {
  return Oscillate(SampleCount(seconds), wave, [hz](size_t, size_t) { return hz; });
}

Signal Synth::Sweep(float fromHz, float toHz, float seconds, Wave wave) {
  const size_t n = SampleCount(seconds);
  if (!(fromHz > 0) || !(toHz > 0))  // no exponential glide through 0: go straight
    return Oscillate(n, wave, [=](size_t i, size_t count) { return fromHz + (toHz - fromHz) * float(i) / float(count); });
  // Halfway from 400 to 100 Hz the pitch is 200 Hz. `count` cannot be 0 here, as the oscillator
  // calls this only while it has samples to fill.
  const double ratio = double(toHz) / double(fromHz);
  return Oscillate(n, wave, [=](size_t i, size_t count) { return float(fromHz * std::pow(ratio, double(i) / double(count))); });
}

Signal Synth::Noise(float seconds, std::uint64_t seed) {
  std::vector<float> out(SampleCount(seconds));
  RandomStream random(seed);
  for (float& s : out) s = random.Range(-1, 1);
  return Signal(std::move(out));
}

Signal Synth::Silence(float seconds) { return Signal(std::vector<float>(SampleCount(seconds), 0.0f)); }

Signal Synth::Mix(const Signal& a, const Signal& b) { return Layer(a, b, 0); }

Signal Synth::Mix(std::initializer_list<Signal> parts) {
  // Layering onto an empty signal makes the first part the base; an empty list gives an empty
  // signal.
  Signal out;
  for (const Signal& part : parts) out = Layer(out, part, 0);
  return out;
}

Signal Synth::Concat(std::initializer_list<Signal> parts) {
  std::vector<float> out;
  for (const Signal& part : parts) out.insert(out.end(), part.samples().begin(), part.samples().end());
  return Signal(std::move(out));
}

Signal Synth::Layer(const Signal& base, const Signal& overlay, float atSeconds) {
  const size_t offset = SampleCount(atSeconds);
  std::vector<float> out = base.samples();
  // Grows but never cuts the base: 100 samples with a 50-sample overlay at offset 80 become 130. A
  // negative start counts as 0.
  out.resize(std::max(out.size(), offset + overlay.samples().size()), 0.0f);
  for (size_t i = 0; i < overlay.samples().size(); ++i) out[offset + i] += overlay.samples()[i];
  return Signal(std::move(out));
}

float Synth::NoteHz(std::string_view note) {
  static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  // The length check also makes the read of note[1] below valid.
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') BadNote(note, "expected a letter A-G");
  int semitone = kSemitoneOfLetter[note[0] - 'A'];
  size_t at = 1;
  // The semitone may leave 0-11 and cross the octave: "Cb4" gives -1, the same pitch as "B3".
  if (note[at] == '#') ++semitone, ++at;
  else if (note[at] == 'b') --semitone, ++at;
  int octave = 0;
  const char* first = note.data() + at;
  const char* last = note.data() + note.size();
  auto [end, error] = std::from_chars(first, last, octave);
  // Comparing `end` with `last` refuses trailing text such as "C4x"; "C#" fails because no digits
  // follow.
  if (error != std::errc() || end != last || first == last) BadNote(note, "expected an octave number");
  if (octave < 0 || octave > 9) BadNote(note, "octave out of 0-9");
  // Semitones from A4, where A is 9 above C: "C4" gives -9, about 261.6 Hz, and "C5" gives 3.
  const int fromA4 = (octave - 4) * 12 + semitone - 9;
  return float(440.0 * std::exp2(fromA4 / 12.0));
}

Signal Synth::Melody(std::string_view notes, float beatSeconds, Wave wave, const Adsr& envelope) {
  std::vector<float> out;
  size_t pos = 0;
  while (pos < notes.size()) {
    if (notes[pos] == ' ') {
      ++pos;
      continue;
    }
    // The last token has no space after it; min turns the npos from find into the end of the text.
    const size_t end = std::min(notes.find(' ', pos), notes.size());
    const std::string_view token = notes.substr(pos, end - pos);
    pos = end;

    // Without a colon this is npos, and the substr below then takes the whole token as the pitch.
    const size_t colon = token.find(':');
    const std::string_view pitch = token.substr(0, colon);
    float beats = 1;
    if (colon != std::string_view::npos) {
      // from_chars for float is locale-free, unlike strtof.
      const std::string_view length = token.substr(colon + 1);
      auto [lengthEnd, error] = std::from_chars(length.data(), length.data() + length.size(), beats);
      if (error != std::errc() || lengthEnd != length.data() + length.size() || !(beats > 0))
        BadNote(token, "expected a positive number of beats after ':'");
    }
    // At 0.25 seconds a beat, "G4:2" lasts 0.5 seconds.
    const float seconds = beats * beatSeconds;
    // The rest is recognised before NoteHz, which would throw on "-". The envelope is applied to
    // each note by itself, so its release falls within that note's length.
    const Signal part = pitch == "-" ? Silence(seconds) : Tone(NoteHz(pitch), seconds, wave).Envelope(envelope);
    out.insert(out.end(), part.samples().begin(), part.samples().end());
  }
  return Signal(std::move(out));
}

}  // namespace eng
