/*
 * Builds the banner from the outside in, a placed holder, a panel stretched over it and a label
 * over that, and returns the animator and label for the caller to trigger and fill.
 */
#include "game/content/notification_banner_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "game/content/panel_animations.h"

namespace content {

NotificationBannerUI MakeNotificationBanner(eng::World& w, eng::GameObject* parent, const std::string& name,
                                            Anchor anchor, eng::Vec2 pos, eng::Vec2 size, float fontSize,
                                            const std::string& textName) {
  auto* holder = MakeRect(w, parent, name, anchor, pos, size);
  auto* banner = MakeImage(w, holder, name + "Banner", Anchor::Stretch(), {0, 0}, {0, 0}, palette::kPanel);
  banner->shape = eng::ImageShape::RoundedRectangle;
  banner->raycastTarget = false;
  NotificationBannerUI ui;
  ui.text = MakeLabel(w, &banner->gameObject(), textName.empty() ? "txt" + name : textName, Anchor::Stretch(), {0, 0},
                      {0, 0}, "", fontSize);
  // The animator lands on the holder, the banner's parent, so the parent must be set before this
  // call.
  ui.animator = AddNotificationAnimator(banner->gameObject());
  return ui;
}

}  // namespace content
