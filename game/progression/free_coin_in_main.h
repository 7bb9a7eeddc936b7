#pragma once
// The free-coins gift of the level's booster panel: the panel's opening clip
// draws an amount and counts it up on the label; the watch button waits until
// the count has ended; a full rewarded ad credits the drawn amount.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class GameObject;
class UIText;
}  // namespace eng

class FreeCoinInMain : public eng::Component {
 public:
  static inline eng::Ref<FreeCoinInMain> Instance;

  static constexpr int kMinCoins = 10;
  static constexpr int kMaxCoins = 149;

  int CoinFinal = 0;   ///< what the ad credits; kept after a grant
  int coinreward = 0;  ///< what the label counts up to
  bool isRewarding = false;
  eng::Ref<eng::UIText> rewardText;
  eng::Ref<eng::GameObject> WatchVideo;

  /// The opening clip's draw: hides the watch button, "+000", a new amount.
  void AGetRandomCoinEvents();
  /// The opening clip's reveal: the count-up after 0.5 s, the watch button 0.5 s later.
  void CallCoinValue();
  /// Starts one count-up of `amount`; nothing while one runs since the last draw.
  void ShowCoinReward(int amount);
  /// The free-coins ad closed: credits the drawn coins (a fresh draw when none).
  void GetCoinCallBack();

  void OnStart() override;
  void OnDestroy() override;
  bool HandleMessage(const std::string& name) override;

 private:
  int Draw();
  eng::Sequence Reveal();
  eng::Sequence CountUp(int amount);
};
