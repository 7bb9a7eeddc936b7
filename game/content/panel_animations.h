#pragma once
// Animator controllers for the level's panels: a panel that slides or pops
// in on one trigger and out on another, and the one-shot clips.
#include <string>

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace content {

/// A panel shown on `onTrigger` and hidden on `offTrigger`, popping its
/// scale over 0.2 s. States: "Hidden", "Showing", "Shown", "Hiding".
/// Runs in real time, so it works under pause. The animator sits on `panel`'s
/// parent-less holder so hiding the panel does not stop the animator.
eng::Animator* AddShowHideAnimator(eng::GameObject& holder, eng::GameObject& panel, const std::string& onTrigger,
                                   const std::string& offTrigger, bool startShown);

/// The notification banner: "NotiShow" plays "NotificationShow" for 2 s.
eng::Animator* AddNotificationAnimator(eng::GameObject& banner);

/// The pose arrow's "Start": the arrow fades out over 0.3 s and stays hidden.
eng::Animator* AddArrowAnimator(eng::GameObject& arrow);

/// The start overlay: "On" fades it from black to clear over 0.5 s.
eng::Animator* AddStartOverlayAnimator(eng::GameObject& overlay);

}  // namespace content
