#pragma once
// The home screen's daily gift: claimable once per network date. The claim
// pays at once through the reward pop-up; the check that follows records the
// claim's network date and time, and only a fetch that succeeded may do so.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
class GameObject;
class UIButton;
class UIImage;
class UIText;
}  // namespace eng

class DailyReward : public eng::Component {
 public:
  eng::Ref<eng::UIText> timeLabel;
  eng::Ref<eng::UIButton> timerButton;
  eng::Ref<eng::GameObject> Special;  ///< Shown instead of the button while the gift waits.
  eng::Ref<eng::UIImage> _progress;
  eng::Ref<eng::Animator> GiftAnimator;
  int hours, minutes, seconds;  ///< The wait after a claim; must be positive.
  int minRewardCoinValue, maxRewardCoinValue;
  eng::Ref<eng::GameObject> rewardUI;
  eng::Ref<eng::GameObject> rewardUIBG;
  eng::Ref<eng::GameObject> dailyRewardBtn;

  float _value = 0;  ///< The remaining part of the wait at the last check.

  DailyReward();
  void OnEnable() override;

  /// Checks the gift against the network clock (when the home screen shows it).
  void validateTime();
  /// The gift button.
  void rewardClicked();
  void enableButton();
  void disableButton();
  void ShowRewardUI(int reward);
  void HideRewardUI();
  /// The pop-up closed: stops listening to it.
  void OnRewardUIClosed();
  /// A draw from the reward range, not rounded.
  int GetRandomRewardCoins();

  bool claimable() const { return claimable_; }
  bool checking() const { return checking_; }

 private:
  int rewardClosedId_ = 0;
  eng::Sequence CheckTime();
  void updateTime(bool fetched);
  void _configTimerSettings(int nowSecondsOfDay);
  bool claimable_ = false;
  bool checking_ = false;
  std::shared_ptr<std::optional<bool>> pending_;  // the latest check's fetch outcome
};
