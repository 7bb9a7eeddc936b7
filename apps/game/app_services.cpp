#include "apps/game/app_services.h"

#include "engine/core/world.h"

AppServices::AppServices(eng::World& world, bool) : world_(world) {}

eng::ScriptRunner::Hooks AppServices::ScriptHooks() { return {}; }
