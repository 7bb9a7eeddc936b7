#pragma once
// Shared bits of the content's animator clips.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace content {

/// Scales an object uniformly, if it still exists (clips outlive nothing).
inline void SetUniformScale(const eng::Ref<eng::GameObject>& o, float s) {
  if (auto* p = o.Get()) p->localScale = {s, s};
}

/// Adds an animator running `controller` in real time, so UI clips play on
/// while the round is paused or over.
inline eng::Animator* AttachUnscaledAnimator(eng::GameObject& holder, eng::AnimatorController controller) {
  auto* a = holder.AddComponent<eng::Animator>();
  a->SetController(std::move(controller));
  a->updateMode = eng::TimeMode::Unscaled;
  return a;
}

}  // namespace content
