#pragma once
// The launch panel's show and hide, and its clip events. Sits on the object
// of the launch panel's animator.
#include "engine/core/component.h"

namespace eng {
class Animator;
}

class loadmaincheck : public eng::Component {
 public:
  /// Animation event: the Click[2] sound, except while a round is played.
  void APlaySound();
  void ShowStartOn();
  /// The one play again calls.
  void ShowStartOnDKM();
  void ShowStartOFF();
  /// Animation event at the end of "mainon": the pause button comes back.
  void ReActivePauseBtn();

  bool HandleMessage(const std::string& name) override;

 private:
  eng::Animator* Own() const;
};
