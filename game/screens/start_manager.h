#pragma once
// The home screen's controller. Until the home screen is in, a placeholder:
// the writes of every home start, and the way into the level scenes through
// the black overlay.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
class GameObject;
}

class StartManager : public eng::Component {
 public:
  static inline eng::Ref<StartManager> Instance;
  static constexpr int kFirstRunCoins = 500;

  eng::Ref<eng::Animator> MoreBlack;  ///< the home overlay: "On", "Custom", "Play"
  eng::Ref<eng::Animator> Loading;    ///< the curtain: "loadingpickon"
  eng::Ref<eng::GameObject> coinHUD;  ///< the wallet display

  /// Into "Main": overlay "On" and the curtain.
  void MainLoading();
  /// Into the editor: overlay "Custom" and the curtain.
  void MainCustomLoading();
  /// A saved level: overlay "Play" and the curtain (the level loads after).
  void MainCustomPlay();
  /// Shows or hides the wallet display (the map panel's animation).
  void statusCoin(bool on);
  /// The custom-levels ad closed: opens the custom-level menu.
  void WatchVideoAdsForCustomizeCallBack() {}

  void OnCreate() override;

 private:
  void Cover(const char* trigger);
};
