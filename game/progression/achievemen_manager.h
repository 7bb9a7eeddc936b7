#pragma once
// The home screen's entry to the achievements panel. Until the achievements
// are in, the panel shows only its title and its back button; opening and
// closing already hide and bring back the start panel and take the back key.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng
class OptionControl;

class AchievemenManager : public eng::Component {
 public:
  eng::Ref<eng::GameObject> panel_Achi;     ///< the panel's object
  eng::Ref<eng::Animator> AchievementAni;   ///< "achiementon", "achiementoff"
  eng::Ref<eng::Animator> StartAnimator;    ///< the start panel
  eng::Ref<OptionControl> _OptionControl;

  void ShowAchievement();
  void HideAchievement();
};
