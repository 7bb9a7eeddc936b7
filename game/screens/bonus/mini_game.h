#pragma once
// A pick game over the level: the prizes still to hand out, a set-up step
// and the round steps its kinds fill in. Prizes are children of `_Rewards`.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class GameObject;
}
class MiniGame_Controller;
class MiniGame_Reward;

class MiniGame : public eng::Component {
 public:
  eng::Ref<MiniGame_Controller> _Controller;
  eng::Ref<eng::GameObject> _Rewards;
  bool _SetupGameOnEnable = false;
  eng::Event<> _OnStart;
  std::vector<eng::Ref<MiniGame_Reward>> mRewards;  ///< still to hand out

  /// The layout, then `_OnStart`.
  virtual void SetupGame();
  virtual void ApplyLayout();
  virtual void FilterRewards() {}
  virtual bool CanPlayAnotherRound() { return true; }
  virtual void StartRound() {}
  virtual void CancelRound() {}
  /// A prize by weight, or none (an empty chest); a drawn prize leaves the list.
  virtual MiniGame_Reward* GetRandomReward();
  /// How many choices a round has left (closed chests).
  virtual int NumChoices() { return 0; }

  /// A round is asked for: the controller decides whether it is played.
  void TryPlayingRound();
  /// Sets a prize's probability by name (the remaining prizes first, then all);
  /// a positive one puts it back among the remaining, zero or less takes it out.
  void SetRewardPriority(const std::string& rewardName, float probability);
  void EnableObject(eng::GameObject* object);
  void DisableObject(eng::GameObject* object);

  void OnEnable() override;

 private:
  eng::Sequence SetupNextFrame();
};
