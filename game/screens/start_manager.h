#pragma once
// The home screen's controller: the start panel and the map panel with its
// coin display, the settings and colour-picker panels, the scene-load
// triggers, the first-run wallet and the home music.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
class GameObject;
class UIText;
}  // namespace eng
class CustomLevelMenu;
class OptionControl;

class StartManager : public eng::Component {
 public:
  static inline eng::Ref<StartManager> Instance;
  static constexpr int kFirstRunCoins = 500;

  eng::Ref<eng::GameObject> panelMap;       ///< the map panel
  eng::Ref<eng::GameObject> coinHUD;        ///< the map panel's coin display
  eng::Ref<eng::UIText> _coinTxt;           ///< coinHUD's balance text
  eng::Ref<eng::UIText> _coinTxt2;          ///< a second balance text
  eng::Ref<eng::Animator> StartAnimator;    ///< the start panel: "hide", "restart"
  eng::Ref<eng::Animator> StartAnimatorLL;  ///< the map panel's frame: "show", "hide"
  eng::Ref<eng::Animator> MoreMap;          ///< the map list: "On", "Off"
  eng::Ref<eng::Animator> settingsAnimator;     ///< "On", "Off"; open in "SettingsOn"
  eng::Ref<eng::Animator> colorPickerAnimator;  ///< "On", "Off"; open in "ColorPickerOn"
  eng::Ref<eng::Animator> Loading;    ///< the curtain: "loadingpickon"
  eng::Ref<eng::Animator> MoreBlack;  ///< the home overlay: "On", "Custom", "Play"
  eng::Ref<OptionControl> _optionControl;
  eng::Ref<CustomLevelMenu> _saveMenu;
  bool isClickPlay = false;  ///< the map panel is open

  /// Opens the map panel (ignored while it is open); spends a magnet when one is owned.
  void clickPlay();
  void clickbackMap();
  /// Into "Main": overlay "On" and the curtain.
  void MainLoading();
  /// Into the editor: overlay "Custom" and the curtain.
  void MainCustomLoading();
  /// A saved level: overlay "Play" and the curtain (the level loads after).
  void MainCustomPlay();
  /// The editor menu covers the map panel: the coin display and the frame go.
  void OffOtherObjs(bool hideMore);
  /// The editor menu closed: the map panel comes back with the balance.
  void ReShowBack();
  /// Shows or hides the coin display (the map panel's animation).
  void statusCoin(bool on);
  /// Both balance texts show the wallet.
  void ShowBalance();
  void ShowSettingsMap();
  /// Closes the settings panel only while it is open ("SettingsOn"); always clicks.
  void HideSettingsMap();
  void ShowColorPickerMap();
  void HideColorPickerMap();
  /// With a rewarded ad loaded: shows it; its close opens the custom-level menu.
  void WatchVideoAdsForCustomize();
  void WatchVideoAdsForCustomizeCallBack();
  void PlaySoundPlay();
  /// Quits the game (the store is saved first).
  void exitYes();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Cover(const char* trigger);
  eng::Sequence StartMusic();
};
