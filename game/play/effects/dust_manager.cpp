/*
 * Forwards each effect to its own pool and ignores the returned copy, so an unset pool or one
 * without an idle copy simply shows nothing.
 */
#include "game/play/effects/dust_manager.h"

#include "game/play/effects/create_object_pooling.h"

void DustManager::play(eng::Vec2 position) {
  if (auto* p = obs.Get()) p->_ChooseEffect(position);
}

void DustManager::playBlood(eng::Vec2 position) {
  if (auto* p = Bloods.Get()) p->_ChooseEffect(position);
}

void DustManager::playcoinEffect(eng::Vec2 position) {
  if (auto* p = coins.Get()) p->_ChooseEffect(position);
}
