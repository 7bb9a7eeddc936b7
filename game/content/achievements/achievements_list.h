#pragma once
// The achievements panel's list: the row template and its pool, the scrolling
// list, the panel's coin label, and the red badge on the home button.
#include "engine/core/math.h"
#include "game/content/panel_animations.h"

namespace eng {
class GameObject;
class UIButton;
class World;
}  // namespace eng
class AchievemenManager;

namespace content {

inline constexpr eng::Vec2 kAchievementsPanelSize{1500, 900};

/// The panel's clips: "achiementon" refreshes the coin label as it starts,
/// "achiementoff" switches the panel off as it ends.
PanelClips AchievementsPanelClips();

/// Fills the panel: `holder` carries the panel's animator and gets the list's
/// component (it must start active, or the list is never built and the home
/// curtain never lifts); `box` is the visible frame. The badge goes on `open`.
void BuildAchievementsList(eng::World& world, eng::GameObject& holder, eng::GameObject& box,
                           AchievemenManager& manager, eng::UIButton& open);

}  // namespace content
