#pragma once
// Where a player's pointer reaches a UI element: the centre of the part of it
// that is on screen, if the hit-test there lands on the element's own control.
// Headless scripts press buttons through this, so a script can press only
// what a player could press.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace eng {

class GameObject;
class UIPointerHandler;
class World;

struct UIReach {
  GameObject* element = nullptr;
  UIPointerHandler* control = nullptr;  ///< What takes the press there.
  Vec2 point;                           ///< Screen pixel to press at.
  std::string error;                    ///< Why a player could not press it; empty when they could.
  bool ok() const { return error.empty(); }
};

/// Reaches the shown element of that name. With several of one name, the
/// first a player can press wins; otherwise the first one's reason is given
/// ("'X' is covered by 'Y' …", "'X' is not interactable", …).
UIReach ReachUIElement(const World& world, std::string_view name);

struct ShownControl {
  std::string name;
  Rect screenRect;  ///< The on-screen part, pixels, top-left min.
  std::string blocked;  ///< Why a player could not press it there; empty when they could.
};

/// Every shown control that takes presses (buttons, toggles, sliders, …), in
/// drawing order.
std::vector<ShownControl> ShownControls(const World& world);
/// The same as JSON: [{"name", "rect": [x, y, w, h]}, plus "blocked": why,
/// when a player could not press it].
nlohmann::json ShownControlsJson(const World& world);

}  // namespace eng
