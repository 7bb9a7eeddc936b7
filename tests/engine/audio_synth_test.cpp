// Synthesised clips: lengths, silence, determinism, shaping and the note
// parser, plus the kind of recipes the game's sound bank is made of.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/synth.h"

namespace {

using eng::Adsr;
using eng::Signal;
using eng::Synth;
using eng::Wave;

// Rounds to the nearest sample, and the tests expect synthesised lengths to agree with this
// exactly.
int Samples(double seconds) { return int(std::lround(seconds * eng::kAudioSampleRate)); }

// Zero crossings per second over [from, to) seconds: twice the frequency of a tone.
double CrossingsPerSecond(const Signal& s, double from, double to) {
  // Each sample is compared with the one before it, so the loop starts one past `begin` to stay
  // inside the window. Zero counts as not negative, so a silent stretch adds no crossings.
  int begin = Samples(from), end = Samples(to), crossings = 0;
  for (int i = begin + 1; i < end; ++i)
    if ((s.samples()[i - 1] < 0) != (s.samples()[i] < 0)) ++crossings;
  // A tone crosses zero twice per cycle, so callers halve this: 880 crossings per second mean 440
  // Hz.
  return crossings / (to - from);
}

// Root mean square level, used as a measure of loudness. An empty signal gives 0 instead of
// dividing by zero.
double Rms(const Signal& s) {
  double sum = 0;
  for (float v : s.samples()) sum += double(v) * v;
  return s.samples().empty() ? 0 : std::sqrt(sum / s.samples().size());
}

TEST(SynthTest, RecipesHaveTheirLengthAndSound) {
  struct Case {
    const char* name;
    std::function<Signal()> make;
    double seconds;
  };
  const Adsr pluck{.attack = 0.002f, .decay = 0.05f, .sustain = 0.4f, .release = 0.03f};
  // The combined recipes show how lengths add up. Mix lasts as long as its longer part (0.25 s
  // against 0.05 s), Layer ends at offset plus length (0.08 + 0.3 = 0.38 s), and Concat sums (0.15
  // + 0.05 = 0.2 s). In the music bar, four notes of 0.25 s match one note held for four beats.
  std::vector<Case> cases = {
      {"sine", [] { return Synth::Tone(440, 0.5f, Wave::Sine); }, 0.5},
      {"square", [] { return Synth::Tone(440, 0.25f, Wave::Square); }, 0.25},
      {"saw", [] { return Synth::Tone(440, 0.25f, Wave::Saw); }, 0.25},
      {"triangle", [] { return Synth::Tone(440, 0.25f, Wave::Triangle); }, 0.25},
      {"pitched noise", [] { return Synth::Tone(300, 0.25f, Wave::Noise); }, 0.25},
      {"sweep", [] { return Synth::Sweep(900, 90, 0.3f); }, 0.3},
      {"noise", [] { return Synth::Noise(0.4f, 3); }, 0.4},
      {"click", [] { return Synth::Tone(1800, 0.03f, Wave::Square).Decay(0.005f).Gain(0.4f); }, 0.03},
      {"whoosh", [] { return Synth::Noise(0.6f, 11).LowPass(200, 4000).Envelope({.attack = 0.3f, .release = 0.3f}); }, 0.6},
      {"thud", [] { return Synth::Mix(Synth::Sweep(120, 40, 0.25f).Decay(0.06f), Synth::Noise(0.05f, 2).LowPass(600)); }, 0.25},
      {"explosion", [] { return Synth::Noise(1.2f, 7).LowPass(3000, 80).Decay(0.25f).Normalize(0.9f); }, 1.2},
      {"coin chime", [&] { return Synth::Layer(Synth::Tone(988, 0.1f).Envelope(pluck), Synth::Tone(1319, 0.3f).Envelope(pluck), 0.08f); }, 0.38},
      {"countdown beep", [] { return Synth::Concat({Synth::Tone(660, 0.15f, Wave::Square).Envelope({}), Synth::Silence(0.05f)}); }, 0.2},
      {"bone crack", [] { return Synth::Noise(0.08f, 5).HighPass(2000).Decay(0.01f).Normalize(); }, 0.08},
      {"music bar", [&] { return Synth::Mix({Synth::Melody("C4 E4 G4 E4", 0.25f, Wave::Triangle, pluck),
                                              Synth::Melody("C2:4", 0.25f, Wave::Sine, {})}); }, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Signal s = c.make();
    EXPECT_EQ(s.sampleCount(), Samples(c.seconds));
    // Guards against a recipe of the right length that came out silent.
    EXPECT_GT(Rms(s), 0.01);
    for (float v : s.samples()) ASSERT_TRUE(std::isfinite(v));
    // A copy is turned into the clip, so `s` keeps its samples for the comparison below.
    const eng::AudioClipPtr clip = Signal(s).ToClip(c.name);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_EQ(clip->sampleCount(), s.sampleCount());
    EXPECT_NEAR(clip->length(), c.seconds, 1e-4);
  }
}

TEST(SynthTest, SilentClipsAreSilent) {
  const auto none = eng::AudioClip::Silent();
  EXPECT_EQ(none->name(), "none");
  EXPECT_TRUE(none->empty());
  EXPECT_EQ(none->length(), 0);
  EXPECT_EQ(none->peak(), 0);

  const auto rest = Synth::Silence(0.5f).Normalize().ToClip("rest");  // normalising silence makes no NaN
  EXPECT_EQ(rest->sampleCount(), Samples(0.5));
  EXPECT_EQ(rest->peak(), 0);

  // Nonsense lengths give empty signals, not huge or negative ones.
  EXPECT_EQ(Synth::Tone(440, -1).sampleCount(), 0);
  EXPECT_EQ(Synth::Noise(NAN, 1).sampleCount(), 0);
}

TEST(SynthTest, NoiseRepeatsForItsSeed) {
  const Signal a = Synth::Noise(0.2f, 42), b = Synth::Noise(0.2f, 42), c = Synth::Noise(0.2f, 43);
  EXPECT_EQ(a.samples(), b.samples());
  EXPECT_NE(a.samples(), c.samples());
  double mean = 0;
  for (float v : a.samples()) {
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
    mean += v;
  }
  // The samples must centre on zero, since a constant offset would also pass the range checks
  // above.
  EXPECT_NEAR(mean / a.sampleCount(), 0, 0.02);
  // Pitched noise is fixed too, so a recipe sounds the same every run.
  EXPECT_EQ(Synth::Tone(200, 0.1f, Wave::Noise).samples(), Synth::Tone(200, 0.1f, Wave::Noise).samples());
}

TEST(SynthTest, EnvelopesShapeTheLevel) {
  // A square wave has a constant absolute level, so the absolute value of a sample reads the
  // envelope directly. Over this 1 s tone the attack fills 0 to 0.1 s, the decay falls from 1 to
  // 0.5 by 0.2 s, and the release takes the last 0.2 s, from 0.8 s on.
  const Signal adsr = Synth::Tone(50, 1, Wave::Square)
                          .Envelope({.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f});
  auto at = [&](double t) { return std::fabs(adsr.samples()[Samples(t)]); };
  EXPECT_EQ(at(0), 0);
  EXPECT_NEAR(at(0.05), 0.5, 0.01);  // half way up the attack
  EXPECT_NEAR(at(0.15), 0.75, 0.01);  // half way down the decay
  EXPECT_NEAR(at(0.5), 0.5, 1e-6);    // sustain
  EXPECT_NEAR(at(0.9), 0.25, 0.01);   // half way through the release
  EXPECT_EQ(adsr.samples().back(), 0);  // ends at rest: no click

  // The argument to Decay acts as a half-life: the level is 0.5 after 0.25 s and 0.25 after 0.5 s.
  const Signal decay = Synth::Tone(50, 1, Wave::Square).Decay(0.25f);
  EXPECT_NEAR(std::fabs(decay.samples()[Samples(0.25)]), 0.5, 0.01);
  EXPECT_NEAR(std::fabs(decay.samples()[Samples(0.5) - 1]), 0.25, 0.01);
}

TEST(SynthTest, FiltersKeepTheirSideOfTheCutoff) {
  const Signal low = Synth::Tone(100, 0.5f), high = Synth::Tone(8000, 0.5f);
  // Levels are judged as ratios to the unfiltered tones. The filters below work on copies, so both
  // tones stay unchanged for every check.
  const double lowRms = Rms(low), highRms = Rms(high);
  EXPECT_GT(Rms(Signal(low).LowPass(1000)) / lowRms, 0.9);
  EXPECT_LT(Rms(Signal(high).LowPass(1000)) / highRms, 0.2);
  EXPECT_LT(Rms(Signal(low).HighPass(1000)) / lowRms, 0.2);
  EXPECT_GT(Rms(Signal(high).HighPass(1000)) / highRms, 0.9);
  // A gliding cutoff lets more through at its open end.
  const Signal opening = Synth::Noise(1, 9).LowPass(100, 8000);
  // Compares the first and last 0.2 s of the 1 s noise, where the cutoff is near 100 Hz and near
  // 8000 Hz.
  Signal start(std::vector<float>(opening.samples().begin(), opening.samples().begin() + Samples(0.2)));
  Signal end(std::vector<float>(opening.samples().end() - Samples(0.2), opening.samples().end()));
  EXPECT_GT(Rms(end), 3 * Rms(start));
}

TEST(SynthTest, SweepGlidesBetweenItsPitches) {
  const Signal s = Synth::Sweep(200, 800, 1);
  // In a 0.05 s window one crossing more or less shifts the result by 10 Hz, and the pitch is also
  // gliding, hence the wide tolerances. The steady tone is counted over a full second, where one
  // crossing is only 0.5 Hz.
  EXPECT_NEAR(CrossingsPerSecond(s, 0, 0.05) / 2, 200, 25);
  EXPECT_NEAR(CrossingsPerSecond(s, 0.95, 1) / 2, 800, 50);
  EXPECT_NEAR(CrossingsPerSecond(Synth::Tone(440, 1), 0, 1) / 2, 440, 2);
}

TEST(SynthTest, MixLayerConcatAndNormalize) {
  // These levels and their sums are exact in binary floating point, so whole sample vectors can be
  // compared for equality.
  const Signal one(std::vector<float>{0.5f, 0.5f}), two(std::vector<float>{0.25f, 0.25f, 0.25f});
  EXPECT_EQ(Synth::Mix(one, two).samples(), (std::vector<float>{0.75f, 0.75f, 0.25f}));
  EXPECT_EQ(Synth::Concat({one, two}).samples(), (std::vector<float>{0.5f, 0.5f, 0.25f, 0.25f, 0.25f}));
  const Signal layered = Synth::Layer(one, two, 1.5f / eng::kAudioSampleRate);  // rounds to 2 samples in
  // The second signal starts at sample 2, just where the first ends, so nothing overlaps and the
  // result equals the Concat above.
  EXPECT_EQ(layered.samples(), (std::vector<float>{0.5f, 0.5f, 0.25f, 0.25f, 0.25f}));
  EXPECT_FLOAT_EQ(Synth::Mix(one, one).Normalize(0.8f).peak(), 0.8f);
}

TEST(SynthTest, NotesAndMelodies) {
  EXPECT_FLOAT_EQ(Synth::NoteHz("A4"), 440);
  EXPECT_FLOAT_EQ(Synth::NoteHz("A5"), 880);
  EXPECT_NEAR(Synth::NoteHz("C4"), 261.63, 0.01);
  EXPECT_NEAR(Synth::NoteHz("F#3"), 185.00, 0.01);
  EXPECT_FLOAT_EQ(Synth::NoteHz("Bb3"), Synth::NoteHz("A#3"));
  // A note is a capital letter from A to G, an optional sharp or flat, and a single octave digit.
  // The list breaks each part in turn: missing or wrong letter, missing octave, stray characters,
  // lower case, and octaves of two digits or below zero.
  for (const char* bad : {"", "H4", "C", "C#", "Cx4", "C4x", "c4", "C10", "C-1"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Synth::NoteHz(bad), std::invalid_argument);
  }

  // A beat is 0.1 s and the number after the colon counts beats, one if left out. A4 fills 0 to
  // 0.1 s, the rest runs to 0.15 s and A5 to 0.35 s; the double space adds nothing. Zero attack
  // and release keep the notes from fading at the edges of the measured windows.
  const Signal line = Synth::Melody("A4  -:0.5 A5:2", 0.1f, Wave::Sine, {.attack = 0, .release = 0});
  ASSERT_EQ(line.sampleCount(), Samples(0.35));
  EXPECT_NEAR(CrossingsPerSecond(line, 0, 0.1) / 2, 440, 15);
  for (int i = Samples(0.1); i < Samples(0.15); ++i) ASSERT_EQ(line.samples()[i], 0) << "the rest is silent";
  EXPECT_NEAR(CrossingsPerSecond(line, 0.15, 0.35) / 2, 880, 15);
  // A beat count that is missing, zero, negative or not a number is refused, and so is an unknown
  // note.
  for (const char* bad : {"C4:", "C4:0", "C4:-1", "C4:x", "Q4"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Synth::Melody(bad, 0.1f, Wave::Sine, {}), std::invalid_argument);
  }
}

}  // namespace
