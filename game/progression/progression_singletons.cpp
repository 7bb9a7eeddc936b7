/*
 * Gives the network clock and the redeem code fetcher an object each; both components keep their
 * own object alive across scene loads.
 */
#include "game/progression/progression_singletons.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/progression/redeem_code_manager.h"
#include "game/progression/time_manager.h"

namespace game {

void CreateProgressionSingletons(eng::World& world) {
  world.CreateObject("TimeManager")->AddComponent<TimeManager>();
  world.CreateObject("RedeemCodeManager")->AddComponent<RedeemCodeManager>();
}

}  // namespace game
