// What the booster panels sell: boosters for coins, the vane upgrades, the
// tutorials' outcomes and the watch-an-ad alternatives.
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "game/content/boosters/booster_prices.h"
#include "game/content/boosters/vane_upgrades.h"
#include "game/play/player_control_manager.h"
#include "game/progression/booster_manager.h"
#include "game/progression/booster_panel_util.h"
#include "game/screens/gui_manager.h"
#include "game/screens/notification_banner.h"
#include "game/services/ads_controller.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/stored_keys.h"

using booster_detail::PlayClick;
using booster_detail::Trigger;

namespace {

void RecheckFan() {
  if (PlayerControlManager* pcm = PlayerControlManager::Instance.Get()) pcm->RecheckVaneBamBoo();
}

void RefreshCoinLabel() {
  if (GUIManager* gui = GUIManager::Instance.Get()) gui->UpdateTextCoin();
}

void SaveInt(eng::World& world, std::string_view key, int value) {
  if (!world.HasStore()) return;
  world.store().SetInt(key, value);
  world.store().Save();
}

}  // namespace

void BoosterManager::NotEnoughCoins() {
  // The banner drops the message while one shows, and plays LockMap[0] itself.
  ShowNotification(NotiAnimator.Get(), "Not enough coins");
}

bool BoosterManager::PayBooster() {
  if (!CoinManager::CheckBuy(boosters::kBoosterPrice)) {
    NotEnoughCoins();
    return false;
  }
  return true;
}

// --- for coins ------------------------------------------------------------------------

namespace {
// The counter is written before UpCoin flushes, so a kill after the flush
// keeps both the booster and the charge.
void ChargeBooster() {
  CoinManager::coin -= boosters::kBoosterPrice;
  CoinManager::UpCoin();
  RefreshCoinLabel();
}
}  // namespace

void BoosterManager::BuyVane() {
  if (!PayBooster()) return;
  PlayClick(5);
  if (DataManager::Instance) DataManager::Instance->AddVaneBamboo(1);
  ChargeBooster();
  Trigger(VaneBambooBuy, "VaneBuyOff");
  ShowBarAndMenu();
  RecheckFan();
}

void BoosterManager::BuyMagnet() {
  if (!PayBooster()) return;
  PlayClick(5);
  if (DataManager::Instance) DataManager::Instance->AddMagnet(1);
  ChargeBooster();
  Trigger(MagnetBuy, "MagnetBuyOff");
  ShowBarAndMenu();
}

void BoosterManager::BuyMagnetTutorial() {
  if (!PayBooster()) return;
  PlayClick(5);
  if (DataManager::Instance) DataManager::Instance->AddMagnet(1);
  ChargeBooster();
  Trigger(MagnetTutorial, "MagnetTutOff");
  ShowBarAndMenu();
}

void BoosterManager::UpgradeVane() {
  lv = StoredInt(stored_keys::LevelVane);
  if (lv > 3) return;
  if (lv < 0) lv = 0;  // a damaged key starts the ladder over rather than indexing outside it
  const boosters::VaneUpgradeStep& step = boosters::kVaneUpgrades[size_t(lv)];
  if (!CoinManager::CheckBuy(step.charge)) {
    NotEnoughCoins();
    return;
  }
  if (DataManager::Instance) DataManager::Instance->AddTimeFlying(step.flyingTime);
  SaveInt(world(), stored_keys::LevelVane, lv + 1);
  CoinManager::coin -= step.charge;
  CoinManager::UpCoin();
  if (FXSound::instance) PlayFx(lv + 1 == boosters::kVaneMaxLevel ? FXSound::instance->UpgradeComplete
                                                                  : FXSound::instance->Upgrade);
  ShowUpgradeLevel(lv + 1);
  lv = StoredInt(stored_keys::LevelVane);
  RefreshCoinLabel();
}

// --- tutorials -----------------------------------------------------------------------

void BoosterManager::VaneTutDone() {
  Trigger(VaneTutorial, "VaneTutOff");
  ShowBarAndMenu();
  PlayClick(5);
  SaveInt(world(), stored_keys::isTutVaneDone, 1);
  if (DataManager::Instance) DataManager::Instance->AddVaneBamboo(1);
  RecheckFan();
}

void BoosterManager::MagnetTutDone() { SaveInt(world(), stored_keys::isTutMagnetDone, 1); }

// --- watch an ad instead ---------------------------------------------------------------

bool BoosterManager::RequestRewardedAd(bool& flag) {
  if (!AdsController::IsRewardLoaded()) return false;
  flag = true;
  PlayClick(0);
  // The same door as AllServicesControls::ShowRewardedAds, but it answers
  // whether the ad showed, so a flag is never left waiting for an ad that
  // did not come (it would pay in whichever scene closes the next one).
  if (AdsController::ShowReward()) return true;
  flag = false;
  return false;
}

void BoosterManager::WatchVideoForFreeCoins() {
  RequestRewardedAd(isWatchVideoForFreeCoins);
  Trigger(FreeCoins, "FreeCoinOff");
  ShowBarAndMenu();
}

// A vane or magnet ad brings the bar and the menu back when it pays; without
// an ad they come back at once, or the try would be left with no launch.
void BoosterManager::WatchVideoForVaneBamboo() {
  const bool requested = RequestRewardedAd(isWatchVideoForVane);
  Trigger(VaneBambooBuy, "VaneBuyOff");
  if (!requested) ShowBarAndMenu();
}

void BoosterManager::WatchVideoForMagnetBuy() {
  const bool requested = RequestRewardedAd(isWatchVideoForMagnet);
  Trigger(MagnetBuy, "MagnetBuyOff");
  if (!requested) ShowBarAndMenu();
}

void BoosterManager::WatchVideoForMagnetTutorial() {
  const bool requested = RequestRewardedAd(isWatchVideoForMagnetTutorial);
  Trigger(MagnetTutorial, "MagnetTutOff");
  if (!requested) ShowBarAndMenu();
}
