/*
 * Filters the recorded events by kind into a separate copy, leaving the record untouched.
 */
#include "engine/audio/recording_audio_backend.h"

namespace eng {

std::vector<AudioEvent> RecordingAudioBackend::EventsOf(AudioEventKind kind) const {
  std::vector<AudioEvent> out;
  for (const AudioEvent& e : events_)
    if (e.kind == kind) out.push_back(e);
  return out;
}

}  // namespace eng
