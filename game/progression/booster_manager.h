#pragma once
// The booster bar beside the launch menu of the level scenes. Until boosters
// are in, it is a bar that comes in and goes out with the launch menu.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
}

class BoosterManager : public eng::Component {
 public:
  static inline eng::Ref<BoosterManager> Instance;
  // Pending rewards of the booster panels' watch buttons.
  static inline bool isWatchVideoForVane = false;
  static inline bool isWatchVideoForMagnet = false;
  static inline bool isWatchVideoForMagnetTutorial = false;
  static inline bool isWatchVideoForFreeCoins = false;
  eng::Ref<eng::Animator> BoosterAnimator;  ///< triggers "BoosterOn", "BoosterOff"

  /// The bar's animation from its first state, then "BoosterOn" (play again).
  void BoosterONNOW();
  /// A vane or magnet ad closed: the panels close and the launch menu returns.
  void WatchVideoForVaneAndMagnetCallBack() {}

  void OnStart() override { Instance = this; }
};
