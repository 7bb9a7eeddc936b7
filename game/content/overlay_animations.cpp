/*
 * Builds the state machines that fade full-screen images in and out. Each builder adds states
 * whose pose functions set an image's alpha, links them by triggers and exit times, and passes the
 * controller to Attach, which puts it on the holder. Timed states do the fading, and states of
 * length 0 hold a fixed look between triggers. Outside code sets the triggers and the clips answer
 * with named events, so a state's length and its event times must change together.
 */
#include "game/content/overlay_animations.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"

namespace content {

namespace {

constexpr float kCurtainLoop = 0.4f;
// Finishing ends at this alpha, Finish holds it and Uncover starts from it, so the dim never jumps
// between them.
constexpr float kDimAlpha = 0.55f;

/// Sets an image's alpha; an image that shows at all takes the pointer, so
/// nothing behind a cover can be pressed. A cover that is going away passes
/// `takesPresses` false: what shows through it is already in reach. A cover
/// that is coming in takes them from its first frame (`Covering`), before it
/// is dark enough to see.
struct Fader {
  // Looked up on each call, so a pose that runs after the image is gone does nothing.
  eng::Ref<eng::UIImage> image;
  void operator()(float alpha, bool takesPresses = true) const {
    if (auto* i = image.Get()) {
      i->color.a = std::clamp(alpha, 0.0f, 1.0f);
      // Nearly clear counts as clear: a fade of 1 - n over 0.5 s lets presses through from about
      // 0.495 s, when alpha is down to 0.01.
      i->raycastTarget = takesPresses && alpha > 0.01f;
    }
  }
  void Covering(float alpha) const {
    (*this)(alpha);
    // Has to follow the call above, which at n = 0 has just turned raycastTarget off for alpha 0.
    if (auto* i = image.Get()) i->raycastTarget = true;
  }
};

// Every builder ends here, so the time mode set below holds for all the overlays.
eng::Animator* Attach(eng::GameObject& holder, eng::AnimatorController c) {
  auto* a = holder.AddComponent<eng::Animator>();
  a->SetController(std::move(c));
  a->updateMode = eng::TimeMode::Unscaled;
  return a;
}

// Gives each cover its own state (trigger "On" makes "CoverOn") that runs into one shared
// "Covered" state, which the caller has to add itself.
void AddCovers(eng::AnimatorController& c, const Fader& fade, const std::vector<OverlayCover>& covers) {
  for (const OverlayCover& cover : covers) {
    std::string state = "Cover" + cover.trigger;
    auto& s = c.AddState(state, kCoverLength).SetPose([fade](float n, float) { fade.Covering(n); });
    // The event sits at the clip's very end, where alpha has reached 1, so what it starts happens
    // behind full black.
    if (!cover.endEvent.empty()) s.AddEvent(kCoverLength, cover.endEvent);
    c.AddAnyStateTransition(state).OnTrigger(cover.trigger);
    c.AddTransition(state, "Covered").AtExitTime();
  }
}

}  // namespace

// No transition leads back to Clear: after a cover the image stays black, and only another cover
// trigger leaves Covered.
eng::Animator* AddCoverOverlayAnimator(eng::GameObject& holder, eng::UIImage& black,
                                       const std::vector<OverlayCover>& covers) {
  Fader fade{&black};
  eng::AnimatorController c;
  c.AddState("Clear", 0).SetPose([fade](float, float) { fade(0); });
  c.AddState("Covered", 0).SetPose([fade](float, float) { fade(1); });
  AddCovers(c, fade, covers);
  return Attach(holder, std::move(c));
}

eng::Animator* AddHomeOverlayAnimator(eng::GameObject& holder, eng::UIImage& black) {
  return AddCoverOverlayAnimator(holder, black, {{"On", "ALoadingMain"}, {"Custom", "ALoadingMainCustom"}, {"Play", ""}});
}

eng::Animator* AddDuelOverlayAnimator(eng::GameObject& holder, eng::UIImage& black) {
  return AddCoverOverlayAnimator(holder, black, {{"On", "ALoadingLobby"}});
}

eng::Animator* AddLevelOverlayAnimator(eng::GameObject& holder, eng::UIImage& black, eng::UIImage& dim) {
  Fader fade{&black};
  Fader dimTo{&dim};
  eng::AnimatorController c;
  c.AddState("Clear", 0).SetPose([fade, dimTo](float, float) {
    fade(0);
    dimTo(0);
  });
  // Neither this state nor the cover clip poses the dim image, so a level left after "Finish"
  // keeps its dim while the black comes in.
  c.AddState("Covered", 0).SetPose([fade](float, float) { fade(1); });
  AddCovers(c, fade, {{"On", "ALoadingHome"}});
  c.AddState("Finishing", 0.3f).SetPose([dimTo](float n, float) { dimTo(kDimAlpha * n); });
  c.AddState("Finish", 0).SetPose([dimTo](float, float) { dimTo(kDimAlpha); });
  c.AddAnyStateTransition("Finishing").OnTrigger("Finish");
  c.AddTransition("Finishing", "Finish").AtExitTime();
  // The black drops to 0 at once and only the dim fades: 0.55 at the start, 0.275 halfway, 0 at
  // the end.
  c.AddState("Uncover", kUncoverLength).SetPose([fade, dimTo](float n, float) {
    fade(0);
    dimTo(kDimAlpha * (1 - n), /*takesPresses=*/false);
  });
  c.AddAnyStateTransition("Uncover").OnTrigger("Off");
  c.AddTransition("Uncover", "Clear").AtExitTime();
  return Attach(holder, std::move(c));
}

eng::Animator* AddLoadingOverlayAnimator(eng::GameObject& holder, eng::UIImage& black) {
  Fader fade{&black};
  eng::AnimatorController c;
  // Added first because the overlay starts in it; the overlays that start clear add "Clear" first.
  c.AddState("Covered", 0).SetPose([fade](float, float) { fade(1); });
  c.AddState("Uncover", kUncoverLength)
      .SetPose([fade](float n, float) { fade(1 - n); })
      .AddEvent(0, "APlaySound")
      .AddEvent(kUncoverLength, "ALoadingEnd");
  // Long enough for the editor's panels, which come 0.3 real s after ALoadingEnd.
  c.AddState("Gone", 0.5f).SetPose([fade](float, float) { fade(0); }).AddEvent(0.5f, "AADisactivegame");
  c.AddAnyStateTransition("Uncover").OnTrigger("On");
  c.AddTransition("Uncover", "Gone").AtExitTime();
  return Attach(holder, std::move(c));
}

eng::Animator* AddCurtainAnimator(eng::GameObject& holder, eng::UIImage& curtain) {
  Fader fade{&curtain};
  eng::AnimatorController c;
  c.AddState("LoadingShown", 0).SetPose([fade](float, float) { fade(1); });
  // Same full alpha as LoadingShown, so entering the wait changes nothing on screen; the first
  // check comes one whole cycle, 0.4 s, later.
  c.AddState("LoadingIdle", kCurtainLoop, true)
      .SetPose([fade](float, float) { fade(1); })
      .AddEvent(kCurtainLoop, "ACheckCreatDone");
  c.AddState("LoadingOff", 0.4f)
      .SetPose([fade](float n, float) { fade(1 - n); })
      .AddEvent(0, "Hide")
      .AddEvent(0.4f, "LoadingDone");
  c.AddState("LoadingHidden", 0).SetPose([fade](float, float) { fade(0); });
  c.AddState("LoadingPickOn", 0.3f)
      .SetPose([fade](float n, float) { fade(n); })
      .AddEvent(0, "Show")
      .AddEvent(0.3f, "AStopMusic");
  c.AddAnyStateTransition("LoadingIdle").OnTrigger("loadingpickoff");
  // Only LoadingIdle answers "Off", so "loadingpickoff" has to come first; LoadingShown has no
  // transition for it.
  c.AddTransition("LoadingIdle", "LoadingOff").OnTrigger("Off");
  c.AddTransition("LoadingOff", "LoadingHidden").AtExitTime();
  c.AddAnyStateTransition("LoadingPickOn").OnTrigger("loadingpickon");
  c.AddTransition("LoadingPickOn", "LoadingShown").AtExitTime();
  return Attach(holder, std::move(c));
}

eng::Animator* AddBlackFlashAnimator(eng::GameObject& holder, eng::UIImage& black) {
  eng::Ref<eng::UIImage> image(&black);
  auto alpha = [image](float a) {
    if (auto* i = image.Get()) i->color.a = a;  // a flash never takes the pointer
  };
  eng::AnimatorController c;
  c.AddState("Idle", 0).SetPose([alpha](float, float) { alpha(0); });
  // Half a sine wave: alpha is 0 at n = 0, 0.8 at n = 0.5 (0.3 s in) and about 0 at n = 1, so the
  // return to Idle shows no jump.
  c.AddState("BlackGo", 0.6f).SetPose([alpha](float n, float) { alpha(0.8f * std::sin(n * 3.14159f)); });
  // AllowSelf lets a "blackgo" that arrives during a flash start it over.
  c.AddAnyStateTransition("BlackGo").OnTrigger("blackgo").AllowSelf();
  c.AddTransition("BlackGo", "Idle").AtExitTime();
  return Attach(holder, std::move(c));
}

}  // namespace content
