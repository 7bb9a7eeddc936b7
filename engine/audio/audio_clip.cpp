/*
 * Stores a sound's name and samples and finds its peak level; silence is a real clip with an empty
 * sample list, not a null pointer.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name) {
  return std::make_shared<const AudioClip>(std::move(name), std::vector<float>{});
}

float AudioClip::peak() const {
  float p = 0;
  for (float s : samples_) p = std::max(p, std::fabs(s));
  return p;
}

}  // namespace eng
