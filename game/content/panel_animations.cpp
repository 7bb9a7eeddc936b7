#include "game/content/panel_animations.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/ui_image.h"

namespace content {

namespace {
eng::Ref<eng::GameObject> RefOf(eng::GameObject& o) { return o.ref(); }

void SetScale(const eng::Ref<eng::GameObject>& o, float s) {
  if (auto* p = o.Get()) p->localScale = {s, s};
}
}  // namespace

eng::Animator* AddShowHideAnimator(eng::GameObject& holder, eng::GameObject& panel, const std::string& onTrigger,
                                   const std::string& offTrigger, bool startShown) {
  auto target = RefOf(panel);
  eng::AnimatorController c;
  c.AddState("Hidden", 0).SetPose([target](float, float) { SetScale(target, 0); });
  c.AddState("Showing", 0.2f).SetPose([target](float n, float) { SetScale(target, std::min(1.0f, n * 1.1f)); });
  c.AddState("Shown", 0).SetPose([target](float, float) { SetScale(target, 1); });
  c.AddState("Hiding", 0.15f).SetPose([target](float n, float) { SetScale(target, 1 - n); });
  c.SetDefaultState(startShown ? "Shown" : "Hidden");
  c.AddAnyStateTransition("Showing").OnTrigger(onTrigger);
  c.AddAnyStateTransition("Hiding").OnTrigger(offTrigger);
  c.AddTransition("Showing", "Shown").AtExitTime();
  c.AddTransition("Hiding", "Hidden").AtExitTime();
  auto* a = holder.AddComponent<eng::Animator>();
  a->SetController(std::move(c));
  a->updateMode = eng::TimeMode::Unscaled;
  return a;
}

eng::Animator* AddNotificationAnimator(eng::GameObject& banner) {
  auto target = RefOf(banner);
  eng::AnimatorController c;
  c.AddState("NotificationIdle", 0).SetPose([target](float, float) { SetScale(target, 0); });
  c.AddState("NotificationShow", 2.0f).SetPose([target](float n, float) {
    float s = n < 0.1f ? n / 0.1f : (n > 0.9f ? (1 - n) / 0.1f : 1);
    SetScale(target, s);
  });
  c.AddAnyStateTransition("NotificationShow").OnTrigger("NotiShow");
  c.AddTransition("NotificationShow", "NotificationIdle").AtExitTime();
  auto* a = banner.parent() ? banner.parent()->AddComponent<eng::Animator>() : banner.AddComponent<eng::Animator>();
  a->SetController(std::move(c));
  a->updateMode = eng::TimeMode::Unscaled;
  return a;
}

eng::Animator* AddArrowAnimator(eng::GameObject& arrow) {
  auto target = RefOf(arrow);
  auto fade = [target](float alpha) {
    if (auto* o = target.Get())
      if (auto* r = o->GetComponent<eng::ShapeRenderer>()) r->color.a = alpha;
  };
  eng::AnimatorController c;
  c.AddState("Idle", 1.2f, true).SetPose([fade](float n, float) { fade(0.55f + 0.35f * (n < 0.5f ? n * 2 : 2 - n * 2)); });
  c.AddState("Start", 0.3f).SetPose([fade](float n, float) { fade(0.9f * (1 - n)); });
  c.AddState("Gone", 0).SetPose([fade](float, float) { fade(0); });
  c.AddAnyStateTransition("Start").OnTrigger("Start");
  c.AddTransition("Start", "Gone").AtExitTime();
  auto* a = arrow.AddComponent<eng::Animator>();
  a->SetController(std::move(c));
  return a;
}

eng::Animator* AddStartOverlayAnimator(eng::GameObject& overlay) {
  auto target = RefOf(overlay);
  auto alpha = [target](float a) {
    if (auto* o = target.Get())
      if (auto* img = o->GetComponent<eng::UIImage>()) img->color.a = a;
  };
  eng::AnimatorController c;
  c.AddState("Covered", 0).SetPose([alpha](float, float) { alpha(1); });
  c.AddState("Uncover", 0.5f).SetPose([alpha](float n, float) { alpha(1 - n); });
  c.AddState("Clear", 0).SetPose([alpha](float, float) { alpha(0); });
  c.AddAnyStateTransition("Uncover").OnTrigger("On");
  c.AddTransition("Uncover", "Clear").AtExitTime();
  auto* a = overlay.AddComponent<eng::Animator>();
  a->SetController(std::move(c));
  a->updateMode = eng::TimeMode::Unscaled;
  return a;
}

}  // namespace content
