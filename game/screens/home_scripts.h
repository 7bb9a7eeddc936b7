#pragma once
// The home screen's panels and messages. Until the home screen is in, a
// placeholder: it starts the loading curtain when home is created, leaves for
// the duel lobby through its overlay, and shows the home messages.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
class GameObject;
class UIText;
}
class LoadingScripts;

class HomeScripts : public eng::Component {
 public:
  /// A home panel has taken the back key.
  static inline bool isClickBackKey = false;
  eng::Ref<LoadingScripts> loadingScripts;
  eng::Ref<eng::Animator> BlackMore;     ///< the duel overlay: "On" → "PvP"
  eng::Ref<eng::Animator> NotiAnimator;  ///< the home banner
  eng::Ref<eng::GameObject> MapUnlockOBJ;  ///< the bought-maps badge
  eng::Ref<eng::UIText> MapUnlockTxt;

  void PvPScene();
  void WorldClicked();
  void NotEnoughCoins();
  void NotVideoReward();
  /// The bought-maps badge: shown with the count once a map is bought.
  void UpdateMapUnlock();

  void OnCreate() override;
};
