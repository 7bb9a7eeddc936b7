#pragma once
// A prize of the pick game: its weight in the draw, and what shows when it
// is won (the amount, at the chest that held it).
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
class UIText;
}  // namespace eng
class MiniGame;
class TreasureHunt_Slot;

class MiniGame_Reward : public eng::Component {
 public:
  float Probability = 1;
  bool _AttachToCaller = true;
  bool _EndGame = false;  ///< winning it ends the game
  eng::Event<MiniGame_Reward*> _OnRewarded;
  eng::Ref<eng::UIText> _txtBonus;
  eng::Ref<eng::GameObject> txtBonus;

  /// Shows the prize at `slot`, ends the game when `_EndGame`, then `_OnRewarded`.
  virtual void Execute(MiniGame& game, TreasureHunt_Slot& slot);
  virtual void Show(TreasureHunt_Slot* slot);
  virtual void Hide();

  void OnCreate() override;
};
