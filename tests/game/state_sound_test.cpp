// The sound bank, the music player and vibration.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/game_object.h"
#include "game/content/audio/sound_bank_recipes.h"
#include "game/state/fx_sound.h"
#include "game/state/music.h"
#include "game/state/settings_prefs.h"
#include "game/state/state_singletons.h"
#include "game/state/vibration.h"
#include "state_test_support.h"

namespace {

using state_test::MakeWorld;
using state_test::MemoryStore;

// These tests cover the synthesised clips as data, then the objects that play them. AllClips
// flattens a bank into name and clip pairs, and the first test judges each clip by peak, length,
// name and samples. The playback tests run in SoundWorld, a headless world whose audio backend
// records events to be read back after a frame. They reach the effects and the music through the
// static FXSound::instance and Music::instance, which exist once the singletons have been created.
// Vibration is checked through its log.
std::vector<std::pair<std::string, eng::AudioClipPtr>> AllClips(const SoundBankClips& b) {
  std::vector<std::pair<std::string, eng::AudioClipPtr>> out;
  auto set = [&](const std::string& name, const ClipSet& s) {
    for (size_t i = 0; i < s.size(); ++i) out.push_back({name + "[" + std::to_string(i) + "]", s[i]});
  };
  set("Click", b.Click);
  set("Gift", b.Gift);
  set("coinPickup", b.coinPickup);
  set("Typing", b.Typing);
  set("LockMap", b.LockMap);
  set("LockCharacter", b.LockCharacter);
  set("LockVechicle", b.LockVechicle);
  set("BreakVehicle", b.BreakVehicle);
  set("Explosion", b.Explosion);
  set("CountDown", b.CountDown);
  set("FinishPopup", b.FinishPopup);
  set("PaddingSound", b.PaddingSound);
  set("IntroExplosion", b.IntroExplosion);
  // The character's index goes into the name, so a failure points at one entry, such as
  // _Character[4].BoneBreak[2].
  for (size_t c = 0; c < b._Character.size(); ++c) {
    const std::string name = "_Character[" + std::to_string(c) + "]";
    out.push_back({name + ".AirFlying", b._Character[c].AirFlying});
    set(name + ".BodyHit", b._Character[c].BodyHit);
    set(name + ".BoneBreak", b._Character[c].BoneBreak);
  }
  // The first element spells out std::pair because the loop's list type is deduced from it; the
  // plain braces after it then convert to that pair. The bank's none clip is not listed: it has to
  // be empty and would fail the peak check.
  for (auto [name, clip] : {std::pair{"DeleteLv", b.DeleteLv}, {"Slide", b.Slide}, {"ChoosePose", b.ChoosePose},
                            {"NewRecord", b.NewRecord}, {"Lose", b.Lose}, {"Item", b.Item}, {"CoinDrop", b.CoinDrop},
                            {"BonusSound", b.BonusSound}, {"BonusPick", b.BonusPick}, {"MagnetEquip", b.MagnetEquip},
                            {"DisableFan", b.DisableFan}, {"MagnetEffect", b.MagnetEffect}, {"Upgrade", b.Upgrade},
                            {"UpgradeComplete", b.UpgradeComplete}, {"WooHoo", b.WooHoo},
                            {"CoinRewarded", b.CoinRewarded}})
    out.push_back({name, clip});
  return out;
}

// A set drops duplicates, so it reaches the full count only if no name and no sample vector occurs
// twice. One clip used for two entries would therefore fail both counts. The null check is an
// ASSERT because the lines after it dereference the clip.
TEST(Sound, TheSynthesisedBankIsCompleteAndEveryClipIsAudibleAndItsOwn) {
  const SoundBankClips& bank = SynthesisedSoundBank();
  EXPECT_EQ(bank.Validate(), "");
  EXPECT_TRUE(bank.none && bank.none->empty());
  std::set<std::string> names;
  std::set<std::vector<float>> sounds;
  for (const auto& [name, clip] : AllClips(bank)) {
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->peak(), 0.1f) << name << " is (nearly) silent";
    EXPECT_LE(clip->peak(), 1.0f) << name << " clips";
    EXPECT_LT(clip->length(), 3.0) << name;
    names.insert(clip->name());
    sounds.insert(clip->samples());
  }
  const size_t count = AllClips(bank).size();
  EXPECT_EQ(names.size(), count) << "two clips share a name";
  EXPECT_EQ(sounds.size(), count) << "two entries sound exactly alike";
  EXPECT_EQ(bank.IntroExplosion.size(), 18u);
  EXPECT_EQ(bank._Character.size(), 18u);
}

// Each style has one position in the home list and one in the decoration list: style 1 is entry 1
// and entry 4, style 2 is entry 2 and entry 6. The loop compares the clips themselves, the last
// two checks their samples, so entries under different handles cannot pass as different styles
// while sounding alike.
TEST(Sound, TheMusicListGivesTheSameStyleOnHomeAndInDecoration) {
  const auto& music = SynthesisedMusic();
  ASSERT_EQ(music.size(), 7u);
  const size_t home[3] = {0, 1, 2}, decoration[3] = {0, 4, 6};
  for (int style = 0; style < 3; ++style) {
    EXPECT_EQ(music[home[style]], music[decoration[style]]) << style;
    EXPECT_GT(music[home[style]]->length(), 2.0) << style;
  }
  EXPECT_NE(music[0]->samples(), music[1]->samples());
  EXPECT_NE(music[1]->samples(), music[2]->samples());
}

// Only a copy of the bank is shortened, from 18 clips to 3, so the shared one stays whole for
// other tests. The error has to come from the first frame: building the object happens outside the
// try block, and an exception there would fail the test.
TEST(Sound, AShortSetFailsAtTheBanksFirstFrameNamingTheSet) {
  auto world = MakeWorld(MemoryStore());
  world->Build("FXSound", [](eng::GameObject& o) {
    o.AddComponent<eng::AudioSource>();
    SoundBankClips clips = SynthesisedSoundBank();
    clips.IntroExplosion = {{clips.IntroExplosion[0], clips.IntroExplosion[1], clips.IntroExplosion[2]}};
    o.AddComponent<FXSound>()->SetClips(clips);
  });
  try {
    world->Frame(1 / 64.f);
    FAIL() << "a short set was accepted";
  } catch (const std::runtime_error& e) {
    // The message must give the set, its actual size and the size needed, so that a bad bank can
    // be mended from the text alone.
    EXPECT_NE(std::string(e.what()).find("IntroExplosion has 3 clips, callers use 18"), std::string::npos) << e.what();
  }
  EXPECT_THROW(SynthesisedSoundBank().Click[6], std::out_of_range);
}

// The world owns the audio system, which takes over the backend; recorder is only a borrowed
// pointer and is valid as long as the world lives.
struct SoundWorld {
  std::unique_ptr<eng::World> world = MakeWorld(MemoryStore());
  eng::RecordingAudioBackend* recorder = nullptr;

  explicit SoundWorld(bool soundOn) {
    auto backend = std::make_unique<eng::RecordingAudioBackend>();
    // The pointer is taken before the move, after which backend is null.
    recorder = backend.get();
    world->AddSystem(std::make_unique<eng::AudioSystem>(std::move(backend)));
    world->store().SetInt("FIRSTTIME", 1);  // not a first run, which would turn sound on
    // Both keys are stored before the singletons are created and the first frame runs, so the
    // sound setting is in place from the start.
    world->store().SetInt("Sound", soundOn ? 1 : 0);
    game::CreateStateSingletons(*world);
    world->Frame(1 / 64.f);
  }
  void Frame() { world->Frame(1 / 64.f); }
};

// Sound off does not suppress playback: both events must still reach the backend, with volume
// zero. The test never sets loop on the music source, so the looping it expects comes from the
// player's own set-up.
TEST(Sound, WithSoundOffEffectsAndMusicPlayAtVolumeZero) {
  SoundWorld w(/*soundOn=*/false);
  FXSound::instance->fxSound->PlayOneShot(FXSound::instance->Click[0]);
  auto* music = Music::instance->musicAudioSource.Get();
  music->clip = Music::instance->music[1];
  music->Play();
  w.Frame();
  auto oneShots = w.recorder->EventsOf(eng::AudioEventKind::PlayOneShot);
  auto plays = w.recorder->EventsOf(eng::AudioEventKind::Play);
  ASSERT_EQ(oneShots.size(), 1u);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(oneShots[0].clipName, "Click0");
  EXPECT_EQ(oneShots[0].sourceName, "FXSound");
  EXPECT_EQ(oneShots[0].volume, 0.0f);
  EXPECT_EQ(plays[0].clipName, "MusicCalm");
  EXPECT_TRUE(plays[0].loop);
  EXPECT_EQ(plays[0].volume, 0.0f);
}

// The first bank and player must survive the scene load, and the second pair must be gone two
// frames later. The pointers are noted before the load to be compared afterwards.
TEST(Sound, ASecondBankAndPlayerInALaterSceneLeaveTheFirstInCharge) {
  SoundWorld w(/*soundOn=*/true);
  FXSound* bank = FXSound::instance;
  Music* player = Music::instance;
  EXPECT_EQ(FXSound::THIS, bank);
  w.world->RegisterScene("Home", 1, [](eng::World& world) {
    world.Build("FXSound", [](eng::GameObject& o) {
      o.AddComponent<eng::AudioSource>();
      SoundBankClips other = SynthesisedSoundBank();
      // The second bank gets typing clips in its click slots, so Click[0] would no longer be named
      // Click0 if it had taken over.
      other.Click = {{other.Typing[0], other.Typing[1], other.Typing[2], other.Typing[0], other.Typing[1], other.Typing[2]}};
      o.AddComponent<FXSound>()->SetClips(other);
    });
    world.Build("Music", [](eng::GameObject& o) {
      o.AddComponent<eng::AudioSource>();
      o.AddComponent<Music>()->music = SynthesisedMusic();
    });
  });
  w.world->LoadSceneNow("Home");
  w.Frame();
  w.Frame();
  EXPECT_EQ(FXSound::instance, bank);
  EXPECT_EQ(Music::instance, player);
  EXPECT_EQ(bank->Click[0]->name(), "Click0");
  EXPECT_EQ(w.world->FindObjectsOfType<FXSound>(true).size(), 1u);
  EXPECT_EQ(w.world->FindObjectsOfType<Music>(true).size(), 1u);
}

// Assigning none replaces the looping clip, so the later Play has only an empty clip to start. Had
// the flying clip stayed in place, that Play would start it again.
TEST(Sound, ALoopedEffectStoppedThroughNoneStaysSilent) {
  SoundWorld w(/*soundOn=*/true);
  eng::AudioSource& source = *FXSound::instance->fxSound;
  source.clip = FXSound::instance->_Character[4].AirFlying;
  source.loop = true;
  source.Play();
  w.Frame();
  EXPECT_TRUE(source.isPlaying());
  source.clip = FXSound::instance->none;
  source.loop = false;
  source.Stop();
  source.Play();  // a caller restarting the source without a new clip
  for (int i = 0; i < 10; ++i) w.Frame();
  EXPECT_FALSE(source.isPlaying());
}

// The service is shared, so its log is cleared first. Two equal calls must give two entries, not
// one.
TEST(Sound, VibrationIsRecordedWhereThereIsNoMotor) {
  Vibration::Service().ClearLog();
  Vibration::Vibrate(20);
  Vibration::Vibrate(20);
  EXPECT_EQ(Vibration::Service().log(), (std::vector<std::int64_t>{20, 20}));
}

}  // namespace
