#pragma once
// The home screen's mystery box, beside its timer on the same object: a
// countdown, then "CLAIM!". The press pays through the reward pop-up and
// restarts the wait at once; the claim time and the coins are flushed together.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class GameObject;
class UIButton;
class UIText;
}  // namespace eng
class TimedRewards;

class TimedRewardsInterface : public eng::Component {
 public:
  eng::Ref<eng::UIButton> buttonClaim;
  eng::Ref<eng::UIText> textInfo;
  eng::Ref<eng::GameObject> rewardUI;
  eng::Ref<eng::GameObject> rewardUIBG;
  int minRewardCoinValue, maxRewardCoinValue;

  TimedRewardsInterface();
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void OnInitialize(bool error, const std::string& errorMessage);
  void OnCanClaim();
  void UpdateTextInfo();
  /// The press: pays, claims and saves.
  void Claim();
  /// The timer's claim: the wait starts again from now.
  void ClaimReward(int index);
  /// A button action for ClaimReward.
  void OnClickReward(int index);
  void ShowRewardUI(int reward);
  void HideRewardUI();
  /// The pop-up closed: stops listening to it.
  void OnRewardUIClosed();
  /// A draw from the reward range, not rounded.
  int GetRandomRewardCoins();

  TimedRewards* timer() const { return timedRewards.Get(); }

 private:
  int rewardClosedId_ = 0;
  eng::Sequence TickTime();
  eng::Ref<TimedRewards> timedRewards;
  int initialisedId_ = 0, canClaimId_ = 0;
};
