/*
 * Writes the label (5 reads "+ 5"), then activates the panel's object before show() runs on it;
 * either reference may be unset.
 */
#include "game/play/effects/effect_add_coin.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/screens/panel_animator.h"

void EffectAddCoin::showCoin(int coin) {
  if (auto* t = textCoin.Get()) t->text = "+ " + std::to_string(coin);
  if (auto* a = anim.Get()) {
    a->gameObject().SetActive(true);
    a->show();
  }
}
