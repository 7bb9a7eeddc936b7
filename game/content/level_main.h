#pragma once
// The level scene "Main": the first test map, the poses, the round's
// controllers and its UI.
#include "game/content/scenes.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng
class PlayerControlManager;

namespace content {

void BuildMainScene(eng::World& world);

/// What a level scene's builder hands on to the editor scene built on it.
struct LevelScene {
  eng::GameObject* camera = nullptr;
  eng::GameObject* canvas = nullptr;
  PlayerControlManager* pcm = nullptr;
};
/// The round's camera, UI and controllers; `isCustomize` for the editor scene.
LevelScene BuildLevelScene(eng::World& world, bool isCustomize);

}  // namespace content
