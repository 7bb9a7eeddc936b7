/*
 * Drives a claim button and a label from a timer on the same game object. The timer is looked up
 * at creation, listened to while this component is enabled, and ticked once a frame after it
 * reports a successful start. A tick that ends the wait comes back through OnCanClaim, which opens
 * the button; the press then runs Claim, which restarts the timer, shows the reward pop-up and
 * closes the button again.
 */
#include "game/progression/timed_rewards_interface.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "game/content/reward_tuning.h"
#include "game/progression/reward_popup.h"
#include "game/progression/reward_ui_controller.h"
#include "game/progression/timed_rewards.h"
#include "game/screens/screen_sounds.h"
#include "game/state/stored_keys.h"

TimedRewardsInterface::TimedRewardsInterface()
    : minRewardCoinValue(reward_tuning::kMysteryBoxMinCoins), maxRewardCoinValue(reward_tuning::kMysteryBoxMaxCoins) {}

void TimedRewardsInterface::OnCreate() { timedRewards = gameObject().GetComponent<TimedRewards>(); }

void TimedRewardsInterface::OnEnable() {
  TimedRewards* t = timedRewards.Get();
  if (!t) return;
  canClaimId_ = t->canClaim.Subscribe([this] { OnCanClaim(); }, this);
  initialisedId_ = t->initialised.Subscribe([this](bool e, const std::string& m) { OnInitialize(e, m); }, this);
}

void TimedRewardsInterface::OnDisable() {
  if (TimedRewards* t = timedRewards.Get()) {
    t->canClaim.Unsubscribe(canClaimId_);
    t->initialised.Unsubscribe(initialisedId_);
  }
}

void TimedRewardsInterface::OnStart() {
  if (auto* b = buttonClaim.Get()) {
    b->interactable = false;
    b->onClick.Subscribe([this] { Claim(); }, this);
  }
}

void TimedRewardsInterface::OnInitialize(bool error, const std::string&) {
  if (error) {
    if (auto* t = textInfo.Get()) t->text = "WAIT";
    return;
  }
  StartSequence(TickTime());
}

eng::Sequence TimedRewardsInterface::TickTime() {
  // The loop has no exit of its own; waiting for the next frame is what gives control back to the
  // engine. The timer is fetched anew on each pass, so a missing one is skipped.
  for (;;) {
    if (TimedRewards* t = timedRewards.Get()) t->tick();
    UpdateTextInfo();
    co_await eng::NextFrame();
  }
}

void TimedRewardsInterface::UpdateTextInfo() {
  TimedRewards* t = timedRewards.Get();
  // At zero the label is left alone: tick may have just raised canClaim, and a countdown written
  // here would replace the "CLAIM!" set by OnCanClaim.
  if (t && t->remaining() > 0)
    if (auto* label = textInfo.Get()) label->text = t->remainingText();
}

void TimedRewardsInterface::OnCanClaim() {
  if (auto* b = buttonClaim.Get()) {
    b->interactable = true;
    if (!b->gameObject().activeInHierarchy()) b->gameObject().SetActive(true);
  }
  if (auto* t = textInfo.Get()) t->text = "CLAIM!";
}

void TimedRewardsInterface::Claim() {
  TimedRewards* t = timedRewards.Get();
  if (!t || !t->claimPending()) return;
  PlayClick(0);
  // Integer division rounds down to a multiple of 5: a draw of 47 pays 45.
  int reward = GetRandomRewardCoins() / 5 * 5;
  // The claim goes in first, so the pop-up's payment flushes both together.
  ClaimReward(0);
  eng::KeyValueStore& store = world().store();
  store.SetInt(stored_keys::MisteryBox, store.GetInt(stored_keys::MisteryBox, 0) + 1);
  ShowRewardUI(reward);
  if (auto* b = buttonClaim.Get()) b->interactable = false;
  UpdateTextInfo();
  store.Save();
}

void TimedRewardsInterface::ClaimReward(int index) {
  if (TimedRewards* t = timedRewards.Get()) t->claim(index);
}

void TimedRewardsInterface::OnClickReward(int index) { ClaimReward(index); }

void TimedRewardsInterface::ShowRewardUI(int reward) {
  ShowRewardPopup(rewardUI.Get(), rewardUIBG.Get(), reward);
  // A zero id means not listening, so a second reward shown before the pop-up closes does not
  // subscribe twice.
  if (!rewardClosedId_)
    rewardClosedId_ = RewardUIController::RewardUIClosed.Subscribe([this] { OnRewardUIClosed(); }, this);
}

void TimedRewardsInterface::OnRewardUIClosed() {
  RewardUIController::RewardUIClosed.Unsubscribe(rewardClosedId_);
  rewardClosedId_ = 0;
}

void TimedRewardsInterface::HideRewardUI() { HideRewardPopup(rewardUI.Get(), rewardUIBG.Get()); }

int TimedRewardsInterface::GetRandomRewardCoins() {
  return world().random.gameplay.RangeIntInclusive(minRewardCoinValue, maxRewardCoinValue);
}
