#pragma once
// The headless backend: keeps every event in order and makes no sound, so
// tests and state dumps can read what the game played, when, on which
// source and how loud.
#include <vector>

#include "engine/audio/audio_backend.h"

namespace eng {

class RecordingAudioBackend : public AudioBackend {
 public:
  void Submit(const AudioEvent& event) override { events_.push_back(event); }

  const std::vector<AudioEvent>& events() const { return events_; }
  /// The recorded events of one kind, in order.
  std::vector<AudioEvent> EventsOf(AudioEventKind kind) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<AudioEvent> events_;
};

}  // namespace eng
