#pragma once
// The duel's match screen: coin label, countdown, launch panel, the end
// screen with the results, the exits to the lobby or home, the double-coins
// ad, and the pause penalty.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
class GameObject;
class ShapeRenderer;
class UIButton;
class UIText;
}  // namespace eng
class PlayerShowWinLose;

class GUIManagerPVP : public eng::Component {
 public:
  static inline eng::Ref<GUIManagerPVP> Instance;
  /// The end screen is up.
  static inline bool isFinish = false;
  /// Pending reward: the next rewarded ad pays the duel's bonus coins.
  static inline bool isDoublePVP = false;

  eng::Ref<eng::GameObject> panelUIGPL, ResultPanel, FinishPanel, CameraButton, panelChild, TitlePanel;
  eng::Ref<eng::GameObject> PlayerOverviewParent, PlayerNameParent;
  eng::Ref<eng::UIText> txtCountdown, txtCoinmain;
  eng::Ref<eng::ShapeRenderer> spr;
  eng::Ref<eng::UIButton> DoubleCoinBtn;
  eng::Ref<PlayerShowWinLose> _showWinLos;
  eng::Ref<eng::Animator> MoreBlack;

  void _PanelUIGPLStatus(bool shown);
  void _Countdown(const std::string& text);
  void disable_txtCountdown();
  void UpdateTextCoin();
  void OnEndGame();
  void DoubleCoinCallback();
  void ClickToMenu_Quit();
  void ClickLobby();
  void ClickDoubleCoin();
  /// True once a quit the player asked for is under way.
  bool leaving() const { return leaving_; }

  void OnCreate() override;
  void OnStart() override;

 private:
  eng::Sequence LeaveTo(std::string scene);
  eng::Sequence StartFlipTitle();
  bool leaving_ = false;
};
