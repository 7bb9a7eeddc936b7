#pragma once
// A numbered set of clips that callers index directly (Click[3], Explosion[rand 0..2]).
// Indexing past the end throws instead of reading past the vector: the bank is
// checked when it is built, so this only fires on a caller's own mistake.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

class ClipSet {
 public:
  ClipSet() = default;
  ClipSet(std::vector<eng::AudioClipPtr> clips) : clips_(std::move(clips)) {}  // NOLINT: a list reads as a set

  const eng::AudioClipPtr& operator[](size_t index) const {
    if (index >= clips_.size())
      throw std::out_of_range("clip " + std::to_string(index) + " of a set of " + std::to_string(clips_.size()));
    return clips_[index];
  }
  size_t size() const { return clips_.size(); }
  bool empty() const { return clips_.empty(); }
  auto begin() const { return clips_.begin(); }
  auto end() const { return clips_.end(); }
  void push_back(eng::AudioClipPtr clip) { clips_.push_back(std::move(clip)); }

 private:
  std::vector<eng::AudioClipPtr> clips_;
};
