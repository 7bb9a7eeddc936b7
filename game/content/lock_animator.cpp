/*
 * Builds a two-state animator whose poses set the lock's colour and scale, switched either way by
 * one bool.
 */
#include "game/content/lock_animator.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "game/content/animator_helpers.h"
#include "game/content/ui_kit.h"

namespace content {

namespace {
constexpr eng::Color kLockIdle{0.55f, 0.55f, 0.60f, 1};
}

eng::Animator* AddLockAnimator(eng::UIImage& lock) {
  // The poses run after this call has returned, so they hold Refs and check the image before
  // touching it.
  eng::Ref<eng::UIImage> image(&lock);
  eng::Ref<eng::GameObject> target = lock.gameObject().ref();
  eng::AnimatorController c;
  c.AddBool("lockon", false);
  c.AddState("LockIdle", 0).SetPose([image, target](float, float) {
    if (auto* i = image.Get()) i->color = kLockIdle;
    SetUniformScale(target, 1);
  });
  c.AddState("LockOn", 0.8f, true).SetPose([image, target](float n, float) {
    if (auto* i = image.Get()) i->color = palette::kGold;
    // The scale rises to 1.06 at n = 0.5 (1 + 0.12 * 0.5) and is back to 1 at n = 1, so a repeat
    // starts without a jump.
    SetUniformScale(target, 1 + 0.12f * (n < 0.5f ? n : 1 - n));
  });
  c.AddAnyStateTransition("LockOn").WhenBool("lockon", true);
  c.AddAnyStateTransition("LockIdle").WhenBool("lockon", false);
  return AttachUnscaledAnimator(lock.gameObject(), std::move(c));
}

}  // namespace content
