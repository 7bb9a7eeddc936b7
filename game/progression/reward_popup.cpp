/*
 * Opens and closes the reward pop-up and its backdrop; either object may be null.
 */
#include "game/progression/reward_popup.h"

#include "engine/core/game_object.h"
#include "game/progression/reward_ui_controller.h"

void ShowRewardPopup(eng::GameObject* rewardUI, eng::GameObject* rewardUIBG, int reward) {
  if (rewardUIBG) rewardUIBG->SetActive(true);
  if (!rewardUI) return;
  rewardUI->SetActive(true);
  if (auto* popup = rewardUI->GetComponent<RewardUIController>()) popup->Reward(reward);
}

void HideRewardPopup(eng::GameObject* rewardUI, eng::GameObject* rewardUIBG) {
  if (rewardUIBG) rewardUIBG->SetActive(false);
  // Close is ignored during an animation, so the pop-up can stay after its backdrop has gone.
  if (rewardUI)
    if (auto* popup = rewardUI->GetComponent<RewardUIController>()) popup->Close();
}
