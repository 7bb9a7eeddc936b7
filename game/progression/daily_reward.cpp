/*
 * Runs the daily gift as a loop of check, claim and check again. A check switches the button off,
 * asks TimeManager for the network clock and lets the stored timer and date decide whether the
 * button comes back. A claim puts a marker into that timer, starts a new check that replaces it
 * with the network time, and pays through the reward pop-up. checking_ and claimable_ keep a claim
 * and a check from overlapping.
 */
#include "game/progression/daily_reward.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "game/content/reward_tuning.h"
#include "game/progression/reward_popup.h"
#include "game/progression/reward_ui_controller.h"
#include "game/progression/time_manager.h"
#include "game/progression/web_answers.h"
#include "game/screens/screen_sounds.h"
#include "game/services/ads_controller.h"
#include "game/services/all_services_controls.h"
#include "game/state/stored_keys.h"
#include "game/state/translate_phrase.h"

namespace tune = reward_tuning;
namespace keys = stored_keys;

namespace {
// Stands in the stored timer between a claim and the first check that gets the network time.
constexpr const char* kStandby = "Standby";
}

DailyReward::DailyReward()
    : hours(tune::kDailyPeriodHours),
      minutes(tune::kDailyPeriodMinutes),
      seconds(tune::kDailyPeriodSeconds),
      minRewardCoinValue(tune::kDailyMinCoins),
      maxRewardCoinValue(tune::kDailyMaxCoins) {}

void DailyReward::OnEnable() { validateTime(); }

void DailyReward::validateTime() {
  if (checking_) return;
  StartSequence(CheckTime());
}

eng::Sequence DailyReward::CheckTime() {
  checking_ = true;
  disableButton();
  if (auto* t = timeLabel.Get()) t->text = "WAIT";
  // A fresh flag for each check, so a late answer to an earlier fetch cannot settle this one.
  pending_ = std::make_shared<std::optional<bool>>();
  if (TimeManager* time = TimeManager::sharedInstance.Get()) {
    // The flag outlives this gift if the screen goes first.
    time->getTime([flag = pending_](bool fetched) { *flag = fetched; });
    co_await eng::WaitUntil([this] { return pending_->has_value(); });
  } else {
    *pending_ = false;
  }
  checking_ = false;
  updateTime(pending_->value());
}

void DailyReward::updateTime(bool fetched) {
  eng::KeyValueStore& store = world().store();
  std::string timer = store.GetString(keys::_timer, "");
  int storedDate = store.GetInt(keys::_date, 0);
  TimeManager* time = TimeManager::sharedInstance.Get();

  if (timer.empty() && storedDate == 0) {
    enableButton();  // never claimed
    return;
  }
  // Without a fresh network date and time nothing is decided: the gift stays
  // off until a later check succeeds, and a claim stays "Standby".
  if (!fetched || !time) return;
  auto now = progression::ParseTimeOfDay(time->getCurrentTimeNow());
  if (!now) return;
  int today = time->getCurrentDateNow();

  if (timer == kStandby) {
    store.SetString(keys::_timer, time->getCurrentTimeNow());
    store.SetInt(keys::_date, today);
    _configTimerSettings(*now);
  } else if (today > storedDate) {
    // A later date opens the gift however short the wait was: claimed at 23:50, it is back at
    // 00:05. A date before the stored one matches no branch and leaves the button off, as
    // CheckTime set it.
    enableButton();
  } else if (today == storedDate) {
    _configTimerSettings(*now);
  }
}

// The wait within one date. With a period of 3600 s, a claim at 10:00:00 and a clock at 10:15:00,
// elapsed is 900, remaining 2700 and _value 0.75. A claim stamped just now gives elapsed 0 and a
// full bar.
void DailyReward::_configTimerSettings(int nowSecondsOfDay) {
  auto start = progression::ParseTimeOfDay(world().store().GetString(keys::_timer, ""));
  if (!start) return;
  int period = std::max(1, hours * 3600 + minutes * 60 + seconds);
  int elapsed = nowSecondsOfDay - *start;
  int remaining = period - elapsed;
  _value = float(remaining) / float(period);
  if (auto* p = _progress.Get()) p->fillAmount = std::clamp(_value, 0.0f, 1.0f);
  if (elapsed >= period) enableButton();
  else disableButton();
}

void DailyReward::enableButton() {
  claimable_ = true;
  if (auto* b = timerButton.Get()) {
    b->gameObject().SetActive(true);
    b->interactable = true;
  }
  if (auto* s = Special.Get()) s->SetActive(false);
  if (auto* t = timeLabel.Get()) t->text = TranslatePhrase("Claim");
  if (auto* a = GiftAnimator.Get()) {
    a->SetBool("activate", true);
    a->SetBool("deactivate", false);
  }
}

void DailyReward::disableButton() {
  claimable_ = false;
  if (auto* s = Special.Get()) s->SetActive(true);
  if (auto* b = timerButton.Get()) {
    b->interactable = false;
    b->gameObject().SetActive(false);
  }
}

void DailyReward::rewardClicked() {
  if (!claimable_) return;
  if (AdsController::IsRewardLoaded()) AllServicesControls::ShowRewardedAds();
  StopLoopedEffect();  // the sound bank's looping player, before the click
  PlayClick(0);
  // Written before the pop-up's payment, whose flush makes both durable.
  world().store().SetString(keys::_timer, kStandby);
  // Needs the marker stored first: with the old timer and date still in place on a new day,
  // updateTime would offer the gift again. It can pass by validateTime's guard because updateTime
  // enables the button only after checking_ is cleared.
  StartSequence(CheckTime());
  if (auto* a = GiftAnimator.Get()) {
    a->SetBool("deactivate", true);
    a->SetBool("activate", false);
  }
  // Rounds the draw down to a multiple of five: 47 gives 45.
  ShowRewardUI(GetRandomRewardCoins() / 5 * 5);
}

void DailyReward::ShowRewardUI(int reward) {
  ShowRewardPopup(rewardUI.Get(), rewardUIBG.Get(), reward);
  // A nonzero id means already subscribed, so showing the pop-up twice before it closes still
  // leaves one handler.
  if (!rewardClosedId_)
    rewardClosedId_ = RewardUIController::RewardUIClosed.Subscribe([this] { OnRewardUIClosed(); }, this);
}

void DailyReward::OnRewardUIClosed() {
  RewardUIController::RewardUIClosed.Unsubscribe(rewardClosedId_);
  rewardClosedId_ = 0;
  if (auto* button = dailyRewardBtn.Get()) button->SetActive(true);
}

void DailyReward::HideRewardUI() { HideRewardPopup(rewardUI.Get(), rewardUIBG.Get()); }

int DailyReward::GetRandomRewardCoins() {
  return world().random.gameplay.RangeIntInclusive(minRewardCoinValue, maxRewardCoinValue);
}
