#include "engine/audio/audio_system.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"

namespace eng {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) throw std::invalid_argument("AudioSystem needs a backend");
}

void AudioSystem::AfterRender(World& world) {
  // Sources on inactive objects were stopped when they went off: nothing to sync.
  for (AudioSource* source : world.FindObjectsOfType<AudioSource>()) source->SyncWithBackend();
}

}  // namespace eng
