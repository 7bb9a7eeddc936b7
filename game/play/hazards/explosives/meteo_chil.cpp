/*
 * Takes the explosion off the meteor before destroying it, because a child would be destroyed
 * along with its parent.
 */
#include "game/play/hazards/explosives/meteo_chil.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/play/effects/explosion_effect.h"

void MeteoChil::OnCollisionEnter(const eng::Collision2D&) {
  if (hit_) return;
  hit_ = true;
  if (auto* fx = tnt.Get()) {
    eng::GameObject& o = fx->gameObject();
    o.SetParent(nullptr, true);
    o.SetActive(true);
    o.SetRotation(0);
    fx->Play();
  }
  world().Destroy(&gameObject());
}
