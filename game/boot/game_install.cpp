#include "game/boot/game_install.h"

#include "engine/core/world.h"

namespace game {

void InstallGame(eng::World& world) {
  world.RegisterScene("Boot", 0, [](eng::World& w) { w.CreateObject("Boot"); });
}

std::map<std::string, std::function<nlohmann::json()>> StateProviders(eng::World&) { return {}; }

std::map<std::string, std::function<bool()>> ScriptConditions(eng::World&) { return {}; }

}  // namespace game
