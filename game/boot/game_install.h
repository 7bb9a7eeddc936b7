#pragma once
// Registers the game's scenes, templates and engine services in a world.
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {
class World;
}

namespace game {

/// Scenes, templates and per-world services. The app then loads scene 0.
void InstallGame(eng::World& world);

/// Named game state that headless dumps include under "state".
std::map<std::string, std::function<nlohmann::json()>> StateProviders(eng::World& world);

/// Named conditions headless scripts can wait for.
std::map<std::string, std::function<bool()>> ScriptConditions(eng::World& world);

}  // namespace game
