/*
 * Connects a Mixer to an SDL output device. After Open, SDL calls Callback on its own thread to
 * fill buffers from the mixer, while Submit edits the same mixer under the shared mutex. A
 * non-zero device_ also means that one SDL audio subsystem reference is held, which Close gives
 * back.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>

#include <cstdio>

namespace eng {

SdlAudioBackend::~SdlAudioBackend() { Close(); }

bool SdlAudioBackend::Open(std::string* error) {
  Close();
  auto fail = [&](const std::string& why) {
    std::fprintf(stderr, "audio: %s; the game runs without sound\n", why.c_str());
    if (error) *error = why;
    return false;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no audio driver (") + SDL_GetError() + ")");

  SDL_AudioSpec want{};
  want.freq = kAudioSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;  // about 12 ms: short enough for clicks to feel immediate
  want.callback = &SdlAudioBackend::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts our mono float stream to the device.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // The message is built before the subsystem shuts down, while SDL_GetError still describes the
    // failed open.
    std::string why = std::string("cannot open an audio device (") + SDL_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(why);
  }
  // SDL opens devices paused; this starts the callbacks.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioBackend::Close() {
  if (device_ == 0) return;
  // Must run without mutex_ held: it waits for a running callback, which may itself be waiting for
  // that lock.
  SDL_CloseAudioDevice(device_);  // returns once the callback can no longer run
  device_ = 0;
  {
    std::lock_guard lock(mutex_);
    mixer_ = Mixer();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Submit(const AudioEvent& event) {
  if (device_ == 0) return;
  std::lock_guard lock(mutex_);
  mixer_.Apply(event);
}

void SdlAudioBackend::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  std::lock_guard lock(backend->mutex_);
  // SDL passes bytes: 2048 of them are 512 mono float samples.
  backend->mixer_.Render(reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float));
}

}  // namespace eng
