/*
 * Flies a pooled rocket by setting its velocity and spin afresh each frame while it has a target,
 * and ends the flight by switching the object off. RocketMove steers and stops when play ends;
 * RocketScript handles the contact and the explosion. Because copies are used again, both OnEnable
 * methods have to put the state for a new flight in order.
 */
#include "game/play/hazards/rocket.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/play/effects/explosion_effect.h"
#include "game/play/hazards/turret_common.h"
#include "game/state/bad_logic.h"

namespace {
bool SetsOff(const eng::GameObject* other) {
  return other && (turret::OnPlayerLayer(*other) || turret::IsPlatform(*other));
}
}  // namespace

void RocketMove::OnEnable() {
  rb = gameObject().GetComponent<eng::Rigidbody2D>();
  if (auto* body = rb.Get()) body->SetGravityScale(0);
  if (!Target) Target = turret::FindHead(world());
}

void RocketMove::OnUpdate() {
  eng::GameObject* target = Target.Get();
  if (!target) return;
  if (!BadLogic::playing) {
    gameObject().SetActive(false);
    return;
  }
  float dt = world().time.deltaTime;
  eng::Vec2 up = gameObject().TransformDirection({0, 1}).Normalized();
  eng::Vec2 pos = gameObject().position();
  eng::Vec2 to = target->position() - pos;  // not normalised: farther turns faster
  if (auto* body = rb.Get()) {
    body->SetVelocity(up * (MoveSpeed * dt));
    // The cross product of the offset to the head and the nose direction picks the turning side.
    // With the nose at (0, 1) and the head 2 units to the right it is 2, so a 0.02 s frame gives a
    // spin of -140, clockwise.
    body->SetAngularVelocity(-(dt * RotateSpeed * (to.x * up.y - to.y * up.x)));
  }
}

void RocketScript::OnEnable() {
  // The leave event of its last contact normally clears this; a copy used
  // again must be armed whatever it last touched.
  HitPlayer = false;
}

void RocketScript::OnStart() {
  // An effect left hanging under the rocket would be switched off together with it.
  if (auto* fx = effect.Get()) fx->gameObject().SetParent(nullptr, true);
}

void RocketScript::OnCollisionEnter(const eng::Collision2D& collision) {
  // The exit event can clear HitPlayer once the rocket is off, so the active test is needed as
  // well.
  if (HitPlayer || !SetsOff(collision.gameObject) || !gameObject().activeSelf()) return;
  HitPlayer = true;
  turret::Explode(gameObject().position(), effect);
  gameObject().SetActive(false);  // back to the launcher's pool
}

void RocketScript::OnCollisionExit(const eng::Collision2D& collision) {
  if (HitPlayer && SetsOff(collision.gameObject)) HitPlayer = false;
}
