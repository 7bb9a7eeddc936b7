#pragma once
// The home screen's saved-levels panel: four rows a page, page buttons and
// the new-level button, wired to the menu.
namespace eng {
class GameObject;
class World;
}  // namespace eng
class CustomLevelMenu;

namespace content {

void BuildLevelMenu(eng::World& world, eng::GameObject& canvas, CustomLevelMenu& menu);

}  // namespace content
