#pragma once
// The end-of-round panel: the score rows and coins of a scored round, double
// coins for a rewarded ad, the record particles and the picked-item reveal,
// and the loading cover the key offer shows before a bonus map.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
class GameObject;
class UIButton;
class UIText;
}  // namespace eng

class ScoreEndGame : public eng::Component {
 public:
  static inline eng::Ref<ScoreEndGame> Instance;
  /// Pending reward: the next rewarded ad that closes doubles the coins row.
  static inline bool isDoubleCoin = false;

  // Configuration (the scene sets these).
  eng::Ref<eng::Animator> anim;  ///< triggers "show", "Off"; bools "On", "Off"
  std::vector<eng::Ref<eng::UIText>> TEXTS;  ///< row labels; 0 is the coins row
  eng::Ref<eng::UIButton> DoubleCoinBtn;
  eng::Ref<eng::GameObject> TextLastEarn;
  eng::Ref<eng::UIText> TextLastEarnTxt, TextDoubleTxt;
  eng::Ref<eng::GameObject> ParticleObj, ParticleObj2, ParticleObj3;
  eng::Ref<eng::GameObject> FinishPopup, StartObj, MissionObj, BoosterObj;
  eng::Ref<eng::GameObject> TransitionObj, Par1, Par2, Par3;
  eng::Ref<eng::Animator> BlackArea;  ///< "blackgo"
  eng::Ref<eng::GameObject> LoadingHome, MoreBlack, MoreBlackFinish;
  eng::Ref<eng::GameObject> Diamond1Obj, Diamond2Obj, Diamond3Obj, DiscountObj, FreeSpinObj, UnlockMapObj;

  int CoinsEarn = 0;  ///< the coins row as read back by double coins

  /// The six row texts by row index (coins at 0).
  void SetScore(const std::vector<std::string>& texts);
  void SHOW();
  /// The double-coins button: asks for a rewarded ad when one is loaded.
  void DoubleCoinCall();
  /// The rewarded ad for double coins closed: the round's coins again.
  void DoubleCoinCallBack();
  /// Animation event: the record check 1 s of real time later.
  void ACheckNewRecord();
  /// Reveals the item picked up in the round ("isItem" 1..6), if any.
  void ACheckGetItem();
  void CreateParticle();
  void DisableParticle();
  void PlaySoundBtn();
  void ALoadingIdle() {}
  void ACheckAchievement() {}
  void ResetDoubleCoinText();
  /// The panel's closing clip (play again).
  void HideAnimation();
  void ResetAnimationParameters();
  /// Animation event at the end of "show": the panel stops and so does time.
  void endShow();
  /// The key offer's loading cover before the bonus map.
  void ShowLoadingNow();

  void OnCreate() override;
  void OnStart() override;
  bool HandleMessage(const std::string& name) override;

 private:
  eng::Sequence NewRecordLater();
  std::array<eng::Ref<eng::GameObject>, 3> Particles() const { return {ParticleObj, ParticleObj2, ParticleObj3}; }
};
