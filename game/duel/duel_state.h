#pragma once
// The duel's state for headless dumps: connection, lobby panel, room, players.
#include <nlohmann/json.hpp>

namespace eng {
class World;
}

namespace duel {

nlohmann::json DuelState(eng::World& world);

}  // namespace duel
