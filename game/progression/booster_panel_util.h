#pragma once
// Small null-safe helpers the booster panels share.
#include <cstddef>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/play/fx.h"
#include "game/state/fx_sound.h"

namespace booster_detail {

inline void Trigger(const eng::Ref<eng::Animator>& animator, std::string_view trigger) {
  if (auto* a = animator.Get()) a->SetTrigger(trigger);
}

inline void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

/// Click[index] of the sound bank, when there is one.
inline void PlayClick(size_t index) {
  if (FXSound::instance && index < FXSound::instance->Click.size()) PlayFx(FXSound::instance->Click[index]);
}

}  // namespace booster_detail
