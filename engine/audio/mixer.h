#pragma once
// Sums the sounding voices into one mono buffer. The SDL backend runs it on
// the audio thread; it has no locking of its own, its owner guards it.
#include <cstddef>
#include <vector>

#include "engine/audio/audio_event.h"

namespace eng {

class Mixer {
 public:
  /// Past this many voices the oldest one-shot (else the oldest voice) is
  /// dropped, so a burst of hits cannot grow the mix without bound.
  static constexpr std::size_t kMaxVoices = 64;

  /// Starts, stops, pauses or re-gains voices as the event says.
  void Apply(const AudioEvent& event);
  /// Writes `count` samples: the sum of the voices, clipped to [-1, 1].
  /// Voices move on by `count`; ended voices are dropped.
  void Render(float* out, std::size_t count);
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    AudioVoiceId id = 0;
    AudioSourceId source = 0;
    AudioClipPtr clip;
    std::size_t position = 0;
    float scale = 1;  // the one-shot's own scale
    float gain = 0;   // source gain × scale
    bool oneShot = false;
    bool loop = false;
    bool paused = false;
  };
  Voice* Find(AudioVoiceId id);
  void Start(const AudioEvent& event);

  std::vector<Voice> voices_;
};

}  // namespace eng
