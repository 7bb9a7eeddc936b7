#pragma once
// What the audio system tells its backend. Every change to what is sounding
// goes through one of these, so a recording of them is a full account of the
// game's audio and a backend needs one entry point.
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"

namespace eng {

using AudioVoiceId = std::uint32_t;
using AudioSourceId = std::uint32_t;

enum class AudioEventKind {
  Play,         ///< The source's main clip starts from its beginning on a new voice, replacing its old one.
  PlayOneShot,  ///< An extra voice on the source starts; it ends by itself.
  Stop,         ///< The main clip stops (one-shots go on). `voice` is 0 if none was sounding.
  Pause,        ///< The main clip holds its place.
  UnPause,      ///< The main clip goes on from where it was held.
  Volume,       ///< The source's gain changed; every voice of it follows.
  Loop,         ///< The main clip's loop flag changed while it played.
  StopAll,      ///< The source was switched off or destroyed: all its voices end.
};

const char* ToString(AudioEventKind kind);

struct AudioEvent {
  AudioEventKind kind = AudioEventKind::Play;
  long frame = 0;         ///< World frame number when it happened.
  double time = 0;        ///< Scaled game time then.
  double realTime = 0;    ///< Real time then; voices play in real time.
  AudioSourceId source = 0;
  std::string sourceName;  ///< The source's object name.
  AudioVoiceId voice = 0;  ///< The voice started or affected (0 for Volume and StopAll).
  AudioClipPtr clip;       ///< Play and PlayOneShot: the clip to sound.
  std::string clipName;    ///< Play and PlayOneShot: its name.
  bool oneShot = false;    ///< True for PlayOneShot.
  bool loop = false;       ///< Play and Loop: the loop flag.
  /// Play and PlayOneShot: the voice's gain (source gain × volumeScale, 0 when
  /// muted). Volume: the source's new gain.
  float volume = 0;
  float volumeScale = 1;  ///< PlayOneShot: its own scale; 1 for the main clip.
};

}  // namespace eng
