/*
 * Switches on the scene's item display objects and the coin burst on request. Nothing here
 * switches them off again.
 */
#include "game/dialogues/player_dialogue.h"

#include "engine/core/game_object.h"

namespace {
// An unset reference is skipped, so a scene may leave some of the objects out.
void Show(const eng::Ref<eng::GameObject>& o) {
  if (auto* p = o.Get()) p->SetActive(true);
}
}  // namespace

void PlayerDialogue::OnCreate() {
  // The first holder stays the Instance; a later one doesn't replace it while it is set.
  if (!Instance) Instance = this;
}

void PlayerDialogue::CoinParticle() { Show(Coins); }
void PlayerDialogue::Diamond1() { Show(Diamond1Obj); }
void PlayerDialogue::Diamond2() { Show(Diamond2Obj); }
void PlayerDialogue::Diamond3() { Show(Diamond3Obj); }
void PlayerDialogue::Discount() { Show(DiscountObj); }
void PlayerDialogue::FreeSpin() { Show(FreeSpinObj); }
void PlayerDialogue::UnlockMap() { Show(UnlockMapObj); }
