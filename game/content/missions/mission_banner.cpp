/*
 * Builds the mission banner's panel, texts and coin, and the state machine that shows, hides and
 * flips it. The poses scale the inner panel, while "Show" and "ShowEnd" also move the holder.
 * Clips that need a follow-up raise a named event at their end. At the end of a round the chain is
 * "showend", "changemission", "ischange"; each step waits for its own trigger, which the clips do
 * not fire themselves.
 */
#include "game/content/missions/mission_banner.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "game/content/ui_kit.h"
#include "game/progression/mission_manager.h"

namespace content {

namespace {

constexpr float kPopLength = 0.3f;
constexpr float kHideLength = 0.25f;
constexpr float kPressedLength = 0.3f;
// Long enough to read the round's progress before a completed mission changes.
constexpr float kShowEndLength = 1.2f;
constexpr float kFlipLength = 0.3f;

void SetScale(const eng::Ref<eng::GameObject>& o, float x, float y) {
  if (auto* p = o.Get()) p->localScale = {x, y};
}

// Both anchors get the same point, so the holder keeps a fixed size and the position is a plain
// offset from that point.
void Place(const eng::Ref<eng::UIRect>& holder, const BannerPlace& place) {
  if (auto* r = holder.Get()) {
    r->anchorMin = r->anchorMax = place.anchor;
    r->anchoredPosition = place.position;
  }
}

// Overshoots and settles: 0 at the start, 1.08 at n = 0.8, 1.04 at n = 0.9 and 1 at the end. Past
// n = 1 it would go on shrinking, so callers keep n within 0..1.
float PopIn(float n) { return n < 0.8f ? n / 0.8f * 1.08f : 1.08f - (n - 0.8f) / 0.2f * 0.08f; }

eng::AnimatorController BannerClips(eng::GameObject& panel, eng::UIRect& holder, BannerPlace endOfRound) {
  eng::Ref<eng::GameObject> p = panel.ref();
  eng::Ref<eng::UIRect> h = &holder;
  // The launch place is read once, here, so the holder must already stand in it. Only anchorMin is
  // kept, which assumes that both anchors are equal.
  const BannerPlace launch{holder.anchorMin, holder.anchoredPosition};
  eng::AnimatorController c;
  c.AddState("Hidden", 0).SetPose([p](float, float) { SetScale(p, 0, 0); });
  c.AddState("Show", kPopLength).SetPose([p, h, launch](float n, float) {
    Place(h, launch);
    SetScale(p, PopIn(n), PopIn(n));
  });
  c.AddState("Shown", 0).SetPose([p](float, float) { SetScale(p, 1, 1); });
  c.AddState("Hide", kHideLength)
      .SetPose([p](float n, float) { SetScale(p, 1 - n, 1 - n); })
      .AddEvent(kHideLength, "eventAimHide");
  // The launch: a short push in, then away.
  c.AddState("pressed", kPressedLength)
      .SetPose([p](float n, float) {
        // The two parts meet at 0.9 when n = 0.3, so there is no jump; at n = 0.65 the scale is
        // 0.45, and at n = 1 it is 0.
        float s = n < 0.3f ? 1 - 0.1f * n / 0.3f : 0.9f * (1 - (n - 0.3f) / 0.7f);
        SetScale(p, s, s);
      })
      .AddEvent(kPressedLength, "eventAimHide");
  // Over the end panel the banner stands below its box, where it can be read.
  c.AddState("ShowEnd", kShowEndLength)
      .SetPose([p, h, endOfRound](float, float t) {
        Place(h, endOfRound);
        // Uses the elapsed time t, not n, so the pop takes 0.3 of the 1.2 and the banner then
        // stands still. At t = 0.15 PopIn gets 0.5 and gives 0.675; the min holds it at full size
        // afterwards.
        float s = PopIn(std::min(t / kPopLength, 1.0f));
        SetScale(p, s, s);
      })
      .AddEvent(kShowEndLength, "ACheckNewMissionAnimtion");
  // The completed mission flips away and the next one flips in.
  c.AddState("ChangeMission", kFlipLength)
      .SetPose([p](float n, float) { SetScale(p, 1, 1 - n); })
      .AddEvent(kFlipLength, "ACheckNewMissionAnimtion1");
  // Holds the panel flat, with no timed exit, so the text can be swapped unseen before "ischange"
  // opens it again.
  c.AddState("Changing", 0).SetPose([p](float, float) { SetScale(p, 1, 0); });
  c.AddState("IsChange", kFlipLength)
      .SetPose([p](float n, float) { SetScale(p, 1, n); })
      .AddEvent(kFlipLength, "_disableAnim");

  c.AddAnyStateTransition("Show").OnTrigger("show");
  c.AddAnyStateTransition("Hide").OnTrigger("hide");
  c.AddAnyStateTransition("ShowEnd").OnTrigger("showend");
  c.AddAnyStateTransition("ChangeMission").OnTrigger("changemission");
  c.AddAnyStateTransition("IsChange").OnTrigger("ischange");
  // "Shown" sets only the scale, so the holder stays wherever "Show" or "ShowEnd" last put it.
  c.AddTransition("Show", "Shown").AtExitTime();
  c.AddTransition("Hide", "Hidden").AtExitTime();
  c.AddTransition("pressed", "Hidden").AtExitTime();
  c.AddTransition("ShowEnd", "Shown").AtExitTime();
  c.AddTransition("ChangeMission", "Changing").AtExitTime();
  c.AddTransition("IsChange", "Shown").AtExitTime();
  return c;
}

}  // namespace

MissionManager* BuildMissionBanner(eng::World& w, eng::GameObject& holder, BannerPlace endOfRound) {
  auto* panel = MakeImage(w, &holder, "MissionBanner", Anchor::Stretch(), {0, 0}, {0, 0}, palette::kPanel);
  panel->shape = eng::ImageShape::RoundedRectangle;
  panel->raycastTarget = false;
  eng::GameObject& body = panel->gameObject();
  body.localScale = {0, 0};  // hidden until the first "show"

  auto* info = MakeLabel(w, &body, "txtInfoMission", Anchor::At(0, 0.5f), {300, 0}, {560, 80}, "", 34);
  auto* progress = MakeLabel(w, &body, "txtStatic", Anchor::At(0, 0.5f), {680, 0}, {170, 80}, "", 34);
  auto* coin = MakeImage(w, &body, "MissionCoin", Anchor::At(1, 0.5f), {-120, 0}, {44, 44}, palette::kGold);
  coin->shape = eng::ImageShape::Circle;
  coin->raycastTarget = false;
  auto* reward = MakeLabel(w, &body, "txtCoinCompleted", Anchor::At(1, 0.5f), {-50, 0}, {90, 80}, "", 34,
                           palette::kGold);

  auto* animator = holder.AddComponent<eng::Animator>();
  // The holder must have a UIRect, as it is dereferenced unchecked. The animator sits on the
  // holder but its poses scale the body.
  animator->SetController(BannerClips(body, *holder.GetComponent<eng::UIRect>(), endOfRound));
  animator->updateMode = eng::TimeMode::Unscaled;  // it shows over the end panel at time scale 0

  auto* banner = holder.AddComponent<MissionManager>();
  banner->animator = animator;
  banner->txtInfoMission = info;
  banner->txtStatic = progress;
  banner->txtCoinCompleted = reward;
  return banner;
}

}  // namespace content
