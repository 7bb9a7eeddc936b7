#pragma once
// A named sound: mono float samples at the engine's one sample rate. Clips are
// immutable once made and shared (a bank, a source and the mixer may all hold
// the same one), so they travel as shared_ptr<const AudioClip>.
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// Every clip and the output device run at this rate; nothing resamples.
inline constexpr int kAudioSampleRate = 44100;

class AudioClip {
 public:
  AudioClip(std::string name, std::vector<float> samples);

  /// A clip with no samples. It is valid everywhere a clip is: playing it
  /// ends at once, so a source set to it falls silent and stays so.
  static std::shared_ptr<const AudioClip> Silent(std::string name = "none");

  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return samples_; }
  int sampleCount() const { return int(samples_.size()); }
  bool empty() const { return samples_.empty(); }
  /// Length in seconds.
  double length() const { return double(samples_.size()) / kAudioSampleRate; }
  /// Largest absolute sample; 0 for a silent clip.
  float peak() const;

 private:
  std::string name_;
  std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
