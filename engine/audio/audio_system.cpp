#include "engine/audio/audio_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_source.h"

namespace eng {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) throw std::invalid_argument("AudioSystem needs a backend");
}

void AudioSystem::AfterRender(World& world) {
  if (!seeded_) {
    seeded_ = true;
    for (AudioSource* source : world.FindObjectsOfType<AudioSource>(/*includeInactive=*/true))
      if (source->wasCreated()) Track(source);
  }
  // Sources on inactive objects were stopped when they went off: nothing to sync.
  for (size_t i = 0; i < sources_.size(); ++i)
    if (sources_[i]->gameObject().activeInHierarchy()) sources_[i]->SyncWithBackend();
}

void AudioSystem::Track(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) return;
  // After every source of an earlier or the same object: the object order, then the order made.
  long serial = source->gameObject().serial();
  auto at = std::upper_bound(sources_.begin(), sources_.end(), serial,
                             [](long s, const AudioSource* other) { return s < other->gameObject().serial(); });
  sources_.insert(at, source);
}

void AudioSystem::Untrack(AudioSource* source) { std::erase(sources_, source); }

}  // namespace eng
