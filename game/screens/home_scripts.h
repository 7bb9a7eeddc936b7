#pragma once
// The home screen's panels and messages: the back key and the exit panel, the
// special, achievement and error panels, the notification banner, the
// bought-maps badge, the duel overlay and the watch-an-ad coin gift.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
class GameObject;
class UIText;
}  // namespace eng
class LoadingScripts;
class OptionControl;

class HomeScripts : public eng::Component {
 public:
  /// A home panel is open: the back key must not open the exit panel.
  static inline bool isClickBackKey = false;

  eng::Ref<eng::UIText> MapUnlockTxt;
  eng::Ref<eng::GameObject> MapUnlockOBJ;  ///< the bought-maps badge
  eng::Ref<eng::Animator> BlackArea;       ///< the shade: "blackon"
  eng::Ref<eng::Animator> Achievment;      ///< "AchiOn", "AchiOff"
  eng::Ref<eng::Animator> Special;         ///< "On", "Off"
  eng::Ref<eng::Animator> StartAnimator;   ///< the start panel: "hide", "restart"
  eng::Ref<eng::Animator> ExitPanel, ErrorNetWork, ErrorCoins;  ///< "On", "Off"
  eng::Ref<OptionControl> _OptionControl;
  eng::Ref<LoadingScripts> _loadingscript;
  eng::Ref<eng::Animator> BlackMore;     ///< the duel overlay: "On" → "PvP"
  eng::Ref<eng::Animator> NotiAnimator;  ///< the notification banner

  void ShowExitPanel();
  void HideExitPanel();
  void HideErrorNetWorkPanel();
  void HideErrorCoinsPanel();
  void ExitYesBtn();
  void OffExit() { isClickBackKey = true; }
  void OnExit() { isClickBackKey = false; }
  void ShowSpecial();
  void HideSpecial();
  void PlaySoundShowSpecial();
  void PlaySoundHideSpecial();
  void JustShow();
  void JustHide();
  void HideOtherPanels();
  void AchievementOn();
  void AchievementOff();
  void ShowBlackAnimation();
  void ShowLeaderBoard();
  void PvPScene();
  /// The bought-maps badge: shown with the count once a map is bought.
  void UpdateMapUnlock();
  void WorldClicked();
  void NotEnoughCoins();
  void NotVideoReward();
  /// With a rewarded ad loaded: shows it and pays 5..199 coins at once.
  void ConfirmRedeemBtn();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ClosePanel(const eng::Ref<eng::Animator>& panel);
};
