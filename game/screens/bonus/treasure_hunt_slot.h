#pragma once
// One chest: closed, or open and empty, or open with its prize. Opening
// waits to collect the prize, pays the pick, waits again and readies the
// next round; the waits run in real seconds (the level's clock may stand).
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class GameObject;
}
class MiniGame;
class MiniGame_Controller;
class MiniGame_Reward;

class TreasureHunt_Slot : public eng::Component {
 public:
  /// The chest opened last held a prize not paid yet.
  static inline bool isReward = false;

  eng::Ref<eng::GameObject> _ClosedState, _OpenState_Empty, _OpenState_Full;
  eng::Event<> _OnReset, _OnOpenEmpty, _OnOpenFull;
  float _TimeCollectReward = 0.5f;
  float _TimeNewRound = 0.5f;
  eng::Ref<MiniGame_Reward> mReward;
  eng::Ref<MiniGame> game;  ///< the game the chest belongs to

  virtual void Reset();
  virtual void Open(MiniGame_Controller& controller, MiniGame_Reward* reward);
  /// The pick is paid, and a prize shows.
  virtual void OpenReward();

 private:
  eng::Sequence DelayedOpen(eng::Ref<MiniGame_Controller> controller);
};
