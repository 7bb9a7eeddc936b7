/*
 * Swaps the picture to match the state, if an image is set.
 */
#include "game/screens/button_two_sprite.h"

void ButtonTwoSprite::_Status(bool on) {
  if (auto* i = img.Get()) SetSprite(*i, sprs[on ? 0 : 1]);
}
