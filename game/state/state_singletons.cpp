/*
 * Builds the game state's persistent objects in a fixed order, giving the two sound objects an
 * AudioSource and their clips from one shared library.
 */
#include "game/state/state_singletons.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/content/audio/sound_library.h"
#include "game/state/data_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/music.h"
#include "game/state/settings_prefs.h"

namespace game {

void CreateStateSingletons(eng::World& world) {
  // DataManager first: on a first run it writes the defaults the others read.
  world.Build("DataManager", [](eng::GameObject& o) { o.AddComponent<DataManager>(); });
  // Its OnCreate() fills in missing settings keys and loads the static values.
  world.Build("SettingsPrefs", [](eng::GameObject& o) { o.AddComponent<SettingsPrefs>(); });
  // Fetched once before both sound objects: the bank goes to FXSound, the music list to Music.
  const SoundLibrary& sounds = LoadSoundLibrary(DataFolderOf(world));
  world.Build("FXSound", [&](eng::GameObject& o) {
    o.AddComponent<eng::AudioSource>();
    o.AddComponent<FXSound>()->SetClips(sounds.bank);
  });
  world.Build("Music", [&](eng::GameObject& o) {
    o.AddComponent<eng::AudioSource>()->loop = true;
    o.AddComponent<Music>()->music = sounds.music;
  });
}

}  // namespace game
