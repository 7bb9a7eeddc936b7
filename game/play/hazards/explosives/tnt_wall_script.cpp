/*
 * A contact above breakForce plays the feel, moves the effect to the wall and starts it, then
 * switches the wall off. The effect leaves the wall at start, so it stays active when the wall
 * goes.
 */
#include "game/play/hazards/explosives/tnt_wall_script.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision2d.h"
#include "game/play/hazards/explosives/explosion_feel.h"
#include "game/play/hazards/explosives/tnt_wall.h"

void TNTWallScript::OnStart() {
  if (auto* fx = effect.Get()) fx->gameObject().SetParent(nullptr, true);
}

void TNTWallScript::OnCollisionEnter(const eng::Collision2D& collision) {
  if (!(collision.relativeVelocity.Length() > breakForce)) return;
  PlayExplosionFeel();
  if (auto* fx = effect.Get()) {
    fx->gameObject().SetActive(true);
    fx->gameObject().SetPosition(gameObject().position());
    fx->Play();
  }
  gameObject().SetActive(false);
}
