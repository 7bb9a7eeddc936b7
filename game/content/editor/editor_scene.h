#pragma once
// The scene "MainCustom": a level scene with the editor on top, opened on a
// new level, on a saved level to edit, or on a saved level to play.
namespace eng {
class World;
}

namespace content {

void BuildMainCustomScene(eng::World& world);
/// Registers "MainCustom" with its build index.
void RegisterEditorScene(eng::World& world);

}  // namespace content
