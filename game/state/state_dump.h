#pragma once
// The game state's part of a headless state dump: the counters, the settings
// and both current languages, as the running game holds them.
#include <nlohmann/json.hpp>

nlohmann::json GameStateDump();
