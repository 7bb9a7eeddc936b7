// The SDL audio backend opens and closes on SDL's dummy driver (the test
// environment sets SDL_AUDIODRIVER=dummy), and without a usable driver it
// stays closed, says so and swallows events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/sdl_audio_backend.h"
#include "engine/audio/synth.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

eng::AudioEvent PlayEvent() {
  eng::AudioEvent e;
  e.kind = eng::AudioEventKind::Play;
  e.voice = 1;
  e.source = 1;
  e.clip = eng::Synth::Tone(440, 0.2f).ToClip("tone");
  e.volume = 1;
  e.loop = true;
  return e;
}

TEST(AudioSdlBackendTest, OpensPlaysAndClosesOnTheDummyDriver) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  eng::SdlAudioBackend backend;
  std::string error;
  ASSERT_TRUE(backend.Open(&error)) << error;
  EXPECT_TRUE(backend.IsOpen());
  backend.Submit(PlayEvent());
  SDL_Delay(30);  // let the audio thread run the mixer a few times
  eng::AudioEvent stop;
  stop.kind = eng::AudioEventKind::StopAll;
  stop.source = 1;
  backend.Submit(stop);
  backend.Close();
  EXPECT_FALSE(backend.IsOpen());
  backend.Close();  // twice is fine

  ASSERT_TRUE(backend.Open(&error)) << error;  // and it opens again
  backend.Submit(PlayEvent());
}  // closes in the destructor with a voice sounding

TEST(AudioSdlBackendTest, WithoutADriverItRunsSilent) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  eng::SdlAudioBackend backend;
  std::string error;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(backend.Open(&error));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(backend.IsOpen());
  EXPECT_FALSE(error.empty());
  EXPECT_NE(log.find("without sound"), std::string::npos) << log;
  backend.Submit(PlayEvent());  // dropped, no crash
  backend.Close();
}

}  // namespace
