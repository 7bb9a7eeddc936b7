/*
 * Builds the state machines that show, pulse and hide the parts of the end-of-round panel. Callers
 * drive them by trigger name; the poses turn clip progress into a uniform scale on a target
 * object, and named events mark the moments when a follow-up step is due. Poses get progress as a
 * fraction of the clip, 0 to 1, while event times are in seconds, so a new clip length stretches
 * the motion but leaves fixed event times where they are.
 */
#include "game/content/end_panel_animations.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "game/content/animator_helpers.h"
#include "engine/core/game_object.h"
#include "game/play/score/score_manager.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265f;


/// 0 → a small overshoot → 1, complete by `upTo` of the clip.
float PopIn(float n, float upTo) {
  // upTo must be above zero. With upTo 0.6, n = 0.3 gives t = 0.5 and a scale of 0.72, n = 0.45
  // gives the peak of 1.08, and from n = 0.6 on the result stays at 1.
  float t = std::min(n / upTo, 1.0f);
  return t < 0.75f ? t / 0.75f * 1.08f : 1.08f - (t - 0.75f) / 0.25f * 0.08f;
}

}  // namespace

eng::Animator* AddEndPanelAnimator(eng::GameObject& panel, eng::GameObject& box) {
  // The poses live on in the controller after this call returns, so they capture a ref by value
  // and not the `box` parameter.
  eng::Ref<eng::GameObject> target = box.ref();
  eng::AnimatorController c;
  c.AddState("Hidden", 0).SetPose([target](float, float) { SetUniformScale(target, 0); });
  // The pop is complete well before endShow stops the animator on its last frame.
  c.AddState("Show", kEndShowLength)
      .SetPose([target](float n, float) { SetUniformScale(target, PopIn(n, 0.6f)); })
      .AddEvent(0.05f, "PlaySoundBtn")
      .AddEvent(kEndRecordCheckAt, "ACheckNewRecord")
      .AddEvent(kEndShowLength, "endShow");
  c.AddState("Shown", 0).SetPose([target](float, float) { SetUniformScale(target, 1); });
  c.AddState("Hide", 0.25f).SetPose([target](float n, float) { SetUniformScale(target, 1 - n); }).AddEvent(0.25f, "AAADisablethis");
  c.AddAnyStateTransition("Show").OnTrigger("show").AllowSelf();
  c.AddTransition("Show", "Shown").AtExitTime();
  c.AddAnyStateTransition("Hide").OnTrigger("Off");
  c.AddTransition("Hide", "Hidden").AtExitTime();
  c.AddBool("On");
  // Keeps the box from being seen at full size before the animator has applied its first pose.
  box.localScale = {0, 0};
  return AttachUnscaledAnimator(panel, std::move(c));
}

eng::Animator* AddTitleAnimator(eng::GameObject& title) {
  eng::Ref<eng::GameObject> target = title.ref();
  eng::AnimatorController c;
  c.AddState("Normal", 0);
  // The sine peaks at n = 0.5, which is 0.3 s: the title is at 1.4 times its size just as
  // AChangeTitles fires. It is back at 1 by the end, which Record relies on, having no pose of its
  // own.
  c.AddState("Change", 0.6f)
      .SetPose([target](float n, float) { SetUniformScale(target, 1 + 0.4f * std::sin(n * kPi)); })
      .AddEvent(0.3f, "AChangeTitles");
  c.AddState("Record", 0);
  c.AddAnyStateTransition("Change").OnTrigger("changnow");
  c.AddTransition("Change", "Record").AtExitTime();
  c.AddAnyStateTransition("Normal").OnTrigger("backnormal");
  return AttachUnscaledAnimator(title, std::move(c));
}

eng::Animator* AddRateButtonAnimator(eng::GameObject& button) {
  eng::Ref<eng::GameObject> target = button.ref();
  eng::AnimatorController c;
  c.AddState("Still", 0).SetPose([target](float, float) { SetUniformScale(target, 1); });
  c.AddState("LikeStart", 0.4f).SetPose([target](float n, float) { SetUniformScale(target, PopIn(n, 1)); }).AddEvent(0.4f, "Astartidle");
  // A whole sine period per loop starts and ends at scale 1, so the repeat has no jump; the bob
  // runs between 0.94 and 1.06.
  c.AddState("LikeIdle", 1.0f, true).SetPose([target](float n, float) { SetUniformScale(target, 1 + 0.06f * std::sin(n * 2 * kPi)); });
  c.AddAnyStateTransition("LikeStart").OnTrigger("likestart");
  c.AddTransition("LikeStart", "Still").AtExitTime();
  c.AddAnyStateTransition("LikeIdle").OnTrigger("likeidle");
  c.AddAnyStateTransition("Still").OnTrigger("idlenope");
  return AttachUnscaledAnimator(button, std::move(c));
}

eng::Animator* AddRecordBannerAnimator(eng::GameObject& holder, eng::GameObject& banner) {
  eng::Ref<eng::GameObject> target = banner.ref();
  eng::AnimatorController c;
  c.AddState("BestHidden", 0).SetPose([target](float, float) { SetUniformScale(target, 0); });
  // The pop takes 0.3 of 1.2 s, or 0.36 s; the banner then stands at full size until the event at
  // the clip's end.
  c.AddState("BestOn", kRecordBannerLength)
      .SetPose([target](float n, float) { SetUniformScale(target, PopIn(n, 0.3f)); })
      .AddEvent(kRecordBannerLength, "ShowGetItem", [] {
        // A round that set a record still offers its item.
        if (auto* score = ScoreManager::Instance.Get()) score->ShowGetItem();
      });
  c.AddState("BestShown", 0).SetPose([target](float, float) { SetUniformScale(target, 1); });
  c.AddState("BestOff", 0.2f).SetPose([target](float n, float) { SetUniformScale(target, 1 - n); });
  c.AddAnyStateTransition("BestOn").OnTrigger("beston").AllowSelf();
  c.AddTransition("BestOn", "BestShown").AtExitTime();
  c.AddAnyStateTransition("BestOff").OnTrigger("bestoff");
  c.AddTransition("BestOff", "BestHidden").AtExitTime();
  banner.localScale = {0, 0};
  return AttachUnscaledAnimator(holder, std::move(c));
}

}  // namespace content
