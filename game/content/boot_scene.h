#pragma once
// The boot scene (build index 0): it makes the persistent objects the home
// screen reads, then WelcomeLoading opens "Home" half a second later.
namespace eng {
class World;
}

namespace content {

void BuildBootScene(eng::World& world);

}  // namespace content
