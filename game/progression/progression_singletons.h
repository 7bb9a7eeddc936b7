#pragma once
namespace eng {
class World;
}

namespace game {

/// The boot scene's web-backed services: the network clock and the redeem
/// code, each fetched once per run after a connectivity probe.
void CreateProgressionSingletons(eng::World& world);

}  // namespace game
