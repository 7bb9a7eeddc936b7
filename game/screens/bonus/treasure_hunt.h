#pragma once
// The pick game of chests: each round opens the chest the player tapped and
// draws what it holds; the chests are children of `_Slots`.
#include <vector>

#include "game/screens/bonus/mini_game.h"

class TreasureHunt_Slot;

class TreasureHunt : public MiniGame {
 public:
  eng::Ref<eng::GameObject> _Slots;
  int _InitialSlots = -1;       ///< chests in play; -1 all
  int _MaxRewardsPerGame = -1;  ///< prizes in play; -1 all
  std::vector<eng::Ref<TreasureHunt_Slot>> mSlots;  ///< still closed
  eng::Ref<TreasureHunt_Slot> mCurrentSlot;

  void ApplyLayout() override;
  void FilterRewards() override;
  bool CanPlayAnotherRound() override;
  void StartRound() override;
  int NumChoices() override;
  virtual void FilterSlots();

  /// A chest's button: that chest is the round's, if one is played.
  void OnSlotSelected(TreasureHunt_Slot* slot);
};
