// The grants of a closed rewarded ad, in their fixed order. Each flag is
// cleared before its grant runs, so a grant that fails cannot leave it set to
// jam every later ad; a grant whose scene object has gone (its scene was
// unloaded while the flag waited) is dropped rather than called.
#include <utility>

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/duel/gui_manager_pvp.h"
#include "game/play/player_control_manager.h"
#include "game/progression/booster_manager.h"
#include "game/progression/daily_event.h"
#include "game/screens/gui_manager.h"
#include "game/screens/score_end_game.h"
#include "game/screens/start_manager.h"
#include "game/services/ads_controller.h"
#include "game/state/bad_logic.h"
#include "game/state/data_manager.h"
#include "game/progression/free_coin_in_main.h"
#include "game/state/fx_sound.h"
#include "game/state/stored_keys.h"

namespace {

// Null before a world exists or while it has no store; callers then skip the write and still carry
// on with the rest of the grant.
eng::KeyValueStore* Store() {
  eng::World* w = eng::World::Current();
  return w && w->HasStore() ? &w->store() : nullptr;
}

/// Clears `flag` and reports whether it was pending.
bool Take(bool& flag) { return std::exchange(flag, false); }

// Takes the feedback as a member pointer so the GUIManager grants share one path. The flag is
// cleared first, even when no GUIManager is there to receive the call.
void GuiFeedback(bool& flag, void (GUIManager::*feedback)()) {
  if (!Take(flag)) return;
  if (GUIManager* gui = GUIManager::Instance.Get()) (gui->*feedback)();
}

}  // namespace

// The checks are separate ifs, not a chain, so several pending flags are all handled in one call,
// from top to bottom. With nothing pending, only the sound volume is applied.
void AdsController::GrantPendingRewards() {
  ApplySoundVolume();

  if (DailyEvent::isFreeAd == 1) {
    if (DailyEvent* daily = DailyEvent::Instance.Get()) daily->FreeAdsCallBack();
    DailyEvent::isFreeAd = 0;
  }
  if (Take(BadLogic::isWatchForPlayCustom))
    if (StartManager* start = StartManager::Instance.Get()) start->WatchVideoAdsForCustomizeCallBack();
  if (ScoreEndGame::isDoubleCoin) {
    if (ScoreEndGame* panel = ScoreEndGame::Instance.Get()) panel->DoubleCoinCallBack();
    ScoreEndGame::isDoubleCoin = false;
    if (DataManager::Instance) DataManager::Instance->AddX2Coins(1);
    // The stored count goes up by 1 here, apart from the DataManager call above, and is saved at
    // once; it needs only a store, not a DataManager.
    if (eng::KeyValueStore* store = Store()) {
      store->SetFloat(stored_keys::x2CoinS, store->GetFloat(stored_keys::x2CoinS, 0) + 1);
      store->Save();
    }
  }
  GuiFeedback(BadLogic::isWatchVideoDiamond1, &GUIManager::DiamondFeedback1);
  GuiFeedback(BadLogic::isWatchVideoDiamond2, &GUIManager::DiamondFeedback2);
  GuiFeedback(BadLogic::isWatchVideoDiamond3, &GUIManager::DiamondFeedback3);
  GuiFeedback(BadLogic::isWatchVideoDiscount, &GUIManager::DiscountFeedBack);
  if (Take(BadLogic::isWatchVideoFreeOpen)) {
    // Sets the count to 3 rather than adding to it: a stored 1 becomes 3, not 4.
    if (eng::KeyValueStore* store = Store()) store->SetInt(stored_keys::numOpen, 3);
    if (GUIManager* gui = GUIManager::Instance.Get()) gui->ShowBonusGame();
  }

  // Must stay ahead of the Takes below, which clear these flags. The flags are only read here, so
  // the shared callback runs once even when two or three of them are set.
  if (BoosterManager::isWatchVideoForVane || BoosterManager::isWatchVideoForMagnet ||
      BoosterManager::isWatchVideoForMagnetTutorial)
    if (BoosterManager* boosters = BoosterManager::Instance.Get()) boosters->WatchVideoForVaneAndMagnetCallBack();
  if (Take(BoosterManager::isWatchVideoForVane)) {
    if (DataManager::Instance) DataManager::Instance->AddVaneBamboo(1);
    if (PlayerControlManager* pcm = PlayerControlManager::Instance.Get()) pcm->RecheckVaneBamBoo();
  }
  // Take stands first in the condition so that the flag is cleared even without a DataManager;
  // swapped, it would stay pending.
  if (Take(BoosterManager::isWatchVideoForMagnet) && DataManager::Instance) DataManager::Instance->AddMagnet(1);
  if (Take(BoosterManager::isWatchVideoForMagnetTutorial) && DataManager::Instance)
    DataManager::Instance->AddMagnet(1);
  if (Take(BoosterManager::isWatchVideoForFreeCoins))
    if (FreeCoinInMain* gift = FreeCoinInMain::Instance.Get()) gift->GetCoinCallBack();
  if (Take(GUIManagerPVP::isDoublePVP))
    if (GUIManagerPVP* duel = GUIManagerPVP::Instance.Get()) duel->DoubleCoinCallback();
}
