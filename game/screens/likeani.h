#pragma once
// The end panel's rate button: it pops in when a round sets a new best
// score, then idles; a tap opens the game's store page.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class Animator;
}

class likeani : public eng::Component {
 public:
  static inline eng::Ref<likeani> Instance;
  eng::Ref<eng::Animator> LikeAni;  ///< triggers "likestart", "likeidle", "idlenope"

  void LikeStartShow();
  void LikeStartIdle();
  void ResetRateGame();
  /// Animation event: 2 s of real time later, LikeStartIdle.
  void Astartidle();
  /// The rate button: the Click[0] sound, then the store page.
  void RateGame();

  void OnCreate() override;
  bool HandleMessage(const std::string& name) override;

 private:
  void EnableAndTrigger(const char* trigger, bool onlyWhenShown);
  eng::Sequence IdleLater();
};
