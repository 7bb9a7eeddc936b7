#include "game/play/ragdoll/movement_script.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/play/ragdoll/player_movement.h"

void MovementScript::OnCreate() {
  Instance = this;
  rigi2d = gameObject().GetComponent<eng::Rigidbody2D>();
  rigi2dAll.clear();
  rigi2dAll.push_back(rigi2d);
  if (auto* pm = gameObject().GetComponent<PlayerMovement>())
    for (auto& part : pm->rg2dchils) rigi2dAll.push_back(part);
  SetEnabled(false);  // fan flight starts off
}

void MovementScript::SetGravity(float g) {
  for (auto& b : rigi2dAll)
    if (auto* r = b.Get()) r->SetGravityScale(g);
  if (rigi2dAll.size() > 1)
    if (auto* second = rigi2dAll[1].Get()) second->SetGravityScale(2 * g);
  if (auto* root = rigi2d.Get()) root->SetGravityScale(root->gravityScale() * 2);
}

void MovementScript::TurnOffScript() {
  // Every body back to plain gravity: the gravity rule with 1 would leave the
  // root and the second body on double.
  for (auto& b : rigi2dAll)
    if (auto* r = b.Get()) r->SetGravityScale(1);
  SetEnabled(false);
}

float MovementScript::WrappedDifference(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

void MovementScript::OnFixedUpdate() {
  if (isAdded) return;
  eng::Rigidbody2D* root = rigi2d.Get();
  if (!root) return;
  if (h != 0 && v != 0) {
    angleTemp = std::atan2(v, h);
    distance = angleTemp * 57.29578f - 90;
    // Only gradual changes of direction turn the body, measured the short way
    // round, so a stick swept through straight left keeps turning it.
    if (std::fabs(WrappedDifference(distance - distanceLate)) < smooth) {
      root->MoveRotation(distance);
      distanceLate = distance;
    }
  }
  root->SetVelocity(root->velocity() + eng::Vec2{h * moveSpeed, v * moveSpeed});
  if (!delayBlock) SetGravity(0.1f);
  if (blocked) {
    blocked = false;
    if (!delayBlock) StartSequence(PlatformPause());
  }
}

eng::Sequence MovementScript::PlatformPause() {
  delayBlock = true;
  SetGravity(0);
  co_await eng::WaitSeconds(0.3f);
  SetGravity(0.1f);
  delayBlock = false;
}

void MovementScript::add_force(float x, float y) {
  if (!delayBlock) StartSequence(PlatformPause());
  eng::Vec2 d{x, y};
  float len = d.Length();
  d = len > 1e-5f ? d / len : eng::Vec2{};
  if (auto* root = rigi2d.Get()) {
    root->SetVelocity({});
    root->AddForce(d * (2 * power));
  }
  if (!isAdded) StartSequence(PushLock());
}

eng::Sequence MovementScript::PushLock() {
  isAdded = true;
  co_await eng::WaitSeconds(timeLockControl);
  SetGravity(0.1f);
  isAdded = false;
}

void MovementScript::OnCollisionEnter(const eng::Collision2D& collision) {
  // Contact hooks run even while the component is off; acting then would
  // put every ragdoll that never used the fan on the doubled gravity of the
  // gravity rule, so only a landing in fan flight counts.
  if (!enabled() || blocked) return;
  if (collision.gameObject && collision.gameObject->tag == "PLATFORM") {
    SetGravity(1);
    blocked = true;
  }
}
