// AudioSource through the AudioSystem and the recording backend: what each
// call records, how the main clip and one-shots end, and the gain rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

using eng::AudioEvent;
using eng::AudioEventKind;
using eng::AudioSource;
using eng::Synth;

// At this step a one-second clip lasts 50 frames, which is the scale behind the durations the
// tests run for.
constexpr float kFrame = 0.02f;

// The world takes over the audio system, and with it the backend, so `recording` is a borrowed
// pointer that is valid only while `world` lives. The source is added after the system, so its
// calls have a backend to reach from the start.
struct AudioSourceTest : ::testing::Test {
  AudioSourceTest() {
    auto backend = std::make_unique<eng::RecordingAudioBackend>();
    // The raw pointer has to be taken here, because the move on the next line leaves `backend`
    // null.
    recording = backend.get();
    world.AddSystem(std::make_unique<eng::AudioSystem>(std::move(backend)));
    source = world.CreateObject("FXSound")->AddComponent<AudioSource>();
  }
  // Runs whole frames, rounding to the nearest: 0.98 s becomes 49 frames and 0.06 s becomes 3.
  // Clips end by the passing of these simulated frames, not by waiting in real time.
  void RunFor(double seconds) {
    for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) world.Frame(kFrame);
  }
  std::vector<AudioEvent> Events(AudioEventKind kind) const { return recording->EventsOf(kind); }

  eng::World world;
  eng::RecordingAudioBackend* recording = nullptr;
  AudioSource* source = nullptr;
  // The test timings depend on these lengths: `flight` lasts 1 s and `hit` 0.5 s.
  eng::AudioClipPtr flight = Synth::Tone(300, 1.0f).ToClip("flight");
  eng::AudioClipPtr hit = Synth::Noise(0.5f, 1).ToClip("hit");
  eng::AudioClipPtr none = eng::AudioClip::Silent();
};

TEST_F(AudioSourceTest, RecordsMainClipAndOneShotWithTheirDetails) {
  world.Frame(kFrame);
  source->volume = 0.8f;
  source->clip = flight;
  source->loop = true;
  source->Play();
  source->PlayOneShot(hit, 0.5f);

  // Both events are already there although no frame has run since the calls, so playing is
  // recorded at once and does not wait for the frame end.
  ASSERT_EQ(recording->events().size(), 2u);
  const AudioEvent& main = recording->events()[0];
  EXPECT_EQ(main.kind, AudioEventKind::Play);
  EXPECT_EQ(main.frame, 1);
  EXPECT_DOUBLE_EQ(main.realTime, world.time.unscaledTime);
  EXPECT_EQ(main.sourceName, "FXSound");
  EXPECT_EQ(main.clipName, "flight");
  EXPECT_FALSE(main.oneShot);
  EXPECT_TRUE(main.loop);
  EXPECT_FLOAT_EQ(main.volume, 0.8f);

  // The effective gain is the source volume times the scale, 0.8 * 0.5 = 0.4, and the scale is
  // also recorded on its own.
  const AudioEvent& shot = recording->events()[1];
  EXPECT_EQ(shot.kind, AudioEventKind::PlayOneShot);
  EXPECT_EQ(shot.clipName, "hit");
  EXPECT_TRUE(shot.oneShot);
  EXPECT_FLOAT_EQ(shot.volume, 0.4f);
  EXPECT_FLOAT_EQ(shot.volumeScale, 0.5f);
  // Both sounds share the source id but have separate voice ids, which is what lets a later event
  // address one without the other.
  EXPECT_EQ(shot.source, main.source);
  EXPECT_NE(shot.voice, main.voice);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->oneShotCount(), 1);
}

TEST_F(AudioSourceTest, StopEndsTheMainClipButNotOneShots) {
  source->clip = flight;
  source->Play();
  source->PlayOneShot(hit);
  world.Frame(kFrame);
  source->Stop();

  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->oneShotCount(), 1);
  // The Stop must name the voice that Play was given. A StopAll here would cut the one-shot off as
  // well.
  const auto stops = Events(AudioEventKind::Stop);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].voice, Events(AudioEventKind::Play)[0].voice);
  EXPECT_TRUE(Events(AudioEventKind::StopAll).empty());

  // With the frame already run this makes 26 frames, or 0.52 s, just past the 0.5 s of `hit`.
  RunFor(0.5);  // the one-shot runs out on its own
  EXPECT_EQ(source->oneShotCount(), 0);
}

TEST_F(AudioSourceTest, OneShotsDoNotCountAsPlaying) {
  // The flight loop only starts its clip on a quiet source; hits must not hold it back.
  source->PlayOneShot(hit);
  EXPECT_FALSE(source->isPlaying());
  if (!source->isPlaying()) {
    source->clip = flight;
    source->Play();
  }
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, MainClipEndsByItselfUnlessLooping) {
  source->clip = flight;
  source->Play();
  // 49 frames are 0.98 s of the 1 s clip, so it still plays; the 3 frames that follow bring it to
  // 1.04 s and past its end.
  RunFor(0.98);
  EXPECT_TRUE(source->isPlaying());
  RunFor(0.06);
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;  // too late: an ended clip does not come back
  world.Frame(kFrame);
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  // Three full passes and half of a fourth. After looping is switched off, 0.46 s more reaches
  // 3.96 s, still inside the fourth pass, and the last 0.06 s crosses its end at 4 s.
  RunFor(3.5);
  EXPECT_TRUE(source->isPlaying());
  source->loop = false;  // the current pass (half done) finishes
  RunFor(0.46);
  EXPECT_TRUE(source->isPlaying());
  RunFor(0.06);
  EXPECT_FALSE(source->isPlaying());
  // Only the switch-off during playback is recorded as a Loop event. Setting `loop` on the ended
  // clip recorded none, and the second Play carried the flag itself.
  const auto loops = Events(AudioEventKind::Loop);
  ASSERT_EQ(loops.size(), 1u);
  EXPECT_FALSE(loops[0].loop);
}

TEST_F(AudioSourceTest, SilentClipStopsALoopedEffectForGood) {
  source->clip = flight;
  source->loop = true;
  source->Play();
  world.Frame(kFrame);

  // The clip is swapped before Stop is called, so Stop has to end the voice that is sounding,
  // whatever `clip` holds by then.
  source->clip = none;
  source->loop = false;
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // playing "none" sounds nothing and is not playing
  EXPECT_FALSE(source->isPlaying());
  RunFor(2);
  EXPECT_FALSE(source->isPlaying());
  // Playing the silent clip still leaves a Play event with its name, even though the source never
  // counts as playing.
  EXPECT_EQ(Events(AudioEventKind::Play).back().clipName, "none");

  source->clip = nullptr;
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  source->PlayOneShot(nullptr);
  EXPECT_EQ(source->oneShotCount(), 0);
}

// The recorded gain is the volume held within 0 to 1, so 2 gives 1 and -1 gives 0. NaN gives 0
// too, and mute gives 0 whatever the volume is.
TEST_F(AudioSourceTest, RecordedGainFollowsVolumeAndMute) {
  struct Case {
    float volume;
    bool mute;
    float expected;
  };
  for (const Case& c : {Case{1, false, 1}, Case{0, false, 0}, Case{1, true, 0}, Case{0.5f, true, 0},
                        Case{2, false, 1}, Case{-1, false, 0}, Case{NAN, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << " mute " << c.mute);
    // Clearing puts this case's Play and one-shot at indexes 0 and 1. One-shots of earlier cases
    // are still alive, but no frame runs in the loop, so the new volume adds no Volume event to
    // the count.
    recording->Clear();
    source->volume = c.volume;
    source->mute = c.mute;
    source->clip = flight;
    source->Play();
    source->PlayOneShot(hit);
    ASSERT_EQ(recording->events().size(), 2u);
    EXPECT_EQ(recording->events()[0].volume, c.expected);
    EXPECT_EQ(recording->events()[1].volume, c.expected);
    source->Stop();
  }
}

// What is compared at the frame end is the effective gain, not the fields. Three changes therefore
// give two events: 1 to 0, then muted with volume 1, which is still 0 and sends nothing, then 0 to
// 1.
TEST_F(AudioSourceTest, VolumeChangesReachSoundingVoicesAtFrameEnd) {
  source->clip = flight;
  source->loop = true;
  source->Play();
  world.Frame(kFrame);
  EXPECT_TRUE(Events(AudioEventKind::Volume).empty());  // nothing changed

  source->volume = 0;  // the sound setting switched off
  world.Frame(kFrame);
  source->mute = true;
  source->volume = 1;
  world.Frame(kFrame);  // still 0: muted
  source->mute = false;
  world.Frame(kFrame);
  const auto volumes = Events(AudioEventKind::Volume);
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_EQ(volumes[0].volume, 0);
  EXPECT_EQ(volumes[1].volume, 1);

  // A source with nothing sounding records nothing; its next Play carries the gain.
  source->Stop();
  source->volume = 0.3f;
  world.Frame(kFrame);
  EXPECT_EQ(Events(AudioEventKind::Volume).size(), 2u);
}

// Only unpaused time counts: 0.6 s before the pause plus 0.36 s after it is 0.96 s, still inside
// the 1 s clip, and another 0.06 s ends it. The 2 s spent paused would otherwise have run it out.
TEST_F(AudioSourceTest, PauseHoldsThePlace) {
  source->clip = flight;
  source->Play();
  RunFor(0.6);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  RunFor(2);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  RunFor(0.36);
  EXPECT_TRUE(source->isPlaying());
  RunFor(0.06);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Events(AudioEventKind::Pause).size(), 1u);
  EXPECT_EQ(Events(AudioEventKind::UnPause).size(), 1u);
}

TEST_F(AudioSourceTest, SwitchingOffOrDestroyingEndsEveryVoice) {
  source->clip = flight;
  source->Play();
  source->PlayOneShot(hit);
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->oneShotCount(), 0);
  // One StopAll covers the main clip and the one-shot together, and it is sent by SetActive
  // itself, before any frame runs.
  ASSERT_EQ(Events(AudioEventKind::StopAll).size(), 1u);
  source->Play();  // an inactive source does not play
  source->PlayOneShot(hit);
  EXPECT_EQ(Events(AudioEventKind::Play).size(), 1u);

  source->gameObject().SetActive(true);
  // Gives the source a sounding voice again, so that destroying its object has something to end.
  source->PlayOneShot(hit);
  world.Destroy(&source->gameObject());
  world.Frame(kFrame);
  EXPECT_EQ(Events(AudioEventKind::StopAll).size(), 2u);
}

// The frame's volume changes reach the backend for every live source, in the
// order of their objects: sources made before the system was added, added
// to an older object later, or switched on late; none for a destroyed one.
TEST(AudioSystemTest, SyncsEveryLiveSourceInObjectOrder) {
  eng::World world;
  // This object is the oldest but gets its source last, so it comes first in the expected names
  // only if the order follows the objects and not the adding of components.
  eng::GameObject* early = world.CreateObject("early");
  auto* first = world.CreateObject("first")->AddComponent<AudioSource>();  // before the system
  auto backend = std::make_unique<eng::RecordingAudioBackend>();
  eng::RecordingAudioBackend* recording = backend.get();
  world.AddSystem(std::make_unique<eng::AudioSystem>(std::move(backend)));
  world.Frame(kFrame);
  eng::GameObject* late = world.CreateObject("late");
  late->SetActive(false);
  auto* lateSource = late->AddComponent<AudioSource>();
  auto* last = world.CreateObject("last")->AddComponent<AudioSource>();
  auto* earlySource = early->AddComponent<AudioSource>();
  late->SetActive(true);
  eng::AudioClipPtr loop = Synth::Tone(300, 1.0f).ToClip("loop");
  std::vector<AudioSource*> all = {first, lateSource, last, earlySource};
  // Returns the names of the sources whose Volume events were recorded during one frame. Play
  // comes before the new volume is set, so the change has to reach a voice that already sounds
  // instead of travelling with its Play event.
  auto volumesSent = [&](float volume) {
    for (AudioSource* s : all) {
      s->clip = loop;
      s->loop = true;
      if (!s->isPlaying()) s->Play();
      s->volume = volume;
    }
    // Events from earlier calls stay in the recording, so only those past this count belong to the
    // coming frame.
    size_t before = recording->EventsOf(AudioEventKind::Volume).size();
    world.Frame(kFrame);
    std::vector<std::string> names;
    auto volumes = recording->EventsOf(AudioEventKind::Volume);
    for (size_t i = before; i < volumes.size(); ++i) names.push_back(volumes[i].sourceName);
    return names;
  };
  // Starts every source and settles its gain at 1, so that 0.5 is a real change for each of them
  // in the next call.
  volumesSent(1);
  EXPECT_EQ(volumesSent(0.5f), (std::vector<std::string>{"early", "first", "late", "last"}));
  world.Destroy(&last->gameObject());
  world.Frame(kFrame);
  late->SetActive(false);
  // The lambda holds `all` by reference, so this changes what it visits. The destroyed source has
  // to leave the list before the next call, which would otherwise use a dangling pointer.
  all = {first, earlySource};
  EXPECT_EQ(volumesSent(0.25f), (std::vector<std::string>{"early", "first"}));
}

TEST(AudioSourceWithoutSystemTest, KeepsItsStateWithNoBackend) {
  eng::World world;
  auto* source = world.CreateObject("Music")->AddComponent<AudioSource>();
  source->clip = Synth::Tone(220, 0.1f).ToClip("short");
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Six frames are 0.12 s, past the 0.1 s clip, so the source must time its main clip without any
  // audio system.
  for (int i = 0; i < 6; ++i) world.Frame(kFrame);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
