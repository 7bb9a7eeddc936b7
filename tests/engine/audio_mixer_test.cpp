// The mixer that feeds the sound device: sums, gains, clipping, and what each
// event does to the voices.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/mixer.h"

namespace {

using eng::AudioEvent;
using eng::AudioEventKind;

eng::AudioClipPtr Constant(float level, int samples) {
  return std::make_shared<const eng::AudioClip>("c", std::vector<float>(size_t(samples), level));
}

AudioEvent Start(eng::AudioVoiceId voice, eng::AudioClipPtr clip, float volume, bool oneShot = false,
                 eng::AudioSourceId source = 1, bool loop = false) {
  AudioEvent e;
  e.kind = oneShot ? AudioEventKind::PlayOneShot : AudioEventKind::Play;
  e.voice = voice;
  e.source = source;
  e.clip = std::move(clip);
  e.oneShot = oneShot;
  e.loop = loop;
  e.volume = volume;
  return e;
}

AudioEvent Event(AudioEventKind kind, eng::AudioVoiceId voice, eng::AudioSourceId source = 1) {
  AudioEvent e;
  e.kind = kind;
  e.voice = voice;
  e.source = source;
  return e;
}

std::vector<float> Render(eng::Mixer& mixer, size_t count) {
  std::vector<float> out(count, 99.0f);  // stale data must be overwritten
  mixer.Render(out.data(), out.size());
  return out;
}

void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "sample " << i;
}

TEST(AudioMixerTest, VoicesSumAndClipToUnitRange) {
  eng::Mixer mixer;
  mixer.Apply(Start(1, Constant(0.25f, 4), 1));
  mixer.Apply(Start(2, Constant(0.5f, 2), 1, true));
  ExpectSamples(Render(mixer, 3), {0.75f, 0.75f, 0.25f});  // the shorter one ends

  mixer.Apply(Start(3, Constant(0.9f, 2), 1, true));
  mixer.Apply(Start(4, Constant(0.9f, 2), 1, true, 2));
  mixer.Apply(Start(5, Constant(-0.8f, 4), 1, true, 3));
  mixer.Apply(Start(6, Constant(-0.8f, 4), 1, true, 4));
  // 0.25 left of voice 1, then the loud pair: +1.8 -1.6 clips high, then -1.6 clips low.
  ExpectSamples(Render(mixer, 4), {0.45f, 0.2f, -1.0f, -1.0f});
  EXPECT_EQ(mixer.voiceCount(), 0u);
  ExpectSamples(Render(mixer, 2), {0, 0});

  // Two loud voices alone: 0.75 + 0.5 is held at the top.
  mixer.Apply(Start(7, Constant(0.75f, 1), 1));
  mixer.Apply(Start(8, Constant(0.5f, 1), 1, true));
  EXPECT_EQ(Render(mixer, 1)[0], 1.0f);
}

TEST(AudioMixerTest, EventsDriveTheVoices) {
  eng::Mixer mixer;
  mixer.Apply(Start(1, Constant(0.5f, 3), 0.5f, false, 1, true));  // looping main clip
  mixer.Apply(Start(2, Constant(0.1f, 100), 1, true));             // one-shot, same source
  EXPECT_FLOAT_EQ(Render(mixer, 7)[6], 0.35f);                     // the loop wraps

  mixer.Apply(Event(AudioEventKind::Stop, 1));  // ends the main clip only
  EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0.1f);

  AudioEvent volume = Event(AudioEventKind::Volume, 0);
  volume.volume = 0;  // sound off: every voice of the source
  mixer.Apply(volume);
  EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0);
  volume.volume = 1;
  mixer.Apply(volume);

  mixer.Apply(Start(3, Constant(0.2f, 10), 1));
  mixer.Apply(Start(4, Constant(0.3f, 10), 1));  // a new Play replaces the old main clip
  EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0.4f);
  mixer.Apply(Event(AudioEventKind::Pause, 4));
  EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0.1f);
  mixer.Apply(Event(AudioEventKind::UnPause, 4));
  EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0.4f);

  mixer.Apply(Start(5, Constant(0.05f, 10), 1, true, 2));
  mixer.Apply(Event(AudioEventKind::StopAll, 0, 1));  // source 1 gone, source 2 plays on
  EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0.05f);
  EXPECT_EQ(mixer.voiceCount(), 1u);

  mixer.Apply(Start(6, eng::AudioClip::Silent(), 1));  // silent and unknown voices are harmless
  mixer.Apply(Event(AudioEventKind::Stop, 77));
  EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(AudioMixerTest, OldestOneShotMakesWayPastTheVoiceLimit) {
  eng::Mixer mixer;
  mixer.Apply(Start(1, Constant(0.01f, 10), 1, false, 1, true));
  for (eng::AudioVoiceId v = 2; v <= eng::Mixer::kMaxVoices + 5; ++v) mixer.Apply(Start(v, Constant(0.01f, 10), 1, true));
  EXPECT_EQ(mixer.voiceCount(), eng::Mixer::kMaxVoices);
  mixer.Apply(Event(AudioEventKind::Stop, 1));  // the main clip was kept
  EXPECT_EQ(mixer.voiceCount(), eng::Mixer::kMaxVoices - 1);
}

}  // namespace
