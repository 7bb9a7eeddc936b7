#pragma once
// A file of made clips, so a later start reads them instead of making them
// again. It holds each clip once, a list of numbers that lays them out the way
// the caller walked its own structure, and a key naming what made them. A
// file of another format or key, of the wrong size or with a bad checksum is
// refused, so a stale or damaged cache is never played.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng {

struct ClipCacheContents {
  std::vector<AudioClipPtr> clips;  ///< Each once, none null.
  std::vector<uint32_t> layout;     ///< The caller's counts and indices into `clips`.
};

std::string SerializeClipCache(std::string_view key, const ClipCacheContents& contents);
/// The contents, or nothing with the reason in `*why`.
std::optional<ClipCacheContents> ParseClipCache(std::string_view bytes, std::string_view key, std::string* why);

/// Names this program's build by its executable's size and modification
/// time, so any rebuild makes a new key; empty when that cannot be read.
std::string ProgramBuildKey();

}  // namespace eng
