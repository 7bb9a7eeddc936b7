#include "game/screens/start_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"
#include "game/state/stored_keys.h"

void StartManager::OnCreate() {
  auto& store = world().store();
  store.SetInt(stored_keys::isUnlockEditor, 1);
  BadLogic::isHaveRocket = false;
  BadLogic::isHaveCanon = false;
  BadLogic::isPlayCustomize = false;
  BadLogic::isEditCustom = false;
  if (!Instance) Instance = this;
  BadLogic::pause = false;
  if (store.GetInt(stored_keys::_fistho, 0) == 0) {
    CoinManager::coin = kFirstRunCoins;
    CoinManager::UpCoin();
    store.SetInt(stored_keys::_fistho, 1);
  } else {
    CoinManager::GetCoin();
  }
}

void StartManager::Cover(const char* trigger) {
  if (auto* a = MoreBlack.Get()) a->SetTrigger(trigger);
  if (auto* a = Loading.Get()) a->SetTrigger("loadingpickon");
}

void StartManager::MainLoading() { Cover("On"); }
void StartManager::MainCustomLoading() { Cover("Custom"); }
void StartManager::MainCustomPlay() { Cover("Play"); }

void StartManager::statusCoin(bool on) {
  if (auto* o = coinHUD.Get()) o->SetActive(on);
}
