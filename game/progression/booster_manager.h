#pragma once
// The booster bar beside the launch menu of the level scenes and its six
// panels (free coins, vane tutorial, vane purchase, vane upgrade, magnet
// tutorial, magnet purchase). Boosters are bought for coins or for a
// rewarded ad; all progress lives in stored keys and DataManager counters,
// so the component keeps nothing of its own beyond a copy of the vane level.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
class GameObject;
class UIButton;
class UIImage;
class UIText;
}  // namespace eng

class BoosterManager : public eng::Component {
 public:
  static inline eng::Ref<BoosterManager> Instance;
  // Pending rewards of the booster panels' watch buttons (granted when the ad closes).
  static inline bool isWatchVideoForVane = false;
  static inline bool isWatchVideoForMagnet = false;
  static inline bool isWatchVideoForMagnetTutorial = false;
  static inline bool isWatchVideoForFreeCoins = false;

  // Panels, each shown and hidden by its triggers.
  eng::Ref<eng::Animator> FreeCoins, VaneTutorial, MagnetTutorial, MagnetBuy, VaneBambooBuy, VaneUpgradeAnimator;
  eng::Ref<eng::Animator> BoosterAnimator;  ///< the bar: "BoosterOn", "BoosterOff"
  eng::Ref<eng::Animator> StartAnimator;    ///< the launch menu: "mainon", "mainoff"
  eng::Ref<eng::Animator> NotiAnimator;     ///< the level's notification banner

  // The bar's vane status.
  eng::Ref<eng::GameObject> VaneStatus, UpgradeBtn, TickIcon;
  eng::Ref<eng::UIText> VaneNumberTxt;
  // The bar's magnet status.
  eng::Ref<eng::UIButton> MagnetBtn;
  eng::Ref<eng::GameObject> TickIconMagnet;
  // Enabled only while a rewarded ad is loaded.
  eng::Ref<eng::UIButton> FreeCoinsWatchBtn, VaneWatchBtn, MagnetTutorialWatchBtn, MagnetBuyWatchBtn;
  // The upgrade panel.
  eng::Ref<eng::UIText> PriceUpgardeTxt, lvtxt;
  eng::Ref<eng::UIImage> LevelIMG;
  std::array<eng::Color, 5> spriteLevel{};  ///< the level pictures, by vane level 0..4
  eng::Ref<eng::GameObject> CoinIconIMG;

  int lv = 0;  ///< copy of the stored "LevelVane"

  // Opening a panel (the bar's buttons).
  void ClickedFreeCoins();
  void ClickedVaneBamboo();
  void ClickedMagnet();
  void ShowFreeCoinPanel();
  void ShowVaneBambooPanelTutorial();
  void ShowVaneBambooPanelBuy();
  void ShowVaneBambooPanelUpgrade();
  void ShowMagnetPanelTutorial();
  void ShowMagnetPanelBuy();

  // Closing a panel without a purchase.
  void HideFreeCoinPanel();
  void HideVaneBambooPanelTutorial();
  void HideVaneBambooPanelBuy();
  void HideVaneBambooPanelUpgrade();
  void HideMagnetPanelTutorial();
  void HideMagnetPanelBuy();

  // Purchases for coins and the upgrade.
  void BuyVane();
  void BuyMagnet();
  void BuyMagnetTutorial();
  void UpgradeVane();

  // Tutorials: the vane's ends with the free first vane.
  void VaneTutDone();
  void MagnetTutDone();

  // Watch-an-ad alternatives.
  void WatchVideoForFreeCoins();
  void WatchVideoForVaneBamboo();
  void WatchVideoForMagnetBuy();
  void WatchVideoForMagnetTutorial();

  /// A vane or magnet ad closed: the bar and the launch menu come back.
  void WatchVideoForVaneAndMagnetCallBack();
  /// The bar's animation from its first state, then "BoosterOn" (play again).
  void BoosterONNOW();
  void SoundClicked();

  /// The bar's check each time it comes in: vane status and the magnet equip.
  eng::Sequence ACheckNumberVaneBamboo();

  void OnStart() override { Instance = this; }
  bool HandleMessage(const std::string& name) override;

 private:
  void HideBarAndMenu();
  void ShowBarAndMenu();
  /// The upgrade panel's labels and picture for level `level`.
  void ShowUpgradeLevel(int level);
  /// Spends kBoosterPrice for one booster; false (and the notice) when short.
  bool PayBooster();
  /// Asks for a rewarded ad with `flag` pending; false when none could show.
  bool RequestRewardedAd(bool& flag);
  void NotEnoughCoins();
  int StoredInt(std::string_view key) const;
};
