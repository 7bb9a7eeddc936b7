#pragma once
// The lobby's screen: panel scale, the coin label, sounds, the way home and
// the refresh button, and the lobby's redeem box.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
class GameObject;
class UIInputField;
class UIText;
}  // namespace eng

class GUIPvPManager : public eng::Component {
 public:
  static inline eng::Ref<GUIPvPManager> Instance;

  std::vector<eng::Ref<eng::GameObject>> Panels;
  eng::Ref<eng::Animator> LoadingPanel;
  eng::Ref<eng::Animator> MoreBlackHome;
  eng::Ref<eng::GameObject> RefeshOBJ;
  eng::Ref<eng::UIText> txtCoin;
  // The redeem box and its own banner.
  eng::Ref<eng::UIInputField> RedeemcodeInputField;
  eng::Ref<eng::Animator> NotiAnimator;
  std::string _redeemcode;  ///< the text last confirmed

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  /// The uniform scale of the panels for the stored screen ratio.
  void EnableCamera();
  void ResetCoin();
  void ResetCoinInShop();
  void PlaySoundOn();
  void PlaySoundOff();
  void BackHomeScene();
  void RefeshBtn();
  /// The redeem box's confirm: the typed code against the current one.
  void ConfirmRedeemBtn();
};
