/*
 * A hard enough contact leads once to Explode, which plays the feel, switches the box off and
 * starts the effect at the box's place. The box goes even when it has no effect.
 */
#include "game/play/hazards/explosives/tnt_script.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision2d.h"
#include "game/play/effects/explosion_effect.h"
#include "game/play/hazards/explosives/explosion_feel.h"

namespace {
constexpr eng::Vec2 kWallEffectRaise{0, 5};

void Detach(EffectTNT* fx) {
  if (fx) fx->gameObject().SetParent(nullptr, true);
}
}  // namespace

void TNTScript::OnStart() {
  if (!isCustom) Detach(effect.Get());
}

void TNTScript::OnCollisionEnter(const eng::Collision2D& collision) {
  // At the default breakForce a speed of exactly 6 leaves the box whole.
  if (_isExplosion || !(collision.relativeVelocity.Length() > breakForce)) return;
  Explode();
  _isExplosion = true;
}

void TNTScript::Explode() {
  EffectTNT* fx = effect.Get();
  // Must come before the box is switched off, or the effect would stay inactive under it.
  if (isCustom) Detach(fx);
  PlayExplosionFeel();
  eng::Vec2 at = gameObject().position() + (TNTWall ? kWallEffectRaise : eng::Vec2{});
  gameObject().SetActive(false);
  if (!fx) return;
  fx->gameObject().SetPosition(at);
  fx->gameObject().SetActive(true);
  fx->Play();
}
