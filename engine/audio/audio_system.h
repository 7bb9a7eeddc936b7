#pragma once
// The engine's audio service: carries what the world's AudioSources do to a
// backend (SDL in the window, a recorder headless). The app adds one to the
// world before the first scene; without it sources keep their state but
// nothing reaches a backend.
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/world.h"

namespace eng {

class AudioSource;

class AudioSystem : public FrameSystem {
 public:
  /// Throws std::invalid_argument for a null backend.
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

  AudioBackend& backend() const { return *backend_; }

  /// Applies the frame's volume, mute and loop changes to the sounding voices.
  void AfterRender(World& world) override;

 private:
  friend class AudioSource;
  AudioVoiceId NewVoiceId() { return ++lastVoice_; }
  AudioSourceId NewSourceId() { return ++lastSource_; }
  void Submit(const AudioEvent& event) { backend_->Submit(event); }
  // The created sources, in the world's object order, so the frame's sync
  // needs no search through every object's components.
  void Track(AudioSource* source);
  void Untrack(AudioSource* source);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
  bool seeded_ = false;  // sources created before the system was added are taken in once
  AudioVoiceId lastVoice_ = 0;
  AudioSourceId lastSource_ = 0;
};

}  // namespace eng
