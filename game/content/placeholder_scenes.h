#pragma once
// Scenes that are not built yet, so every scene change resolves: the level
// editor "MainCustom", the duel lobby "PvP", the duel match "PvPMain" and the
// lobby's "Refresh". Each names itself and offers the way back home.
namespace eng {
class World;
}

namespace content {

void RegisterPlaceholderScenes(eng::World& world);

}  // namespace content
