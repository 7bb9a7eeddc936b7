#pragma once
// The music player: one looping source and the list of music clips. Callers
// drive the source directly (stop, set looping, set a clip from `music`, play).
// A persistent scene object; the first one to reach its first frame wins.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class Music : public eng::Component {
 public:
  static inline Music* instance = nullptr;
  static inline Music*& THIS = instance;

  /// The music source (the AudioSource on this object), taken at the first frame.
  eng::Ref<eng::AudioSource> musicAudioSource;
  /// At least seven clips: home plays 0 to 2 by music style, decoration 0, 4 and 6.
  std::vector<eng::AudioClipPtr> music;

  /// Checks the list (std::runtime_error when short), publishes the instance or
  /// destroys this copy, takes the source and sets its volume from the sound setting.
  void OnStart() override;
  void OnDestroy() override;
};
