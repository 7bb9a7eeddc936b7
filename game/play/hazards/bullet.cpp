/*
 * Drives a pooled bullet through its whole cycle. OnFixedUpdate sets the velocity from the current
 * rotation, the first valid contact leads to Stick, and FadeThenReturn hides the bullet and undoes
 * what Stick changed. A change to Stick therefore needs its counterpart in FadeThenReturn, or the
 * next shot starts with leftovers.
 */
#include "game/play/hazards/bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/shape_renderer.h"
#include "game/play/hazards/turret_common.h"

namespace {
void ShowChild(eng::GameObject& o, int index, bool on) {
  if (auto* c = o.GetChild(index)) c->SetActive(on);
}
// The look is expected on child 0 and the hit marker on child 1, so the order of the children
// matters.
eng::ShapeRenderer* Look(eng::GameObject& o) {
  auto* c = o.GetChild(0);
  return c ? c->GetComponent<eng::ShapeRenderer>() : nullptr;
}
}  // namespace

void Bullet::OnCreate() {
  SetEnabled(true);
  rg2d = gameObject().GetComponent<eng::Rigidbody2D>();
}

void Bullet::OnEnable() { ShowChild(gameObject(), 1, false); }

void Bullet::OnFixedUpdate() {
  // Read again in each step, so a rotation given after the hand-out still steers the bullet.
  eng::Vec2 axis = gameObject().TransformDirection({1, 0}).Normalized();
  if (auto* rb = rg2d.Get()) {
    rb->SetVelocity(axis * BulletSpeed);
    rb->SetAngularVelocity(0);
  }
}

void Bullet::OnCollisionEnter(const eng::Collision2D& collision) {
  eng::GameObject* other = collision.gameObject;
  if (isHitPlayer || !other) return;
  if (turret::OnPlayerLayer(*other)) Stick(other, true);
  else if (turret::IsPlatform(*other)) Stick(nullptr, false);
}

void Bullet::Stick(eng::GameObject* attachTo, bool marker) {
  if (marker) ShowChild(gameObject(), 1, true);
  turret::RemovePhysics(gameObject());
  SetEnabled(false);
  gameObject().SetParent(attachTo, true);
  // Set for platforms too: it means stuck, and makes OnCollisionEnter ignore further contacts
  // during the fade.
  isHitPlayer = true;
  StartSequence(FadeThenReturn());
}

eng::Sequence Bullet::FadeThenReturn() {
  co_await turret::FadeOut(Look(gameObject()));
  eng::GameObject& self = gameObject();
  // There is no wait from here on, so the steps below complete in one go while the bullet is
  // hidden.
  self.SetActive(false);
  ShowChild(self, 1, false);
  // Made ready for the gun's next hand-out: off the body part (which a reset
  // destroys), with its body, behaviour and look back.
  self.SetParent(nullptr, true);
  if (auto* look = Look(self)) look->color.a = 1;
  isHitPlayer = false;
  turret::RestorePhysics(self);
  SetEnabled(true);
}

void Bullet::OnUpdate() { _lastPos = gameObject().position(); }
