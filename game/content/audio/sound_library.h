#pragma once
// The sound bank and the music as a game start gets them: read from the clip
// cache in the data folder when it holds this build's clips, else synthesised
// (see sound_bank_recipes.h) and written there for the next start.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/state/sound_bank_clips.h"

namespace eng {
class World;
}

struct SoundLibrary {
  SoundBankClips bank;
  std::vector<eng::AudioClipPtr> music;
};

/// Made once per process on first use. An empty `dataFolder` (a headless run
/// without one) synthesises and writes nothing.
const SoundLibrary& LoadSoundLibrary(const std::string& dataFolder);

/// The folder of the world's saved game, or "" when it lives in memory.
std::string DataFolderOf(eng::World& world);

/// The cache file's name in the data folder.
inline constexpr const char* kSoundCacheFile = "sound-clips.cache";

/// The cache in `dataFolder` if it holds clips of build `key`, else the
/// synthesised library, then written there (a write failure is logged).
SoundLibrary ReadOrSynthesise(const std::string& dataFolder, const std::string& key);

/// Reads the library from `path` if it holds clips of build `key` that form a
/// complete bank; nothing otherwise (the reason in `*why`).
bool ReadSoundLibrary(const std::string& path, const std::string& key, SoundLibrary& out, std::string* why);
bool WriteSoundLibrary(const std::string& path, const std::string& key, const SoundLibrary& library, std::string* error);
