#pragma once
// A screen's notification banner: a holder placed on the screen, the rounded
// banner inside it (scaled in and out by its "NotiShow" animator) and the
// banner's text, the layout ShowNotification expects.
#include <string>

#include "game/content/ui_kit.h"

namespace eng {
class Animator;
}

namespace content {

struct NotificationBannerUI {
  eng::Animator* animator = nullptr;
  eng::UIText* text = nullptr;
};

/// The holder is named `name`, the banner `name` + "Banner" and the text
/// `textName` (by default "txt" + `name`).
NotificationBannerUI MakeNotificationBanner(eng::World& world, eng::GameObject* parent, const std::string& name,
                                            Anchor anchor, eng::Vec2 pos, eng::Vec2 size, float fontSize,
                                            const std::string& textName = "");

}  // namespace content
