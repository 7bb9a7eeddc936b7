/*
 * Builds animator controllers in code for panels, a banner, an arrow, a label, an indicator, a
 * burst and a lock badge. Each function captures a reference to its target in the pose functions,
 * joins the states by triggers, a bool or exit time, then moves the controller into an animator
 * and returns it. A pose sets scale or colour from the clip's progress n alone, running from 0 to
 * 1, so entering a state again starts its look from the beginning.
 */
#include "game/content/panel_animations.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "game/content/animator_helpers.h"
#include "engine/core/game_object.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/ui_image.h"
#include "game/content/ui_kit.h"

namespace content {

namespace {
eng::Ref<eng::GameObject> RefOf(eng::GameObject& o) { return o.ref(); }

}  // namespace

eng::Animator* AddPanelAnimator(eng::GameObject& holder, eng::GameObject& panel, PanelClips clips) {
  auto target = RefOf(panel);
  // The cover is whole from the first frame the panel starts to come in:
  // what it hides can no longer be pressed once the player sees it going.
  eng::Ref<eng::UIImage> cover(clips.cover);
  // Read once, before any pose dims the cover, so each fade is a share of the shown alpha and not
  // of a value already faded: 0.55 halfway through the show gives 0.275.
  const float coverAlpha = clips.cover ? clips.cover->color.a : 0;
  auto setCover = [cover, coverAlpha](bool on, float fade) {
    if (auto* c = cover.Get()) {
      c->raycastTarget = on;
      c->color.a = coverAlpha * fade;
    }
  };
  eng::AnimatorController c;
  c.AddState("Hidden", 0).SetPose([target, setCover](float, float) {
    SetUniformScale(target, 0);
    setCover(false, 0);
  });
  auto& showing = c.AddState("Showing", clips.showLength).SetPose([target, setCover](float n, float) {
    // Rises to 1.08 at n = 0.8, then settles to 1: n = 0.4 gives 0.54, n = 0.9 gives 1.04. Both
    // branches give 1.08 at 0.8, so there is no jump.
    SetUniformScale(target, n < 0.8f ? n / 0.8f * 1.08f : 1.08f - (n - 0.8f) / 0.2f * 0.08f);  // a small overshoot
    setCover(true, n);
  });
  for (auto& e : clips.showEvents) showing.AddEvent(e.time, e.name, e.callback);
  c.AddState(clips.shownStateName, 0).SetPose([target, setCover](float, float) {
    SetUniformScale(target, 1);
    setCover(true, 1);
  });
  auto& hiding = c.AddState("Hiding", clips.hideLength).SetPose([target, setCover](float n, float) {
    SetUniformScale(target, 1 - n);
    // The cover still takes presses while it fades; the Hidden pose is what lets them through
    // again.
    setCover(true, 1 - n);
  });
  for (auto& e : clips.hideEvents) hiding.AddEvent(e.time, e.name, e.callback);
  c.SetDefaultState(clips.startShown ? clips.shownStateName : "Hidden");
  // Showing can start from any state, also in the middle of a hide. Its curve then begins at scale
  // 0, not at the scale the hide had reached.
  c.AddAnyStateTransition("Showing").OnTrigger(clips.onTrigger);
  for (auto& t : clips.moreOnTriggers) c.AddAnyStateTransition("Showing").OnTrigger(t);
  c.AddAnyStateTransition("Hiding").OnTrigger(clips.offTrigger);
  c.AddTransition("Showing", clips.shownStateName).AtExitTime();
  c.AddTransition("Hiding", "Hidden").AtExitTime();
  panel.localScale = clips.startShown ? eng::Vec2{1, 1} : eng::Vec2{0, 0};  // no frame of the wrong look
  // A panel that starts shown keeps its cover's alpha as the caller set it; one that starts hidden
  // must not dim the screen or take presses before the first pose runs.
  if (!clips.startShown) setCover(false, 0);
  return AttachUnscaledAnimator(holder, std::move(c));
}

// Fills only the common fields; the rest keep the PanelClips defaults: 0.2 s in, 0.15 s out, and
// "Shown" as the open state's name.
eng::Animator* AddShowHideAnimator(eng::GameObject& holder, eng::GameObject& panel, const std::string& onTrigger,
                                   const std::string& offTrigger, bool startShown, eng::UIImage* cover) {
  PanelClips clips;
  clips.cover = cover;
  clips.onTrigger = onTrigger;
  clips.offTrigger = offTrigger;
  clips.startShown = startShown;
  return AddPanelAnimator(holder, panel, std::move(clips));
}

eng::Animator* AddNotificationAnimator(eng::GameObject& banner) {
  auto target = RefOf(banner);
  eng::AnimatorController c;
  c.AddState("NotificationIdle", 0).SetPose([target](float, float) { SetUniformScale(target, 0); });
  c.AddState("NotificationShow", 2.0f).SetPose([target](float n, float) {
    // Over the 2 s clip the banner grows for 0.2 s, holds full size for 1.6 s and shrinks for 0.2
    // s; n = 0.05 and n = 0.95 both give 0.5.
    float s = n < 0.1f ? n / 0.1f : (n > 0.9f ? (1 - n) / 0.1f : 1);
    SetUniformScale(target, s);
  });
  c.AddAnyStateTransition("NotificationShow").OnTrigger("NotiShow");
  c.AddTransition("NotificationShow", "NotificationIdle").AtExitTime();
  banner.localScale = {0, 0};
  // With a parent, the animator sits there and not on the banner, so "NotiShow" has to be set on
  // the parent's animator.
  return AttachUnscaledAnimator(banner.parent() ? *banner.parent() : banner, std::move(c));
}

eng::Animator* AddArrowAnimator(eng::GameObject& arrow) {
  auto target = RefOf(arrow);
  auto fade = [target](float alpha) {
    if (auto* o = target.Get())
      if (auto* r = o->GetComponent<eng::ShapeRenderer>()) r->color.a = alpha;
  };
  eng::AnimatorController c;
  // A triangle wave: alpha climbs from 0.55 to 0.9 at 0.6 s and falls back by 1.2 s, so the loop
  // closes without a jump.
  c.AddState("Idle", 1.2f, true).SetPose([fade](float n, float) { fade(0.55f + 0.35f * (n < 0.5f ? n * 2 : 2 - n * 2)); });
  // The fade starts from 0.9, the idle wave's peak, wherever the wave was when the trigger came.
  c.AddState("Start", 0.3f).SetPose([fade](float n, float) { fade(0.9f * (1 - n)); });
  // Gone switches the arrow off, so the next try's switch-on restarts its idle clip.
  c.AddState("Gone", 0).SetPose([fade](float, float) { fade(0); }).AddEvent(0, "", [target] {
    if (auto* o = target.Get()) o->SetActive(false);
  });
  c.AddAnyStateTransition("Start").OnTrigger("Start");
  c.AddTransition("Start", "Gone").AtExitTime();
  auto* a = arrow.AddComponent<eng::Animator>();
  a->SetController(std::move(c));
  return a;
}

eng::Animator* AddPopAnimator(eng::GameObject& label) {
  auto target = RefOf(label);
  eng::AnimatorController c;
  c.AddState("Pop", 0.3f).SetPose([target](float n, float) { SetUniformScale(target, 1.6f - 0.6f * n); });
  // Still has no pose, so nothing here writes the label's scale once the pop is over.
  c.AddState("Still", 0);
  c.AddTransition("Pop", "Still").AtExitTime();
  return AttachUnscaledAnimator(label, std::move(c));
}

eng::Animator* AddIdleIndicatorAnimator(eng::GameObject& indicator) {
  auto target = RefOf(indicator);
  eng::AnimatorController c;
  c.AddState("IdleShown", 0.8f, true).SetPose([target](float n, float) {
    // One full sine per 0.8 s loop: 0.8 at the start, 1.0 at 0.2 s, 0.6 at 0.6 s, and 0.8 again at
    // the end, where the next loop picks up.
    SetUniformScale(target, 0.8f + 0.2f * std::sin(n * 2 * 3.14159f));
  });
  c.AddState("IdleHidden", 0).SetPose([target](float, float) { SetUniformScale(target, 0); });
  c.AddTransition("IdleShown", "IdleHidden").OnTrigger("idleoff");
  c.AddTransition("IdleHidden", "IdleShown").OnTrigger("idleon");
  return AttachUnscaledAnimator(indicator, std::move(c));
}

eng::Animator* AddBurstAnimator(eng::GameObject& burst, float length) {
  auto target = RefOf(burst);
  eng::AnimatorController c;
  // Half a sine: scale 0.6, then 1.4 at mid-clip, then 0.6 again. The clamp on n keeps the sine
  // from going past its half wave, and the event sits at the clip's very end because both use the
  // same length.
  c.AddState("Burst", length)
      .SetPose([target](float n, float) { SetUniformScale(target, 0.6f + 0.8f * std::sin(std::min(n, 1.0f) * 3.14159f)); })
      .AddEvent(length, "AAADisablethis");
  c.AddState("Done", 0);
  c.AddTransition("Burst", "Done").AtExitTime();
  return AttachUnscaledAnimator(burst, std::move(c));
}

eng::Animator* AddLockBadgeAnimator(eng::UIImage& lock) {
  eng::Ref<eng::UIImage> image(&lock);
  eng::AnimatorController c;
  c.AddBool("lockon", false);
  c.AddState("LockIdle", 0).SetPose([image](float, float) {
    if (auto* i = image.Get()) i->color = kLockBadgeIdle;
  });
  c.AddState("LockOn", 0).SetPose([image](float, float) {
    if (auto* i = image.Get()) i->color = palette::kGold;
  });
  // The two transitions test opposite values of one bool, so exactly one of them holds at a time
  // and the badge follows "lockon" both ways.
  c.AddAnyStateTransition("LockOn").WhenBool("lockon", true);
  c.AddAnyStateTransition("LockIdle").WhenBool("lockon", false);
  auto* a = lock.gameObject().AddComponent<eng::Animator>();
  a->SetController(std::move(c));
  a->updateMode = eng::TimeMode::Unscaled;
  return a;
}

}  // namespace content
