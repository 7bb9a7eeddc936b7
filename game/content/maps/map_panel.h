#pragma once
// The home screen's map panel: a horizontal list of map buttons with their
// lock covers and prices, the panel's balance, the coupon offer and the
// bought-maps badge.
namespace eng {
class GameObject;
class World;
}  // namespace eng
class HomeScripts;
class SelectMapManager;

namespace content {

/// Builds the panel into `box` and the coupon offer on `canvas`; the buttons
/// report purchases to `home` (its badge is built here too).
SelectMapManager* BuildMapPanel(eng::World& world, eng::GameObject& canvas, eng::GameObject& box, HomeScripts& home);

}  // namespace content
