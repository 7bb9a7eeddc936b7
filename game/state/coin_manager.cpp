/*
 * Copies the balance between memory and the current world's store; both directions need a world to
 * exist.
 */
#include "game/state/coin_manager.h"

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/state/stored_keys.h"

void CoinManager::GetCoin() { coin = eng::World::Current()->store().GetInt(stored_keys::COIN, 0); }

void CoinManager::UpCoin() {
  auto& store = eng::World::Current()->store();
  store.SetInt(stored_keys::COIN, coin);
  store.Save();
}
