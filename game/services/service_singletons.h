#pragma once
// The persistent objects of the platform services, built once at boot: the
// ads controller (with the simulated ad overlay), the services facade and
// the two measurement SDK starters.
namespace eng {
class World;
}

namespace game {

void CreateServiceSingletons(eng::World& world);

}  // namespace game
