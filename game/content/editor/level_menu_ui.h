#pragma once
// The home screen's saved-levels panel: four rows a page, page buttons and
// the new-level button, wired to the menu; the editor's entry on the map
// panel and the panel that sells the editor.
namespace eng {
class GameObject;
class World;
}  // namespace eng
class CustomLevelMenu;

namespace content {

void BuildLevelMenu(eng::World& world, eng::GameObject& canvas, CustomLevelMenu& menu);

/// The editor's entry at the foot of the map panel (`mapBox`): open, or
/// locked with its price; and the panel that sells it, on `canvas`.
void BuildEditorEntry(eng::World& world, eng::GameObject& mapBox, eng::GameObject& canvas, CustomLevelMenu& menu);

}  // namespace content
