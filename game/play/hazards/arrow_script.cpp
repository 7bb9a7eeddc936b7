/*
 * Aims once in OnStart, then OnFixedUpdate keeps the velocity along that line until a contact
 * calls Stick. Stick ends the flight for good: the physics goes, the behaviour is disabled and a
 * sequence fades the arrow and switches it off.
 */
#include "game/play/hazards/arrow_script.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/shape_renderer.h"
#include "game/play/hazards/turret_common.h"

namespace {
eng::Sequence FadeThenOff(eng::Ref<eng::ShapeRenderer> look, eng::GameObject& arrow) {
  co_await turret::FadeOut(look);
  arrow.SetActive(false);  // the try's reset destroys it later
}
}  // namespace

void ArrowScript::OnStart() {
  rg2d = gameObject().GetComponent<eng::Rigidbody2D>();
  if (isProps) {
    auto& rnd = world().random.gameplay;
    intRange = rnd.RangeInt(MinAngle, MaxAngle);
    moveSpeed = float(rnd.RangeInt(MinSpeed, MaxSpeed));
    // Turned before the direction is worked out below, so a target that hangs under the arrow has
    // already turned with it.
    gameObject().SetRotation(float(intRange));
  }
  direction = {};
  if (auto* t = target.Get()) {
    eng::Vec2 d = t->position() - gameObject().position();
    // A target at the arrow's own position gives no direction; the arrow then gets zero velocity.
    if (d.Length() >= 1e-5f) direction = d.Normalized();
  }
}

void ArrowScript::OnFixedUpdate() {
  // Rewritten every step: the arrow flies straight, whatever it brushes.
  if (auto* rb = rg2d.Get()) {
    // With moveSpeed 800 and a step of 0.02 s this is 16 units per second.
    rb->SetVelocity(direction * (moveSpeed * world().time.fixedDeltaTime));
    rb->SetAngularVelocity(0);
  }
}

void ArrowScript::OnCollisionEnter(const eng::Collision2D& collision) {
  if (stuck || !collision.gameObject) return;  // contact hooks run while disabled too
  if (turret::OnPlayerLayer(*collision.gameObject)) Stick(collision.gameObject);
  else if (turret::IsPlatform(*collision.gameObject)) Stick(nullptr);
}

void ArrowScript::Stick(eng::GameObject* attachTo) {
  stuck = true;
  turret::RemovePhysics(gameObject());
  SetEnabled(false);
  gameObject().SetParent(attachTo, true);
  StartSequence(FadeThenOff(gameObject().GetComponent<eng::ShapeRenderer>(), gameObject()));
}
