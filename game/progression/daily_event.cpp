/*
 * Runs the home screen's free-coins button, which trades rewarded ads for coins against a stored
 * counter. A press takes one ad off the counter and marks the reward as pending; then either
 * FreeAdsCallBack pays it or OnFailedToShow puts the ad back. Both end in CheckVideoAds1, which
 * sets the button again and refills a spent counter.
 */
#include "game/progression/daily_event.h"

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/reward_tuning.h"
#include "game/progression/reward_popup.h"
#include "game/progression/reward_ui_controller.h"
#include "game/screens/home_scripts.h"
#include "game/screens/screen_sounds.h"
#include "game/services/ads_controller.h"
#include "game/services/all_services_controls.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/translate_phrase.h"

namespace tune = reward_tuning;

DailyEvent::DailyEvent() : minRewardCoinValue(tune::kFreeAdMinCoins), maxRewardCoinValue(tune::kFreeAdMaxCoins) {}

void DailyEvent::OnStart() {
  Instance = this;
  // The flag is static and outlives the component, so a pending mark from an earlier visit is
  // dropped here.
  isFreeAd = 0;
  if (auto* b = dailyRewardBtn.Get()) animator_ = b->GetComponent<eng::Animator>();
  AdsController::RewardedFailedToShow.Subscribe([this] { OnFailedToShow(); }, this);
  // The badge shows the ads left from the start, not blank until the first check.
  if (auto* t = CountNumAds.Get(); t && DataManager::Instance)
    t->text = std::to_string(DataManager::Instance->FreeAdNumber());
  StartSequence(CheckVideoAds());
}

void DailyEvent::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void DailyEvent::OnUpdate() {
  // Polled on each update, so an ad that finishes loading between checks turns the button on at
  // once. The counter is not looked at here; FreeCoinWatchAds tests it on the press.
  if (!AdsController::IsRewardLoaded()) return;
  SetBools(true);
  enableButton("ACTIVE");
}

eng::Sequence DailyEvent::CheckVideoAds() {
  co_await eng::WaitRealSeconds(tune::kFreeAdFirstCheckSeconds);
  CheckVideoAds1();
}

void DailyEvent::SetBools(bool active) {
  if (!animator_) return;
  animator_->SetBool("activate", active);
  animator_->SetBool("deactivate", !active);
}

void DailyEvent::CheckVideoAds1() {
  DataManager* data = DataManager::Instance;
  if (!data) return;
  int n = data->FreeAdNumber();
  bool loaded = AdsController::IsRewardLoaded();
  // With a counter in range, the loaded state alone decides whether the button is on or off.
  bool inRange = n >= 1 && n <= tune::kFreeAdMaxCounter;
  if (inRange && loaded) {
    SetBools(true);
    enableButton("ACTIVE");
  } else if (inRange) {
    SetBools(false);
    disableButton("NoAds");
  }
  // The refill waits for a loaded ad. With a spent counter and no ad, neither the button nor the
  // counter changes.
  if (n <= 0 && loaded) {
    SetBools(true);
    enableButton("ACTIVE");
    data->AddFreeAdNumber(tune::kFreeAdRefill);
  }
  // Read again rather than taken from n, which is out of date after a refill.
  if (auto* t = CountNumAds.Get()) t->text = std::to_string(data->FreeAdNumber());
}

void DailyEvent::enableButton(const char* phrase) {
  if (auto* b = VideoAds.Get()) b->interactable = true;
  if (auto* t = timeLabel.Get()) t->text = TranslatePhrase(phrase);
}

void DailyEvent::disableButton(const char* phrase) {
  if (auto* b = VideoAds.Get()) b->interactable = false;
  if (auto* t = timeLabel.Get()) t->text = TranslatePhrase(phrase);
}

void DailyEvent::FreeCoinWatchAds() {
  if (!AdsController::IsRewardLoaded()) {
    if (auto* home = homeScript.Get()) home->NotVideoReward();
    return;
  }
  DataManager* data = DataManager::Instance;
  // Missing data counts as zero ads, so the range test below returns before data is used.
  int n = data ? data->FreeAdNumber() : 0;
  // The click flag blocks a second press until the ad has either paid or failed, so one ad cannot
  // be charged twice.
  if (n < 1 || n > tune::kFreeAdMaxCounter || isClickVideoAds) return;
  AllServicesControls::ShowRewardedAds();
  isClickVideoAds = true;
  PlayClick(0);
  data->RemoveFreeAdNumber(1);
  isFreeAd = 1;
  if (auto* t = CountNumAds.Get()) t->text = std::to_string(data->FreeAdNumber());
}

void DailyEvent::OnFailedToShow() {
  // The failure event can concern a rewarded ad started elsewhere, such as the daily gift's.
  // Without this test such a failure would add an ad that was never taken off.
  if (!isClickVideoAds) return;
  isClickVideoAds = false;
  isFreeAd = 0;
  if (DataManager* data = DataManager::Instance) data->AddFreeAdNumber(1);
  CheckVideoAds1();
}

void DailyEvent::FreeAdsCallBack() {
  isClickVideoAds = false;
  isFreeAd = 0;
  // Integer division rounds the draw down to a multiple of 5: 23 / 5 is 4, and 4 * 5 pays 20.
  ShowRewardUI(GetRandomRewardCoins() / 5 * 5);
  CheckVideoAds1();
  if (auto* t = coinTxt2.Get()) t->text = eng::FormatN0(int64_t(CoinManager::coin));
}

void DailyEvent::ShowRewardUI(int reward) {
  ShowRewardPopup(rewardUI.Get(), rewardUIBG.Get(), reward);
  // A nonzero id means already subscribed, so showing the pop-up again before it closes does not
  // add a second handler.
  if (!rewardClosedId_)
    rewardClosedId_ = RewardUIController::RewardUIClosed.Subscribe([this] { OnRewardUIClosed(); }, this);
}

void DailyEvent::OnRewardUIClosed() {
  RewardUIController::RewardUIClosed.Unsubscribe(rewardClosedId_);
  rewardClosedId_ = 0;
}

void DailyEvent::HideRewardUI() { HideRewardPopup(rewardUI.Get(), rewardUIBG.Get()); }

int DailyEvent::GetRandomRewardCoins() {
  return world().random.gameplay.RangeIntInclusive(minRewardCoinValue, maxRewardCoinValue);
}
