/*
 * Checks the clip list, keeps one music player alive across scenes and gives its source the
 * starting volume from the sound setting.
 */
#include "game/state/music.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/state/fx_sound.h"
#include "game/state/sound_bank_clips.h"

void Music::OnStart() {
  size_t present = 0;
  for (const auto& clip : music) present += clip ? 1 : 0;
  // Empty slots fail as well as short lists, because callers pick clips by position: eight entries
  // with one empty count as 7 present, which differs from the size, and throw.
  if (music.size() < kMusicClipCount || present != music.size())
    throw std::runtime_error("music list on '" + gameObject().name + "' has " + std::to_string(present) +
                             " clips, callers use " + std::to_string(kMusicClipCount));
  if (!instance) {
    instance = this;
    world().DontDestroyOnLoad(&gameObject());
  } else if (instance != this) {
    world().Destroy(&gameObject());
  }
  musicAudioSource = gameObject().GetComponent<eng::AudioSource>();
  if (musicAudioSource) musicAudioSource->volume = SoundVolume();
}

void Music::OnDestroy() {
  if (instance == this) instance = nullptr;
}
