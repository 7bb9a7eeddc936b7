#pragma once
// A component that plays sounds: one main clip it can start, loop, pause and
// stop, and any number of one-shots layered on top. It keeps its own playing
// state on the real-time clock, so it answers isPlaying() the same with or
// without a sound device; the world's AudioSystem carries what it does to the
// backend.
//
// Rules for the two kinds of voice:
// - The main clip (`clip`, Play) is what Stop, Pause, UnPause and isPlaying
//   are about. Play restarts it from its beginning; a clip of no samples (or
//   none) plays nothing and is never "playing".
// - One-shots (PlayOneShot) overlap each other and the main clip. They are
//   not counted by isPlaying and Stop does not end them: each plays to its
//   end. This way a source can be stopped and given a new main clip while a
//   click or a hit still sounds, and a flight loop can check "is the source
//   playing" without being held back by short effects.
// - Switching the source off (component or object) or destroying it ends
//   every voice, one-shots included.
// - `volume` and `mute` apply to every voice of the source at once, those
//   already sounding included (from the end of the frame they change in).
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_event.h"
#include "engine/core/component.h"

namespace eng {

class AudioSystem;

class AudioSource : public Component {
 public:
  /// The main clip Play starts. A new clip takes effect at the next Play; the
  /// one sounding carries on until then.
  AudioClipPtr clip;
  /// Repeat the main clip. Turning it off while the clip plays lets the
  /// current pass finish; turning it on after the clip ended does not restart it.
  bool loop = false;
  /// 0..1; values outside are clamped.
  float volume = 1;
  /// Silences every voice of the source while set; they keep their place.
  bool mute = false;

  /// Starts the main clip from its beginning, replacing the one sounding.
  /// Ignored while the source is switched off.
  void Play();
  /// Ends the main clip (also a paused one). One-shots play on.
  void Stop();
  /// Holds the main clip where it is; isPlaying() is false until UnPause.
  void Pause();
  void UnPause();
  /// The main clip is sounding: started, not stopped, not paused, and either
  /// looping or not yet at its end. One-shots do not count.
  bool isPlaying() const;
  /// Plays `oneShotClip` once on a voice of its own at volume × `volumeScale`
  /// (clamped to 0..1). Ignored for no clip or while the source is off.
  void PlayOneShot(AudioClipPtr oneShotClip, float volumeScale = 1);

  /// The gain every voice gets: 0 when muted, else the clamped volume.
  float EffectiveVolume() const;
  /// One-shots started and not yet at their end.
  int oneShotCount() const;

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    AudioVoiceId voice;
    double endsAt;  // real time
  };

  double Now() const;
  AudioSystem* System() const;
  void Send(AudioEvent event);
  AudioEvent MakeEvent(AudioEventKind kind);
  /// Brings the main clip's state up to `now`: notes a natural end and a
  /// change of `loop`.
  void Settle(double now);
  void PruneOneShots(double now);
  void EndMain();
  void StopEverything();
  /// Called by the AudioSystem at the end of every frame.
  void SyncWithBackend();

  // The main clip's playback on the real-time clock.
  bool started_ = false;  // Play ran and neither Stop nor its end came since
  bool paused_ = false;
  AudioClipPtr playingClip_;
  AudioVoiceId mainVoice_ = 0;
  double startedAt_ = 0;      // when the playhead was at 0, shifted by pauses
  double pausedElapsed_ = 0;  // playhead while paused
  bool loopSeen_ = false;     // `loop` as the playing clip last took it
  bool sentLoop_ = false;     // the loop flag the backend has for it

  std::vector<OneShot> oneShots_;
  AudioSourceId id_ = 0;
  float sentGain_ = -1;  // gain the backend has for the voices sounding
};

}  // namespace eng
