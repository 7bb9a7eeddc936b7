#pragma once
// The home screen's entry to the achievements panel and its red badge, which
// counts the goals that can be claimed. Opening and closing the panel hide
// and bring back the start panel and take the back key.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
class GameObject;
class UIText;
}  // namespace eng
class OptionControl;

class AchievemenManager : public eng::Component {
 public:
  eng::Ref<eng::GameObject> RedCircle;      ///< the badge
  eng::Ref<eng::UIText> Text_Achi;          ///< its number
  eng::Ref<eng::GameObject> panel_Achi;     ///< the panel's object, with its Achievements
  eng::Ref<eng::Animator> AchievementAni;   ///< "achiementon", "achiementoff"
  eng::Ref<eng::Animator> StartAnimator;    ///< the start panel
  eng::Ref<OptionControl> _OptionControl;

  void ShowAchievement();
  void HideAchievement();
  /// Recounts the badge a second later.
  void LoadAchi();
  /// Recounts the badge now.
  void LoadDataGameNow();
  void PlaySoundShow();
  void PlaySoundHide();

  void OnStart() override;

 private:
  eng::Sequence LoadDataGame();
};
