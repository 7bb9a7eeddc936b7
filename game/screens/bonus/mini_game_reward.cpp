/*
 * Shows a won prize where its chest stands and reports the win. The opened chest calls Execute,
 * which shows the prize before it may stop the game, and tells the listeners last.
 */
#include "game/screens/bonus/mini_game_reward.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/screens/bonus/mini_game.h"
#include "game/screens/bonus/mini_game_controller.h"
#include "game/screens/bonus/treasure_hunt_slot.h"
#include "game/screens/gui_manager.h"

void MiniGame_Reward::OnCreate() {
  if (auto* t = txtBonus.Get()) t->SetActive(false);
}

void MiniGame_Reward::Execute(MiniGame& game, TreasureHunt_Slot& slot) {
  Show(&slot);
  // The chest still calls OnReadyForNextRound after its second wait; with the game stopped here,
  // that call does nothing.
  if (_EndGame)
    if (auto* c = game._Controller.Get()) c->StopGame();
  _OnRewarded.Invoke(this);
}

void MiniGame_Reward::Show(TreasureHunt_Slot* slot) {
  gameObject().SetActive(true);
  // The amount is the shared GUIManager::bonuscoins at this moment, not a value kept by the prize.
  if (auto* t = _txtBonus.Get()) t->text = eng::FormatDigits(GUIManager::bonuscoins);
  if (auto* t = txtBonus.Get()) t->SetActive(true);
  if (!_AttachToCaller || !slot) return;
  // The prizes' and the chests' parents share one layout, so the chest's
  // place is the prize's.
  auto* mine = gameObject().GetComponent<eng::UIRect>();
  auto* chest = slot->gameObject().GetComponent<eng::UIRect>();
  if (mine && chest) {
    mine->anchorMin = chest->anchorMin;
    mine->anchorMax = chest->anchorMax;
    mine->anchoredPosition = chest->anchoredPosition;
  } else {
    gameObject().localPosition = slot->gameObject().localPosition;
  }
}

void MiniGame_Reward::Hide() { gameObject().SetActive(false); }
