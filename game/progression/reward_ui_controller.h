#pragma once
// The home screen's reward pop-up: a gift box shakes, grows and opens, the
// coins count up, and the pop-up closes itself. The coins are credited and
// flushed the moment a reward is given; the animation only shows them, so a
// closed app or a reloaded screen never loses a reward already claimed.
#include <deque>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
class GameObject;
class UIText;
}  // namespace eng

class ColorPicker;

class RewardUIController : public eng::Component {
 public:
  /// Raised when a reward animation starts, and when the pop-up closes.
  static inline eng::Event<> RewardUIOpened;
  static inline eng::Event<> RewardUIClosed;

  eng::Ref<eng::GameObject> animatedGiftBox;  ///< Its animator takes "giftOn" and "giftOff".
  eng::Ref<eng::GameObject> congratsText;
  eng::Ref<eng::GameObject> reward;  ///< Its animator takes "Reward".
  eng::Ref<eng::GameObject> coinIcon;
  eng::Ref<eng::UIText> rewardText;
  bool animateReward = true;
  eng::Ref<eng::GameObject> rewardUIBG;
  bool isRewarding = false;
  eng::Ref<eng::GameObject> Pick1, Pick2;  ///< Home buttons shown again on close.
  eng::Ref<eng::UIText> CoinTxt;
  eng::Ref<eng::UIText> coinTxt2;  ///< The home screen's second coin label.
  eng::Ref<ColorPicker> _ColorPicker;  ///< Shown again on close if it has not been set up yet.

  /// Credits `rewardValue` coins and flushes at once, then plays the
  /// animation; while another one plays, this one follows it.
  void Reward(int rewardValue);
  /// Hides the pop-up; ignored while an animation runs.
  void Close();

  /// Rewards waiting for their animation.
  size_t queued() const { return queue_.size(); }

 private:
  eng::Sequence CRPlayRewardAnim(int rewardValue);
  void RefreshCoinLabels();
  std::deque<int> queue_;
};
