#pragma once
// The persistent objects of the game state, for the boot scene to create:
// DataManager, SettingsPrefs, the sound bank FXSound and the music player Music.
// Each keeps the first instance, so calling this again in a later scene leaves
// the first set in charge.
namespace eng {
class World;
}

namespace game {

/// Creates the four objects in the world (inside a scene builder, or at once).
/// Needs the world's store; the sound clips are synthesised on the first call.
void CreateStateSingletons(eng::World& world);

}  // namespace game
