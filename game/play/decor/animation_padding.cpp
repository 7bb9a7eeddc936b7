/*
 * Sets the press and release triggers on a pad's animator, and maps a touched tag to the
 * registered pad of its class.
 */
#include "game/play/decor/animation_padding.h"

#include "engine/anim/animator.h"

void PaddingAnimationBase::PaddingOnAnimation() {
  if (auto* a = PaddingAnimator.Get()) a->SetTrigger("PaddingOn");
}

void PaddingAnimationBase::PaddingOnAnimation1() {
  if (auto* a = PaddingAnimator.Get()) a->SetTrigger("PaddingOff");
}

PaddingAnimationBase* PadForTag(std::string_view tag) {
  // Tags must match exactly, and a known tag still yields null while no pad of its class is
  // registered.
  if (tag == "Padding") return AnimationPadding::Instance.Get();
  if (tag == "Padding1") return AnimationPadding1::Instance.Get();
  if (tag == "Padding2") return AnimationPadding2::Instance.Get();
  if (tag == "Padding3") return AnimationPadding3::Instance.Get();
  return nullptr;
}
