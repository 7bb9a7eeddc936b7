#pragma once
// The level scene "Main": the first test map, the poses, the round's
// controllers and its UI.

namespace eng {
class World;
}

namespace content {

inline constexpr int kMainSceneIndex = 2;
void BuildMainScene(eng::World& world);

}  // namespace content
