#pragma once
// Animator controllers for the level's panels: a panel that pops in on one
// trigger and out on another, and the one-shot clips. Every UI animator runs
// in real time, so panels, overlays and curtains work at time scale 0.
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"

namespace eng {
class Animator;
class GameObject;
class UIImage;
}  // namespace eng

namespace content {

/// The clips of a pop-in panel and the events they raise.
struct PanelClips {
  std::string onTrigger, offTrigger;
  std::vector<std::string> moreOnTriggers;  ///< other triggers that also show it
  bool startShown = false;
  std::string shownStateName = "Shown";  ///< what a test of the open state asks for
  float showLength = 0.2f;
  float hideLength = 0.15f;
  std::vector<eng::AnimationEvent> showEvents;  ///< times within the show clip
  std::vector<eng::AnimationEvent> hideEvents;  ///< times within the hide clip
  /// A shade over what lies behind the panel: it takes every press from the
  /// first frame of the show to the end of the hide, and fades with the
  /// panel (its colour's alpha is the shown one). It is not scaled.
  eng::UIImage* cover = nullptr;
};

/// A panel shown and hidden by scale (and its cover, if any, by alpha); states "Hidden", "Showing", "Shown" (or
/// `shownStateName`), "Hiding". The animator sits on `holder` (its events reach the holder's
/// components) and scales `panel`, so the holder's own scale stays free for
/// others to set.
eng::Animator* AddPanelAnimator(eng::GameObject& holder, eng::GameObject& panel, PanelClips clips);

/// The same without events.
eng::Animator* AddShowHideAnimator(eng::GameObject& holder, eng::GameObject& panel, const std::string& onTrigger,
                                   const std::string& offTrigger, bool startShown, eng::UIImage* cover = nullptr);

/// The notification banner: "NotiShow" plays "NotificationShow" for 2 s.
eng::Animator* AddNotificationAnimator(eng::GameObject& banner);

/// The pose arrow's "Start": the arrow fades out over 0.3 s and stays hidden.
eng::Animator* AddArrowAnimator(eng::GameObject& arrow);

/// A label's pop: the default clip grows it from 1.6 to 1 over 0.3 s, so a
/// rebind replays it (the countdown steps).
eng::Animator* AddPopAnimator(eng::GameObject& label);

/// An idle loading indicator, shown at first: "idleoff" hides it, "idleon"
/// brings back its pulsing loop.
eng::Animator* AddIdleIndicatorAnimator(eng::GameObject& indicator);

/// A one-shot burst: each time the object is switched on its clip plays for
/// `length` seconds and ends with "AAADisablethis".
eng::Animator* AddBurstAnimator(eng::GameObject& burst, float length);

/// A shop entry's lock badge: with the bool "lockon" it glows gold (the
/// wallet can buy the entry), without it, grey.
inline constexpr eng::Color kLockBadgeIdle{0.55f, 0.55f, 0.60f, 1};
eng::Animator* AddLockBadgeAnimator(eng::UIImage& lock);

}  // namespace content
