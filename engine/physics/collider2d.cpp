/*
 * Ties a collider to Box2D. Enabling it finds the owning Rigidbody2D or makes a static body, turns
 * the subclass's shapes into fixtures there and records the hierarchy they were built from.
 * CheckForChanges compares the scene with that record and redoes only what differs. Geometry
 * setters rebuild through Refresh, while friction, bounciness and density are edited on the
 * existing fixtures.
 */
#include "engine/physics/collider2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/contact_router.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_sink.h"

namespace eng {

Collider2D::~Collider2D() {
  // Goes through home_, which stays set after disabling, because queued events may still name a
  // collider that is no longer live.
  if (home_) home_->router().Forget(this);
  if (!live()) return;
  // Forget has already run, so an exit queued by this Detach would keep a pointer to a dead
  // collider.
  physics_->BeginSilent();
  Detach();
  physics_->UnregisterCollider(this);
  physics_->EndSilent();
  physics_ = nullptr;
}

// --- lifecycle ------------------------------------------------------------------

void Collider2D::OnEnable() {
  if (live()) return;
  physics_ = home_ = &world().physics();
  physics_->RegisterCollider(this);
  Attach();
}

void Collider2D::OnDisable() {
  if (!live()) return;
  PhysicsWorld* physics = physics_;
  Detach();  // ends its contacts: exits are queued
  physics->UnregisterCollider(this);
  physics_ = nullptr;
  // Flushed through the local copy: the collider already counts as not live when the queued exits
  // are delivered.
  physics->FlushEvents();
}

void Collider2D::OnDestroy() {
  // Only the world's teardown reaches here with the collider still placed
  // (otherwise OnDisable ran first): nothing is left to tell.
  if (!live()) return;
  PhysicsWorld* physics = physics_;
  physics->BeginSilent();
  Detach();
  physics->UnregisterCollider(this);
  physics_ = nullptr;
  physics->EndSilent();
}

Rigidbody2D* Collider2D::FindOwner() const {
  // Starts at the collider's own object, so the nearest body wins. One marked destroyed is passed
  // over and the search goes on upwards.
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && !rb->destroyed_) return rb;
  return nullptr;
}

const GameObject& Collider2D::BodyObject() const { return owner_ ? owner_->gameObject() : gameObject(); }

void Collider2D::Attach() {
  owner_ = FindOwner();
  if (owner_) {
    // The owner may not have its Box2D body yet, and body_ is copied right after.
    owner_->EnsureBody();
    body_ = owner_->body_;
    ownsBody_ = false;
    owner_->AddCollider(this);
  } else {
    // A collider without a body is a static obstacle of its own.
    const GameObject& o = gameObject();
    syncedPosition_ = o.position();
    syncedRotation_ = o.rotation();
    syncedChain_.Capture(o);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(syncedPosition_);
    def.angle = syncedRotation_ * kDegToRad;
    body_ = physics_->b2().CreateBody(&def);
    ownsBody_ = true;
  }
  CreateFixtures();
  CacheHierarchy();
  layer_ = gameObject().layer;
  // Comes after CreateFixtures, so that the mass takes in the new shapes.
  if (owner_) owner_->ApplyMassData();
}

void Collider2D::Detach() {
  if (!body_) return;
  // Must run while body_ is still set. On a shared body only this collider's fixtures go, and the
  // owner's mass is then worked out again.
  DestroyFixtures();
  if (ownsBody_) {
    physics_->ForgetBody(body_);
    physics_->b2().DestroyBody(body_);
  } else if (owner_) {
    owner_->RemoveCollider(this);
    owner_->ApplyMassData();
  }
  body_ = nullptr;
  owner_ = nullptr;
  ownsBody_ = false;
}

void Collider2D::Reattach() {
  Detach();
  Attach();
}

void Collider2D::CreateFixtures() {
  const GameObject& bodyObject = BodyObject();
  ShapeSink sink(gameObject(), bodyObject.position(), bodyObject.rotation());
  BuildShapes(sink);
  for (const auto& shape : sink.shapes()) {
    b2FixtureDef def;
    // Box2D clones the shape in CreateFixture, so a pointer into the local sink is enough.
    std::visit([&](const auto& s) { def.shape = &s; }, shape);
    // Triggers add no mass: a body's sensor area must not make it heavier.
    def.density = isTrigger_ ? 0 : density_;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    // ColliderOf reads this back to get from a fixture to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixtures_.push_back(body_->CreateFixture(&def));
  }
}

void Collider2D::DestroyFixtures() {
  for (b2Fixture* f : fixtures_) {
    physics_->ForgetFixture(f);
    body_->DestroyFixture(f);
  }
  fixtures_.clear();
}

void Collider2D::CacheHierarchy() {
  hierarchy_.clear();
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    hierarchy_.push_back({o, o->localPosition, o->localRotation, o->localScale});
}

bool Collider2D::HierarchyChanged() const {
  // Any scale up the chain changes the shape; a move between the collider's
  // object and its body's object changes where the shape sits on the body.
  const GameObject* bodyObject = &BodyObject();
  // True while the walk is still under the body's object. With a collider on C, under P, under
  // body B, moves of C and P count, but those of B and above do not, as they carry the shape
  // along. Without an owner it is false from the start.
  bool belowBody = bodyObject != &gameObject();
  size_t i = 0;
  for (const GameObject* o = &gameObject(); o; o = o->parent(), ++i) {
    if (i >= hierarchy_.size()) return true;
    const Link& l = hierarchy_[i];
    if (l.object != o || l.localScale != o->localScale) return true;
    if (o == bodyObject) belowBody = false;
    if (belowBody && (l.localPosition != o->localPosition || l.localRotation != o->localRotation)) return true;
  }
  // Fewer objects than recorded means the chain was cut shorter.
  return i != hierarchy_.size();
}

void Collider2D::CheckForChanges() {
  if (!live()) return;
  // Handled before the early return below, since a layer change leaves the transforms untouched.
  if (gameObject().layer != layer_) {
    layer_ = gameObject().layer;
    for (b2Fixture* f : fixtures_) f->Refilter();
  }
  // A collider of its own whose chain of transforms is unchanged has neither
  // moved nor been re-parented or re-scaled: the common case, checked first.
  if (ownsBody_ && syncedChain_.Matches(gameObject())) return;
  if (HierarchyChanged()) {
    // A new owner needs a different body; with the same one, replacing the fixtures is enough.
    if (FindOwner() != owner_) {
      Reattach();
    } else {
      DestroyFixtures();
      CreateFixtures();
      CacheHierarchy();
      if (owner_) owner_->ApplyMassData();
    }
  }
  // Also moves the static body after a rebuild in place, whose fixtures were laid out for the
  // object's current pose. After Reattach the chain has just been captured, so nothing is left to
  // do.
  if (ownsBody_ && !syncedChain_.Matches(gameObject())) {
    const GameObject& o = gameObject();
    Vec2 p = o.position();
    float r = o.rotation();
    syncedChain_.Capture(o);
    // Local changes can cancel out: a parent moved by +1 and its child by -1 leave the world pose,
    // and so the body, where it was.
    if (p != syncedPosition_ || r != syncedRotation_) {
      body_->SetTransform(ToB2(p), r * kDegToRad);
      syncedPosition_ = p;
      syncedRotation_ = r;
    }
  }
}

void Collider2D::Refresh() {
  // Before enabling, setters only store their value; Attach uses it later.
  if (!live()) return;
  Reattach();
  physics_->FlushEvents();
}

void Collider2D::ShapeChanged() { Refresh(); }

// --- material -------------------------------------------------------------------------

void Collider2D::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();  // sensor flag and mass both change: rebuild
}

void Collider2D::ApplyMaterial() {
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(friction_);
    f->SetRestitution(bounciness_);
  }
  if (!body_) return;
  // Existing contacts mixed the old values when they began.
  for (b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
    b2Contact* c = ce->contact;
    // The body's list also holds contacts of other colliders that share it.
    if (ColliderOf(c->GetFixtureA()) == this || ColliderOf(c->GetFixtureB()) == this) {
      c->ResetFriction();
      c->ResetRestitution();
    }
  }
}

void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  ApplyMaterial();
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  ApplyMaterial();
}

void Collider2D::SetDensity(float density) {
  density_ = density;
  // A trigger's fixtures keep density 0; the stored value is used once SetTrigger(false) rebuilds
  // them.
  if (isTrigger_ || fixtures_.empty()) return;
  for (b2Fixture* f : fixtures_) f->SetDensity(density);
  if (owner_) {
    // Box2D's SetDensity does not update the body's mass by itself. ApplyMassData follows, so the
    // owner's settings have the last word.
    body_->ResetMassData();
    owner_->ApplyMassData();
  }
}

void Collider2D::SetOffset(Vec2 offset) {
  if (offset_ == offset) return;
  offset_ = offset;
  ShapeChanged();
}

// --- queries ---------------------------------------------------------------------------

bool Collider2D::IsTouchingLayers(int layerMask) const {
  if (!body_) return false;
  for (const b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
    const b2Contact* c = ce->contact;
    if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    const b2Fixture* fa = c->GetFixtureA();
    const b2Fixture* fb = c->GetFixtureB();
    // Picks the far side of the contact, or null when it belongs to another collider on the same
    // body.
    const b2Fixture* other = ColliderOf(fa) == this ? fb : (ColliderOf(fb) == this ? fa : nullptr);
    if (!other) continue;
    const Collider2D* collider = ColliderOf(other);
    if (collider && LayerMask::Contains(layerMask, collider->gameObject().layer)) return true;
  }
  return false;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  // One piece containing the point is enough; without fixtures the answer is false.
  for (const b2Fixture* f : fixtures_)
    if (f->TestPoint(ToB2(worldPoint))) return true;
  return false;
}

}  // namespace eng
