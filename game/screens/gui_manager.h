#pragma once
// The screen controller of the level scenes: the per-level keys at scene
// start, the coin label, the end-of-round countdown, pause and resume, the
// end of a scored round and its two ways out (play again in the same scene,
// or home through the black overlay), the restore after an item offer, the
// offers' rewarded-ad feedbacks, the badges and the item offer in the
// player's language, the redeem box and the bonus pick game.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
class GameObject;
class ShapeRenderer;
class UIButton;
class UIInputField;
class UIText;
}  // namespace eng
class MissionControl;
class PlayerControlManager;
class PropsSelectManager;
class ScoreEndGame;
class loadmaincheck;
class titlesanimation;

class GUIManager : public eng::Component {
 public:
  using OfferObjects = std::array<eng::Ref<eng::GameObject>, 6>;

  static inline eng::Ref<GUIManager> Instance;
  static inline int bonuscoins = 0;  ///< prize of the latest bonus pick
  static inline int picks = 0;       ///< bonus picks left after the latest one

  // Configuration (the scene sets these).
  eng::Ref<eng::GameObject> panelUIGPL;  ///< the launch panel's pose group
  eng::Ref<eng::UIText> txtCountdown;    ///< with its own pop animator
  eng::Ref<PlayerControlManager> ControlManager;
  eng::Ref<eng::GameObject> goBtnEject;
  eng::Ref<eng::UIText> txtCoinmain;
  eng::Ref<PropsSelectManager> propsleSelect;
  eng::Ref<MissionControl> missionControl;
  eng::Ref<ScoreEndGame> scoreEndGame;
  eng::Ref<eng::UIText> textStatus, textStatusCharacter;
  eng::Ref<eng::GameObject> statusVehicle, statusCharacter;
  eng::Ref<eng::Animator> PauseAnimator;  ///< "pauseon", "pauseoff"
  eng::Ref<eng::GameObject> PauseObj;
  eng::Ref<eng::Animator> Booster;        ///< the booster panel
  eng::Ref<eng::GameObject> BlackPauseAni;  ///< shown during play
  eng::Ref<eng::GameObject> ScoreTTXT;      ///< shown with the end panel
  eng::Ref<eng::ShapeRenderer> spr;         ///< drawn only while the end panel is up
  eng::Ref<eng::GameObject> FinishPopup, StartObj, MissionObj;
  eng::Ref<eng::GameObject> TransitionObj, Par1, Par2, Par3;
  eng::Ref<eng::Animator> BlackArea;  ///< "blackgo"
  eng::Ref<eng::Animator> MoreBlack;  ///< the level's transition overlay
  eng::Ref<eng::UIButton> PauseBtn;
  eng::Ref<loadmaincheck> _loadmainscript;
  eng::Ref<titlesanimation> _titles;
  /// Per language, the six offer objects by item kind.
  OfferObjects English, Spanish, Arabic, German, Korean, French, Russian, Japanese, Italian, Portuguese, Chinese;
  // The bonus pick game.
  eng::Ref<eng::GameObject> CanvasBonus;
  eng::Ref<eng::UIText> BonusInfo, BonusInfoRemaing;
  // The redeem box and its own banner.
  eng::Ref<eng::UIInputField> RedeemcodeInputField;
  eng::Ref<eng::Animator> NotiAnimator;
  std::string _redeemcode;  ///< the text last confirmed
  eng::Ref<eng::GameObject> BonusClose;  ///< the way out once no free pick is left

  bool isPaused = false;
  int countClickBonus = 0;
  int totalWinning = 0;
  int endGameCount = 0;  ///< scored rounds ended in this scene, for dumps

  // Called by the round and other subsystems.
  void UpdateTextCoin();
  void _Countdown(const std::string& text);
  void OnEndGame();
  void disable_txtCountdown();
  /// A round without damage: a new try at once.
  void _reset();
  void showButtonEject();
  void hideButtonEject();
  void OnClick_Props();
  /// The badges, 1 s of real time later (vehicle: one owned; character: two).
  void UpdateStatusVehicle();
  void UpdateStatusCharacter();
  void LoadGameShowMission();
  void ActivePauseBtn();
  /// Undoes the item reveal of the end panel.
  void RestartPanel();
  /// A rewarded ad an offer asked for could not show: its reward is dropped
  /// and the end panel comes back.
  void OfferAdFailed();
  void DiamondFeedback1();
  void DiamondFeedback2();
  void DiamondFeedback3();
  void DiscountFeedBack();
  /// Activates the offer object of the level's item in the player's language.
  void CheckLange();
  /// Opens the bonus pick game with the stored picks.
  void ShowBonusGame();
  /// A chest opened: draws and pays its prize, and closes the game after the last pick.
  void ClickBonus();
  void EndBonusGame();
  /// The pick game has no free pick left (or is over): the close control shows,
  /// unless the game is closing by itself.
  void ShowBonusClose();
  /// The redeem box's confirm: the typed code against the current one.
  void ConfirmRedeemBtn();

  // Buttons.
  void showPause();
  void hidePause();
  /// Play again; once per end panel, so a second quick press starts no
  /// second try.
  void ClickAgain();
  /// Whether the end panel still waits for its play again.
  bool CanPlayAgain() const { return endPanelUp_; }
  void ClickToMenu();
  void _PanelUIGPLStatus(bool on);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  /// The offer objects of a language by its English name; nullptr when the
  /// name is not one of the eleven (exact, case-sensitive).
  OfferObjects* OffersOf(const std::string& language);
  /// The offer index of a stored item name; -1 when unknown.
  static int ItemIndex(const std::string& itemName);

 private:
  eng::Sequence ShowMissionNow();
  eng::Sequence StatusVehicleLater();
  eng::Sequence StatusCharacterLater();
  eng::Sequence WaitToReshowMenu();
  eng::Sequence UpdateTextCoinLater();
  eng::Sequence CheckPicks(int prize);
  void showEndGame();
  void DiamondFeedback(int coins);
  /// Whether the booster bar is in or coming in.
  bool BoosterBarIn() const;

  bool endPanelUp_ = false;      ///< a scored round's panel waits for play again
  bool bonusClosing_ = false;    ///< the last pick's wait before the game closes
  bool boosterInAtPause_ = false;  ///< the pause took the booster bar away
};
