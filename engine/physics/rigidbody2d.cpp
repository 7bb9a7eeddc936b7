/*
 * Ties a component to a Box2D body. OnEnable creates the body from the object's pose and the
 * stored settings; disabling only switches it off, and OnDestroy removes it. Setters act on the
 * body when there is one, while type, gravity scale and set mass or inertia are also kept in
 * fields to be applied again. Colliders hang on the body through colliders_ and look for a new
 * owner when it goes. Steps that can end contacts are followed by FlushEvents, except in teardown,
 * which runs between BeginSilent and EndSilent.
 */
#include "engine/physics/rigidbody2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_router.h"
#include "engine/physics/physics_world.h"

namespace eng {

namespace {

b2BodyType ToB2Type(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

bool IsCollidingFixture(const b2Fixture* f) { return !f->IsSensor(); }

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (physics_) physics_->router().Forget(this);
  if (!body_) return;
  // Normally gone in OnDestroy; this covers a body made for a component whose
  // object never became active.
  physics_->BeginSilent();
  DestroyBody(false);
  physics_->EndSilent();
}

// --- lifecycle ------------------------------------------------------------------

void Rigidbody2D::OnEnable() {
  // Set before EnsureBody, which reads it through ShouldBeEnabled and so creates the body already
  // enabled. UpdateEnabled then matters for a body that was switched off earlier.
  hooksEnabled_ = true;
  EnsureBody();
  UpdateEnabled();
  ClaimColliders();
}

void Rigidbody2D::OnDisable() {
  hooksEnabled_ = false;
  UpdateEnabled();
  if (physics_) physics_->FlushEvents();
}

void Rigidbody2D::OnDestroy() {
  bool teardown = IsTeardown();
  destroyed_ = true;
  if (!body_) return;
  PhysicsWorld* physics = physics_;
  if (teardown) {
    physics->BeginSilent();
    DestroyBody(false);
    physics->EndSilent();
    return;
  }
  DestroyBody(true);
  physics->FlushEvents();
}

bool Rigidbody2D::IsTeardown() const {
  // Only the world's own teardown destroys a component whose OnDisable has
  // not run; there are no events to deliver and no owner to move to then.
  return hooksEnabled_;
}

void Rigidbody2D::EnsureBody() {
  if (body_) return;
  physics_ = &world().physics();
  const GameObject& o = gameObject();
  Vec2 p = o.position();
  float r = o.rotation();
  b2BodyDef def;
  def.type = ToB2Type(type_);
  def.position = ToB2(p);
  def.angle = r * kDegToRad;
  def.gravityScale = gravityScale_;
  def.enabled = ShouldBeEnabled();
  // Pending velocities are handed over here; once the body exists, the setters write to it
  // directly. The angular one is in degrees: 90 becomes about 1.57 rad/s.
  if (type_ != RigidbodyType2D::Static) {
    def.linearVelocity = ToB2(pendingVelocity_);
    def.angularVelocity = pendingAngularVelocity_ * kDegToRad;
  }
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics_->b2().CreateBody(&def);
  MarkSynced(p, r);
  wasAwake_ = true;
  physics_->RegisterBody(this);
  ApplyMassData();
}

void Rigidbody2D::DestroyBody(bool reattachColliders) {
  if (!body_) return;
  // A copy, because Detach may take entries out of colliders_ during the loop, and the list is
  // needed again after colliders_ is cleared.
  std::vector<Collider2D*> attached = colliders_;
  for (Collider2D* c : attached) c->Detach();
  // Comes before b2World::DestroyBody, while the pointer still refers to a live body.
  physics_->ForgetBody(body_);
  physics_->b2().DestroyBody(body_);  // joints on it go too (destruction listener)
  body_ = nullptr;
  physics_->UnregisterBody(this);
  colliders_.clear();
  // A collider outlives its body: it joins the next body up, or stands alone.
  if (reattachColliders)
    for (Collider2D* c : attached)
      if (c->live()) c->Attach();
}

bool Rigidbody2D::ShouldBeEnabled() const { return simulated_ && hooksEnabled_ && !destroyed_; }

bool Rigidbody2D::IsSimulating() const { return body_ && body_->IsEnabled(); }

void Rigidbody2D::UpdateEnabled() {
  if (!body_) return;
  bool want = ShouldBeEnabled();
  // SetEnabled would ignore a repeated value, but the teleport and ForgetBody below would still
  // run.
  if (body_->IsEnabled() == want) return;
  if (want) {
    // Done before SetEnabled, which puts the fixtures into the broad phase at the body's current
    // pose.
    TeleportToObject();  // the object may have moved while switched off
    body_->SetEnabled(true);
  } else {
    physics_->ForgetBody(body_);
    body_->SetEnabled(false);  // ends its contacts now: exits are queued
  }
}

// Tests in two stages. If the chain of local transforms is unchanged, nothing is computed;
// otherwise the world pose is worked out and compared with the last synced one. An object at world
// (2, 0) that is put under an unrotated, unscaled parent at (1, 0) with local position (1, 0) has
// a new chain but the same pose, so the chain is stored and the body is left alone. Needs an
// existing body.
void Rigidbody2D::TeleportToObject() {
  const GameObject& o = gameObject();
  if (syncedChain_.Matches(o)) return;
  Vec2 p = o.position();
  float r = o.rotation();
  bool moved = p != syncedPosition_ || r != syncedRotation_;  // not if re-parented in place
  MarkSynced(p, r);
  if (!moved) return;
  body_->SetTransform(ToB2(p), r * kDegToRad);
  // SetTransform does not wake a sleeping body, which would then hang in the air at its new place.
  if (type_ != RigidbodyType2D::Static) body_->SetAwake(true);
}

void Rigidbody2D::MarkSynced(Vec2 position, float rotation) {
  syncedChain_.Capture(gameObject());
  syncedPosition_ = position;
  syncedRotation_ = rotation;
}

// Takes over live colliders here and below that FindOwner now assigns to this body but that have
// another owner or none. Those already owned are skipped, so enabling again does not rebuild them.
void Rigidbody2D::ClaimColliders() {
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>())
    if (c->live() && c->owner_ != this && c->FindOwner() == this) c->Reattach();
}

// Adding a collider twice keeps one entry, so attachedColliderCount counts colliders, not calls.
void Rigidbody2D::AddCollider(Collider2D* collider) {
  if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) colliders_.push_back(collider);
}

void Rigidbody2D::RemoveCollider(Collider2D* collider) { std::erase(colliders_, collider); }

// --- type and mass -----------------------------------------------------------------

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type_ == type) return;
  type_ = type;
  if (!body_) return;
  // Runs before SetType, while the contacts that the switch destroys still exist.
  physics_->ForgetBody(body_);
  body_->SetType(ToB2Type(type));  // resets mass, clears forces, rebuilds contacts
  ApplyMassData();
  physics_->FlushEvents();
}

void Rigidbody2D::SetSimulated(bool on) {
  if (simulated_ == on) return;
  simulated_ = on;
  UpdateEnabled();
  if (physics_) physics_->FlushEvents();
}

Rigidbody2D::ShapeMass Rigidbody2D::ComputeShapeMass() const {
  ShapeMass s;
  if (!body_) return s;
  b2Vec2 center(0, 0);
  float inertiaAboutOrigin = 0;
  for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    if (!IsCollidingFixture(f) || f->GetDensity() <= 0) continue;
    b2MassData md;
    f->GetMassData(&md);
    s.mass += md.mass;
    center += md.mass * md.center;
    inertiaAboutOrigin += md.I;
  }
  if (s.mass > 0) {
    center *= 1.0f / s.mass;
    s.center = FromB2(center);
    s.inertiaAboutCenter = std::max(0.0f, inertiaAboutOrigin - s.mass * b2Dot(center, center));
  }
  return s;
}

void Rigidbody2D::ApplyMassData() {
  // Box2D resets mass on every type and fixture change and ignores mass data
  // on non-dynamic bodies, so the values set directly are re-applied here.
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  if (!massOverride_ && !inertiaOverride_) return;
  ShapeMass s = ComputeShapeMass();
  // With only the inertia set and no shape mass, 1 kg is used, since a dynamic body needs a
  // positive mass.
  float m = massOverride_ ? *massOverride_ : (s.mass > 0 ? s.mass : 1.0f);
  b2Vec2 c = s.mass > 0 ? ToB2(s.center) : b2Vec2(0, 0);
  // Inertia grows in proportion to a set mass: shapes of 2 kg with 3 kg·m² give 6 when the mass is
  // set to 4.
  float icm = inertiaOverride_ ? *inertiaOverride_ : (s.mass > 0 ? s.inertiaAboutCenter * (m / s.mass) : 0.0f);
  b2MassData md;
  md.mass = m;
  md.center = c;
  md.I = 0;  // no rotation
  if (icm > 0) {
    // Box2D takes I about the origin and subtracts m·|c|² again, asserting a
    // positive result; nudge I up if rounding would leave none.
    md.I = icm + m * b2Dot(c, c);
    while (md.I - m * b2Dot(c, c) <= 0.0f) md.I = std::nextafter(md.I, std::numeric_limits<float>::infinity());
  }
  body_->SetMassData(&md);
}

float Rigidbody2D::mass() const {
  if (body_ && type_ == RigidbodyType2D::Dynamic) return body_->GetMass();
  if (massOverride_) return *massOverride_;
  return ComputeShapeMass().mass;
}

void Rigidbody2D::SetMass(float kilograms) {
  // Written as a negated test so that NaN is rejected too: NaN > 0 is false.
  if (!(kilograms > 0) || !std::isfinite(kilograms)) return;
  massOverride_ = kilograms;
  ApplyMassData();
}

float Rigidbody2D::inertia() const {
  if (body_ && type_ == RigidbodyType2D::Dynamic) {
    b2Vec2 c = body_->GetLocalCenter();
    // Box2D reports inertia about the body's origin, so m·|c|² is taken off; max keeps rounding
    // from giving a negative result.
    return std::max(0.0f, body_->GetInertia() - body_->GetMass() * b2Dot(c, c));
  }
  if (inertiaOverride_) return *inertiaOverride_;
  ShapeMass s = ComputeShapeMass();
  return massOverride_ && s.mass > 0 ? s.inertiaAboutCenter * (*massOverride_ / s.mass) : s.inertiaAboutCenter;
}

void Rigidbody2D::SetInertia(float inertia) {
  if (!(inertia >= 0) || !std::isfinite(inertia)) return;
  inertiaOverride_ = inertia;
  ApplyMassData();
}

Vec2 Rigidbody2D::centerOfMass() const {
  if (body_ && type_ == RigidbodyType2D::Dynamic) return FromB2(body_->GetLocalCenter());
  return ComputeShapeMass().center;
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  if (!body_) return gameObject().position();
  return FromB2(body_->GetWorldPoint(ToB2(centerOfMass())));
}

// --- motion -------------------------------------------------------------------------

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : pendingVelocity_; }

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (body_)
    body_->SetLinearVelocity(ToB2(v));
  else
    pendingVelocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (body_)
    body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
  else
    pendingAngularVelocity_ = degreesPerSecond;
}

Vec2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : gameObject().position(); }

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : gameObject().rotation(); }

// Without a body the force is dropped, not kept as a velocity is. Passing true wakes a sleeping
// body, which would otherwise ignore the force.
void Rigidbody2D::AddForce(Vec2 force) {
  if (body_) body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
  if (body_) body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque) {
  if (body_) body_->ApplyTorque(torque, true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (body_) body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

// Only stores the target; a second call before it is used replaces the first.
void Rigidbody2D::MovePosition(Vec2 position) { moveTarget_ = position; }

void Rigidbody2D::MoveRotation(float degrees) { rotateTarget_ = degrees; }

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

// Box2D zeroes the velocities, force and torque of a body put to sleep, so waking it does not
// resume its motion.
void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
  if (!body_) return false;
  for (const b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
    const b2Contact* c = ce->contact;
    // The list also holds pairs whose bounding boxes overlap without the shapes meeting, hence
    // IsTouching.
    if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    // This body can be on either side of a contact.
    const b2Fixture* other = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
    const Collider2D* collider = ColliderOf(other);
    if (collider && LayerMask::Contains(layerMask, collider->gameObject().layer)) return true;
  }
  return false;
}

}  // namespace eng
