#pragma once
// The duel's win and lose title. The stake is settled and saved once, when
// the local result is decided; the title shows that outcome and its amount.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/duel/duel_stake.h"

namespace eng {
class Animator;
class UIText;
class World;
}  // namespace eng

class PlayerShowWinLose : public eng::Component {
 public:
  eng::Ref<eng::Animator> _thisAnimator, _thisAnimatorBounce;
  eng::Ref<eng::UIText> title;

  /// A new match: nothing settled yet.
  static void ResetMatch();
  /// Reads the stored "statwInL", sets `StickmanConfig::WHO_WIN` and settles
  /// the wallet; later calls in the same match change nothing.
  static void SettleOnce(eng::World& world);
  static bool settled() { return settled_; }
  static duel::Settlement lastSettlement() { return last_; }

  void StartFlipTitlePanel();
  void AStartChangeTitle();

 private:
  eng::Sequence ChangeTitle();
  static inline bool settled_ = false;
  static inline duel::Settlement last_;
  bool started_ = false;
};
