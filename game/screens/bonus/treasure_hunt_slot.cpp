/*
 * Switches a chest between its looks and runs its opening as a timed chain. Open records the prize
 * and changes the look at once, then DelayedOpen calls OpenReward and readies the controller, with
 * a wait before each. Reset closes the chest and forgets its prize.
 */
#include "game/screens/bonus/treasure_hunt_slot.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/screens/bonus/mini_game.h"
#include "game/screens/bonus/mini_game_controller.h"
#include "game/screens/bonus/mini_game_reward.h"
#include "game/screens/gui_manager.h"

namespace {
void SetShown(const eng::Ref<eng::GameObject>& o, bool on) {
  if (auto* p = o.Get()) p->SetActive(on);
}
}  // namespace

void TreasureHunt_Slot::Reset() {
  SetShown(_ClosedState, true);
  SetShown(_OpenState_Empty, false);
  SetShown(_OpenState_Full, false);
  mReward.Reset();
  _OnReset.Invoke();
  // The flag is shared by all chests, so resetting one clears it for the rest.
  isReward = false;
}

void TreasureHunt_Slot::Open(MiniGame_Controller& controller, MiniGame_Reward* reward) {
  mReward = reward;
  SetShown(_ClosedState, false);
  SetShown(reward ? _OpenState_Empty : _OpenState_Full, false);
  SetShown(reward ? _OpenState_Full : _OpenState_Empty, true);
  if (reward) {
    // A prize shown is a prize paid, whatever the chest's reactions are.
    isReward = true;
    _OnOpenFull.Invoke();
  } else {
    _OnOpenEmpty.Invoke();
  }
  StartSequence(DelayedOpen(&controller));
}

eng::Sequence TreasureHunt_Slot::DelayedOpen(eng::Ref<MiniGame_Controller> controller) {
  // Zero goes on without waiting, while a negative time skips its step: no payment for the first,
  // no next round for the second. The controller is held by Ref because it may vanish during a
  // wait.
  if (_TimeCollectReward > 0) co_await eng::WaitRealSeconds(_TimeCollectReward);
  if (_TimeCollectReward >= 0) OpenReward();
  if (_TimeNewRound > 0) co_await eng::WaitRealSeconds(_TimeNewRound);
  if (_TimeNewRound >= 0)
    if (auto* c = controller.Get()) c->OnReadyForNextRound();
}

void TreasureHunt_Slot::OpenReward() {
  // The pick pays what this chest holds, even when another chest opened
  // since this one did.
  isReward = bool(mReward);
  // Runs for an empty chest as well, and before the prize shows.
  if (auto* gui = world().FindObjectOfType<GUIManager>()) gui->ClickBonus();
  if (MiniGame_Reward* reward = mReward.Get()) {
    if (MiniGame* g = game.Get()) reward->Execute(*g, *this);
    // Forgetting the prize keeps a second call from executing it again.
    mReward.Reset();
  }
}
