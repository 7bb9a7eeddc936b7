#pragma once
// The one rule of every screen's notification banner (`NotiAnimator`): a
// message while the banner is showing is dropped whole (no text, no sound);
// otherwise the banner's text becomes "::::: <phrase> :::::" in the player's
// language, the error sound plays and the banner is triggered.
#include <string>
#include <string_view>

namespace eng {
class Animator;
}

/// The state the banner's animator is in while a message shows.
inline constexpr std::string_view kNotificationShowState = "NotificationShow";

/// The banner text for a phrase already translated.
std::string NotificationText(std::string_view translatedPhrase);

/// Shows `phrase` on the banner driven by `notiAnimator`; its text is the
/// first child of the first child of the animator's object. Returns false
/// when the request was dropped (no banner, or one is showing).
bool ShowNotification(eng::Animator* notiAnimator, std::string_view phrase);
