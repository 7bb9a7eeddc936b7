#pragma once
// Registers the game's scenes, templates and engine services in a world.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {
class World;
}

namespace game {

/// Scenes, templates and per-world services. The app then loads scene 0.
void InstallGame(eng::World& world);

/// Points the duel at a rooms server "HOST:PORT"; false when it does not parse.
bool SetRoomsServer(std::string_view hostAndPort);

/// Named game state that headless dumps include under "state".
std::map<std::string, std::function<nlohmann::json()>> StateProviders(eng::World& world);

/// Named conditions headless scripts can wait for.
std::map<std::string, std::function<bool()>> ScriptConditions(eng::World& world);

}  // namespace game
