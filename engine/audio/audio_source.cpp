/*
 * Keeps a source's playing state by arithmetic on the unscaled clock and sends events for what is
 * done to it. The backend reports nothing back, so Settle works out from the clip's length whether
 * it has ended, and the methods that depend on `started_` call it first. One-shots are a separate
 * list of end times. `volume`, `mute` and `loop` are plain fields, so SyncWithBackend finds
 * changes by comparing them with what was last sent. Without an AudioSystem the state still
 * advances and the events are dropped.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {
namespace {

float UnitGain(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; }  // NaN gives 0

}  // namespace

double AudioSource::Now() const { return world().time.unscaledTime; }

AudioSystem* AudioSource::System() const { return world().GetSystem<AudioSystem>(); }

float AudioSource::EffectiveVolume() const { return mute ? 0.0f : UnitGain(volume); }

AudioEvent AudioSource::MakeEvent(AudioEventKind kind) {
  AudioEvent e;
  e.kind = kind;
  const Time& t = world().time;
  e.frame = t.frameCount;
  e.time = t.time;
  e.realTime = t.unscaledTime;
  e.source = id_;
  e.sourceName = gameObject().name;
  return e;
}

void AudioSource::Send(AudioEvent event) {
  if (AudioSystem* system = System()) {
    // The id is drawn at the first send, so MakeEvent may have stamped 0; the next line writes the
    // real one.
    if (id_ == 0) id_ = system->NewSourceId();
    event.source = id_;
    system->Submit(event);
  }
}

void AudioSource::Settle(double now) {
  if (!started_) return;
  const double length = playingClip_ ? playingClip_->length() : 0;
  // Ends a missing or empty clip at once, which also keeps a zero length out of the fmod below.
  if (length <= 0) {
    EndMain();
    return;
  }
  double elapsed = paused_ ? pausedElapsed_ : now - startedAt_;
  if (!loopSeen_ && elapsed >= length) {
    EndMain();  // ran out before anyone turned looping on
    return;
  }
  if (loop == loopSeen_) return;
  if (loopSeen_) {
    // Looping turned off: count the rest of the current pass only.
    elapsed = std::fmod(elapsed, length);
    if (paused_) pausedElapsed_ = elapsed;
    else startedAt_ = now - elapsed;
  }
  loopSeen_ = loop;
}

void AudioSource::PruneOneShots(double now) {
  std::erase_if(oneShots_, [now](const OneShot& s) { return s.endsAt <= now; });
}

void AudioSource::EndMain() {
  started_ = false;
  paused_ = false;
  playingClip_.reset();
  mainVoice_ = 0;
}

// Being const, this cannot call Settle, so it tests for the end itself: `started_` can stay true
// for a while after the clip has run out.
bool AudioSource::isPlaying() const {
  if (!started_ || paused_ || !playingClip_ || playingClip_->empty()) return false;
  // A clip that was looping is still sounding now even if `loop` was just
  // turned off: it finishes its pass.
  return loopSeen_ || Now() - startedAt_ < playingClip_->length();
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  const double now = Now();
  AudioSystem* system = System();
  PruneOneShots(now);
  // The backend holds one gain per source; while older one-shots sound it
  // learns a changed gain from the end-of-frame sync instead.
  if (oneShots_.empty()) sentGain_ = EffectiveVolume();
  started_ = true;
  paused_ = false;
  // Kept apart from `clip`, so assigning a new clip does not change the length the sounding one is
  // measured by.
  playingClip_ = clip;
  startedAt_ = now;
  pausedElapsed_ = 0;
  loopSeen_ = loop;
  sentLoop_ = loop;
  mainVoice_ = system ? system->NewVoiceId() : 0;

  AudioEvent e = MakeEvent(AudioEventKind::Play);
  e.voice = mainVoice_;
  e.clip = clip;
  e.clipName = clip ? clip->name() : std::string();
  e.loop = loop;
  e.volume = EffectiveVolume();
  // Sent even for an empty or missing clip, because this Play still replaces the voice that was
  // sounding.
  Send(std::move(e));
  Settle(now);  // a clip of no samples is over already
}

void AudioSource::Stop() {
  Settle(Now());
  AudioEvent e = MakeEvent(AudioEventKind::Stop);
  // Read before EndMain clears it. If Settle has just found the clip over, this is already 0.
  e.voice = mainVoice_;
  EndMain();
  Send(std::move(e));
}

void AudioSource::Pause() {
  const double now = Now();
  Settle(now);
  if (!started_ || paused_) return;
  pausedElapsed_ = now - startedAt_;
  paused_ = true;
  AudioEvent e = MakeEvent(AudioEventKind::Pause);
  e.voice = mainVoice_;
  Send(std::move(e));
}

void AudioSource::UnPause() {
  const double now = Now();
  Settle(now);
  if (!started_ || !paused_) return;
  // Started at 10 and paused at 13, the playhead is 3; resuming at 20 moves the start to 17, so it
  // goes on from 3.
  startedAt_ = now - pausedElapsed_;
  paused_ = false;
  AudioEvent e = MakeEvent(AudioEventKind::UnPause);
  e.voice = mainVoice_;
  Send(std::move(e));
}

void AudioSource::PlayOneShot(AudioClipPtr oneShotClip, float volumeScale) {
  if (!oneShotClip || !IsActiveAndEnabled()) return;
  const double now = Now();
  AudioSystem* system = System();
  PruneOneShots(now);
  // With nothing else sounding, no voice has an older gain, so the current one counts as sent.
  if (!started_ && oneShots_.empty()) sentGain_ = EffectiveVolume();
  const AudioVoiceId voice = system ? system->NewVoiceId() : 0;
  if (!oneShotClip->empty()) oneShots_.push_back({voice, now + oneShotClip->length()});

  AudioEvent e = MakeEvent(AudioEventKind::PlayOneShot);
  e.voice = voice;
  // The name has to be read before the pointer is moved away on the next line.
  e.clipName = oneShotClip->name();
  e.clip = std::move(oneShotClip);
  e.oneShot = true;
  e.volumeScale = UnitGain(volumeScale);
  // A volume of 0.5 with a scale of 0.5 gives 0.25; a scale of 2 is clamped to 1 and gives 0.5.
  e.volume = EffectiveVolume() * e.volumeScale;
  Send(std::move(e));
}

int AudioSource::oneShotCount() const {
  const double now = Now();
  return int(std::count_if(oneShots_.begin(), oneShots_.end(), [now](const OneShot& s) { return s.endsAt > now; }));
}

// Settle must come first, as it copies `loop` into `loopSeen_`. A flag switched and switched back
// between two syncs sends nothing, and changes made while silent travel with the next Play.
void AudioSource::SyncWithBackend() {
  const double now = Now();
  Settle(now);
  PruneOneShots(now);
  if (started_ && loopSeen_ != sentLoop_) {
    AudioEvent e = MakeEvent(AudioEventKind::Loop);
    e.voice = mainVoice_;
    e.loop = loopSeen_;
    sentLoop_ = loopSeen_;
    Send(std::move(e));
  }
  const float gain = EffectiveVolume();
  if ((started_ || !oneShots_.empty()) && gain != sentGain_) {
    AudioEvent e = MakeEvent(AudioEventKind::Volume);
    e.volume = gain;
    sentGain_ = gain;
    Send(std::move(e));
  }
}

void AudioSource::OnLateUpdate() {
  // Keeps the main clip's state right on its own when no AudioSystem runs.
  Settle(Now());
}

void AudioSource::StopEverything() {
  Settle(Now());
  PruneOneShots(Now());
  // Nothing left sounding means no event, so the call from OnDestroy stays quiet when OnDisable
  // has already cleared the state. A paused main clip still counts as started.
  if (!started_ && oneShots_.empty()) return;
  EndMain();
  oneShots_.clear();
  Send(MakeEvent(AudioEventKind::StopAll));
}

void AudioSource::OnCreate() {
  if (AudioSystem* system = System()) system->Track(this);
}

void AudioSource::OnDisable() { StopEverything(); }

void AudioSource::OnDestroy() {
  StopEverything();
  if (AudioSystem* system = System()) system->Untrack(this);
}

}  // namespace eng
