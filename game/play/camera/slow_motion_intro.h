#pragma once
// The intro panel's time scale: normal speed until its controls call
// startSlow, then nearly frozen (0.001) while the panel shows. The physics
// step follows the time scale, as in the other scenes, so a frozen frame
// runs no burst of tiny steps.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class PanelAnimator;

class SlowMotionIntro : public eng::Component {
 public:
  static inline eng::Ref<SlowMotionIntro> Instance;

  eng::Ref<PanelAnimator> anim;  ///< the intro panel
  bool locked = false;

  /// Freezes the scene and shows the intro panel; later calls do nothing.
  void startSlow();

  void OnStart() override;
  void OnUpdate() override;
};
