#pragma once
// The window build's backend: an SDL2 audio device fed by a Mixer from SDL's
// audio thread. Needs no SDL video. With no usable device it says so once on
// stderr and the game runs silent; the events are then dropped.
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer.h"

namespace eng {

class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  /// Opens the default output device (mono float at kAudioSampleRate; SDL
  /// converts to what the device takes) and starts it. Returns false, logs
  /// why and fills `error` when there is none.
  bool Open(std::string* error = nullptr);
  bool IsOpen() const { return device_ != 0; }
  void Close();

  void Submit(const AudioEvent& event) override;

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 when closed
  // The audio thread renders while the main thread submits: both go
  // through this lock, held only for a Mixer call.
  std::mutex mutex_;
  Mixer mixer_;
};

}  // namespace eng
