#pragma once
// The home screen's free-coins button: each rewarded ad watched from it pays
// a few coins through the reward pop-up, up to ten ads, refilled by ten once
// the counter runs out and an ad is ready.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
class GameObject;
class UIButton;
class UIText;
}  // namespace eng
class HomeScripts;
class RewardUIController;

class DailyEvent : public eng::Component {
 public:
  static inline eng::Ref<DailyEvent> Instance;
  /// Pending reward when exactly 1: the next rewarded ad pays the free coins.
  static inline int isFreeAd = 0;

  int minRewardCoinValue;
  int maxRewardCoinValue;
  eng::Ref<eng::UIText> timeLabel;
  eng::Ref<eng::GameObject> dailyRewardBtn;  ///< Its animator has the bools "activate" and "deactivate".
  eng::Ref<eng::UIButton> VideoAds;
  eng::Ref<eng::UIText> CountNumAds;
  eng::Ref<eng::GameObject> rewardUI;
  eng::Ref<eng::GameObject> rewardUIBG;
  eng::Ref<HomeScripts> homeScript;
  eng::Ref<eng::UIText> coinTxt2;  ///< The home screen's second coin label.
  bool isClickVideoAds = false;

  DailyEvent();
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  /// The button check: enables the button while ads are left and one is
  /// loaded, and refills the counter once it has run out.
  void CheckVideoAds1();
  void enableButton(const char* phrase);
  void disableButton(const char* phrase);
  /// The button: shows a rewarded ad whose close pays the free coins.
  void FreeCoinWatchAds();
  /// The free-coins ad closed: pays through the pop-up and clears the flag.
  void FreeAdsCallBack();
  void ShowRewardUI(int reward);
  void HideRewardUI();
  /// The pop-up closed: stops listening to it.
  void OnRewardUIClosed();
  /// A draw from the reward range, not rounded.
  int GetRandomRewardCoins();

 private:
  int rewardClosedId_ = 0;
  eng::Sequence CheckVideoAds();
  void SetBools(bool active);
  /// The ad did not show: its ad goes back to the counter, nothing is pending.
  void OnFailedToShow();
  eng::Animator* animator_ = nullptr;
};
