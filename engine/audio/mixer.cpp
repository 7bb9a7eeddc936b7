/*
 * Keeps the sounding voices in a vector in the order they started and mixes them on request. Apply
 * turns events into edits of that vector, and Render advances each unpaused voice's position while
 * adding its samples to the buffer.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

namespace eng {

Mixer::Voice* Mixer::Find(AudioVoiceId id) {
  if (id == 0) return nullptr;
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return it == voices_.end() ? nullptr : &*it;
}

void Mixer::Start(const AudioEvent& e) {
  if (!e.oneShot)  // a source has one main clip: a new Play replaces it
    std::erase_if(voices_, [&](const Voice& v) { return v.source == e.source && !v.oneShot; });
  // Tested after the replacement above, so a Play with an empty clip still ends the old one.
  // Render relies on this too: a looping voice without samples would read past its clip.
  if (!e.clip || e.clip->empty()) return;  // a silent clip ends before it starts
  if (voices_.size() >= kMaxVoices) {
    auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; });
    voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
  }
  Voice v;
  v.id = e.voice;
  v.source = e.source;
  v.clip = e.clip;
  v.scale = e.volumeScale;
  v.gain = e.volume;
  v.oneShot = e.oneShot;
  v.loop = e.loop && !e.oneShot;
  voices_.push_back(std::move(v));
}

void Mixer::Apply(const AudioEvent& e) {
  switch (e.kind) {
    case AudioEventKind::Play:
    case AudioEventKind::PlayOneShot: Start(e); break;
    case AudioEventKind::Stop: std::erase_if(voices_, [&](const Voice& v) { return e.voice != 0 && v.id == e.voice; }); break;
    case AudioEventKind::Pause:
    case AudioEventKind::UnPause:
      if (Voice* v = Find(e.voice)) v->paused = e.kind == AudioEventKind::Pause;
      break;
    case AudioEventKind::Loop:
      if (Voice* v = Find(e.voice)) v->loop = e.loop;
      break;
    case AudioEventKind::Volume:
      for (Voice& v : voices_)
        if (v.source == e.source) v.gain = e.volume * v.scale;
      break;
    case AudioEventKind::StopAll: std::erase_if(voices_, [&](const Voice& v) { return v.source == e.source; }); break;
  }
}

void Mixer::Render(float* out, std::size_t count) {
  std::fill(out, out + count, 0.0f);
  for (Voice& v : voices_) {
    if (v.paused) continue;
    const std::vector<float>& samples = v.clip->samples();
    for (std::size_t i = 0; i < count; ++i) {
      // Tested before the read, so one call can wrap repeatedly: a looping 100-sample clip started
      // in a 256-sample buffer wraps twice and stops at position 56.
      if (v.position >= samples.size()) {
        if (!v.loop) break;
        v.position = 0;
      }
      out[i] += samples[v.position++] * v.gain;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.clip->samples().size(); });
  // Clamping waits for the full sum: 0.8 + 0.7 - 0.6 gives 0.9, where clamping after each voice
  // would give 0.4.
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace eng
