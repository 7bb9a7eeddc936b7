/*
 * Places a copy from the Ob pool at the position; an unset or fully busy pool shows nothing.
 */
#include "game/play/effects/gear_effect_man.h"

#include "game/play/effects/create_object_pooling.h"

void GearEffectMan::play(eng::Vec2 position) {
  if (auto* p = Ob.Get()) p->_ChooseEffect(position);
}
