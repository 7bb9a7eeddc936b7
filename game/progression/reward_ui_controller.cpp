/*
 * Credits a reward's coins first, then runs a timed sequence that only displays the amount.
 * isRewarding ties the parts together: while it is set, Reward queues further amounts and Close
 * does nothing. Each sequence clears the flag near its end, then either starts the next queued
 * amount or waits a little and closes the pop-up. The waits run on real time, so they do not
 * depend on the game's time scale.
 */
#include "game/progression/reward_ui_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/content/reward_tuning.h"
#include "game/screens/color_picker.h"
#include "game/screens/home_scripts.h"
#include "game/screens/screen_sounds.h"
#include "game/state/coin_manager.h"
#include "game/state/sound_bank_clips.h"

namespace {

// A reference that is empty or whose object is gone is skipped, as is an object without an
// animator, so a missing part does not stop the sequence.
void Trigger(const eng::Ref<eng::GameObject>& o, const char* trigger) {
  if (auto* g = o.Get())
    if (auto* a = g->GetComponent<eng::Animator>()) a->SetTrigger(trigger);
}

void Show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (auto* g = o.Get()) g->SetActive(on);
}

std::string CoinsText(int n) { return std::to_string(n) + " Coins"; }

}  // namespace

void RewardUIController::Reward(int rewardValue) {
  // Paid first: the animation that follows may never finish.
  CoinManager::AddSaturating(rewardValue);
  CoinManager::UpCoin();
  RefreshCoinLabels();
  // The coins are already in the wallet here; the queue holds only amounts still to be shown.
  if (isRewarding) {
    queue_.push_back(rewardValue);
    return;
  }
  StartSequence(CRPlayRewardAnim(rewardValue));
}

void RewardUIController::RefreshCoinLabels() {
  std::string coins = eng::FormatN0(int64_t(CoinManager::coin));
  if (auto* t = CoinTxt.Get()) t->text = coins;
  if (auto* t = coinTxt2.Get()) t->text = coins;
}

void RewardUIController::Close() {
  // The flag is already clear during the last pause of a sequence, so a call then closes the
  // pop-up early.
  if (isRewarding) return;
  gameObject().SetActive(false);
  RewardUIClosed.Invoke();
  Show(rewardUIBG, false);
  Show(Pick1, true);
  Show(Pick2, true);
  HomeScripts::isClickBackKey = false;
  if (auto* t = CoinTxt.Get()) t->text = eng::FormatN0(int64_t(CoinManager::coin));
  // A picker whose set-up has not run yet (the pop-up came first) shows now.
  if (ColorPicker* picker = _ColorPicker.Get(); picker && ColorPicker::isshow == 0 && picker->gameObject().activeInHierarchy())
    picker->StartShowNOW();
}

eng::Sequence RewardUIController::CRPlayRewardAnim(int rewardValue) {
  namespace tune = reward_tuning;
  HomeScripts::isClickBackKey = true;
  RewardUIOpened.Invoke();
  isRewarding = true;
  Show(congratsText, false);
  Show(reward, false);
  eng::Random& random = world().random;
  // The last sequence left the box at its grown scale, so it starts again from normal size.
  if (auto* box = animatedGiftBox.Get()) box->localScale = {1, 1};
  Trigger(animatedGiftBox, "giftOn");

  // Shake.
  double start = world().time.unscaledTime;
  while (world().time.unscaledTime - start < tune::kPopupShakeSeconds) {
    if (auto* box = animatedGiftBox.Get())
      box->localScale = {random.cosmetic.Range(0.8f, 1.2f), random.cosmetic.Range(0.8f, 1.2f)};
    co_await eng::WaitRealSeconds(tune::kPopupShakeStepSeconds);
  }
  // Grow to full size in the first step, then hold.
  start = world().time.unscaledTime;
  // The shake ends on a random scale; growing from that value avoids a jump.
  eng::Vec2 s0 = animatedGiftBox ? animatedGiftBox->localScale : eng::Vec2{1, 1};
  while (world().time.unscaledTime - start < tune::kPopupGrowSeconds) {
    // The clamp holds t at 1 once a step's time has passed, so later passes keep the grown scale.
    float t = std::clamp(float((world().time.unscaledTime - start) / tune::kPopupGrowStepSeconds), 0.0f, 1.0f);
    if (auto* box = animatedGiftBox.Get())
      box->localScale = {s0.x + (tune::kPopupGrownScale - s0.x) * t, s0.y + (tune::kPopupGrownScale - s0.y) * t};
    co_await eng::WaitRealSeconds(tune::kPopupGrowStepSeconds);
  }
  // Open and count up, one step per frame.
  Trigger(animatedGiftBox, "giftOff");
  Show(reward, true);
  Show(coinIcon, true);
  int counter = 0;
  if (auto* t = rewardText.Get()) t->text = CoinsText(counter);
  // With a step of 20, a reward of 50 shows 20, 40, then 50, as the passed counter is replaced by
  // the reward itself. The step must be positive or the loop would not end.
  while (counter <= rewardValue) {
    PlayBankSet(&SoundBankClips::Gift, 0);
    counter += tune::kPopupCountStep;
    if (auto* t = rewardText.Get()) t->text = CoinsText(counter <= rewardValue ? counter : rewardValue);
    co_await eng::NextFrame();
  }
  // The coins were credited when the reward was given.
  co_await eng::WaitRealSeconds(tune::kPopupAfterCountSeconds);
  Show(congratsText, true);
  StopLoopedEffect();
  PlayBankSet(&SoundBankClips::Gift, 2);
  if (animateReward) Trigger(reward, "Reward");
  co_await eng::WaitRealSeconds(tune::kPopupCongratsSeconds);
  isRewarding = false;
  // Queued rewards play in the order given, and the pop-up stays open between them because this
  // sequence returns before the closing part.
  if (!queue_.empty()) {
    int next = queue_.front();
    queue_.pop_front();
    StartSequence(CRPlayRewardAnim(next));
    co_return;
  }
  co_await eng::WaitRealSeconds(tune::kPopupBeforeCloseSeconds);
  // During the pause the pop-up may have been closed, or a new Reward may have started its own
  // sequence, which must not be cut off.
  if (gameObject().activeInHierarchy() && !isRewarding) Close();
  if (auto* t = coinTxt2.Get()) t->text = eng::FormatN0(int64_t(CoinManager::coin));
}
