#pragma once
// The map panel's animation: showing it, and the events of its clips that
// hide the panel or re-check the map locks once it is in.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
}

class PanelSelectAnim : public eng::Component {
 public:
  eng::Ref<eng::Animator> anim;

  void show();
  void disableAnim();
  /// The hide clip's end: the panel goes, and the coin display with it.
  void AMapDone();
  /// The show clip's end: the coin display, and the locks for the wallet.
  void AMapChecking();

  bool HandleMessage(const std::string& name) override;
};
