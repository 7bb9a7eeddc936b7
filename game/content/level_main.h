#pragma once
// The level scene "Main": the first test map, the poses, the round's
// controllers and its UI.
#include "game/content/scenes.h"

namespace eng {
class World;
}

namespace content {

void BuildMainScene(eng::World& world);

}  // namespace content
