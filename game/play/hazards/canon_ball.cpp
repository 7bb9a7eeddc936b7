/*
 * CanonMove keeps the ball flying and CanonScript ends the flight; the two share nothing but the
 * game object. The ball is switched off rather than destroyed, so the same copy can fly again.
 */
#include "game/play/hazards/canon_ball.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody2d.h"
#include "game/play/effects/explosion_effect.h"
#include "game/play/hazards/turret_common.h"

void CanonMove::OnCreate() { rb_ = gameObject().GetComponent<eng::Rigidbody2D>(); }

void CanonMove::OnFixedUpdate() {
  // Moved by velocity rather than by teleporting, so the ball's contacts are
  // real ones that the body parts feel.
  eng::Vec2 axis = gameObject().TransformDirection(isReverse ? eng::Vec2{0, 1} : eng::Vec2{1, 0}).Normalized();
  if (auto* rb = rb_.Get()) {
    rb->SetVelocity(axis * BulletSpeed);
    rb->SetAngularVelocity(0);
  }
}

// The effect is taken off the ball, since a child would be switched off together with it on
// impact.
void CanonScript::OnStart() {
  if (auto* fx = effect.Get()) fx->gameObject().SetParent(nullptr, true);
}

void CanonScript::OnCollisionEnter(const eng::Collision2D& collision) {
  eng::GameObject* other = collision.gameObject;
  // Several contacts can arrive together. The first one switches the ball off, so the rest stop
  // here and there is one explosion.
  if (!other || !gameObject().activeSelf()) return;
  bool hits = turret::OnPlayerLayer(*other) || other->layer == eng::LayerMask::NameToLayer("VEHICLES") ||
              turret::IsPlatform(*other);
  if (!hits) return;
  eng::Vec2 at = gameObject().position();
  turret::Explode(at, effect);
  gameObject().SetActive(false);  // back to the cannon's pool
}

void CanonMove::OnUpdate() { _lastPos = gameObject().position(); }
