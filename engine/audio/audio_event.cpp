/*
 * Gives each event kind a string literal that callers need not free; a value outside the listed
 * kinds leaves the switch and yields "?".
 */
#include "engine/audio/audio_event.h"

namespace eng {

const char* ToString(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::Play: return "Play";
    case AudioEventKind::PlayOneShot: return "PlayOneShot";
    case AudioEventKind::Stop: return "Stop";
    case AudioEventKind::Pause: return "Pause";
    case AudioEventKind::UnPause: return "UnPause";
    case AudioEventKind::Volume: return "Volume";
    case AudioEventKind::Loop: return "Loop";
    case AudioEventKind::StopAll: return "StopAll";
  }
  return "?";
}

}  // namespace eng
