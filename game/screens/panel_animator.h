#pragma once
// Drives a panel's animator for buttons and animation events: the home
// loading curtain, the home intro, slow motion and the coin effect call it.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
}

class PanelAnimator : public eng::Component {
 public:
  eng::Ref<eng::Animator> anim;

  /// Enable, rebind, trigger "start".
  void showStart();
  /// Enable, trigger "show".
  void show();
  /// Enable, rebind, trigger "hide".
  void hide();
  void disableGO();
  void disableAnimator();

  bool HandleMessage(const std::string& name) override;
};
