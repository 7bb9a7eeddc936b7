#include "game/state/coin_manager.h"

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"

void CoinManager::GetCoin() { coin = eng::World::Current()->store().GetInt("COIN", 0); }

void CoinManager::UpCoin() {
  auto& store = eng::World::Current()->store();
  store.SetInt("COIN", coin);
  store.Save();
}
