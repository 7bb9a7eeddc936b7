#pragma once
// Where the audio system's events go: a sound device in the window build, a
// recorder headless. Called on the main thread only.
#include "engine/audio/audio_event.h"

namespace eng {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Applies one event. Events naming a voice the backend no longer has (it
  /// ended by itself) are ignored.
  virtual void Submit(const AudioEvent& event) = 0;
};

}  // namespace eng
