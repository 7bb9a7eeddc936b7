/*
 * Ties the life of a Box2D joint to its component. OnEnable registers with the physics world and
 * tries to create the joint; OnDisable and the destructor undo both. A set physics_ means
 * registered and a set joint_ means the joint exists, so the first can hold without the second
 * while a body is missing. TryCreate collects bodies, anchors and angles and leaves the joint type
 * to CreateJoint in the derived class.
 */
#include "engine/physics/joint2d.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

namespace {

// A world point in the frame of a body whose pose is its object's pose.
Vec2 ToBodyFrame(const GameObject& o, Vec2 world) { return (world - o.position()).Rotated(-o.rotation()); }

}  // namespace

Joint2D::~Joint2D() {
  // Null after OnDisable, so the cleanup does not run twice.
  if (!physics_) return;
  DestroyJoint();
  physics_->UnregisterJoint(this);
  physics_ = nullptr;
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody2D>(); }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  // A connected body that has gone reads as null, just like no body at all; connectedToBody_ tells
  // them apart, so passing null then still switches to a world anchor.
  if (body == connectedBody_.Get() && connectedToBody_ == (body != nullptr)) return;
  connectedBody_ = Ref<Rigidbody2D>(body);
  connectedToBody_ = body != nullptr;
  newConnection_ = true;
  // Tests wanted() rather than joint_, because the new body may allow a joint that could not be
  // made before.
  if (wanted()) Rebuild();
}

void Joint2D::SetAnchor(Vec2 anchor) {
  anchor_ = anchor;
  if (joint_) Rebuild();
}

void Joint2D::SetConnectedAnchor(Vec2 anchor) {
  connectedAnchor_ = anchor;
  if (joint_) Rebuild();
}

void Joint2D::SetEnableCollision(bool on) {
  if (enableCollision_ == on) return;
  enableCollision_ = on;
  if (joint_) Rebuild();
}

Vec2 Joint2D::GetReactionForce() const {
  if (!joint_) return {};
  // Box2D wants the inverse step length to turn impulse into force: a 0.02 s step gives 50.
  return FromB2(joint_->GetReactionForce(1.0f / physics_->lastStepLength()));
}

float Joint2D::GetReactionTorque() const {
  if (!joint_) return 0;
  return joint_->GetReactionTorque(1.0f / physics_->lastStepLength());
}

void Joint2D::OnEnable() {
  if (broken_) return;
  if (!physics_) {
    physics_ = &world().physics();
    physics_->RegisterJoint(this);
  }
  TryCreate();
}

void Joint2D::OnDisable() {
  if (!physics_) return;
  DestroyJoint();
  physics_->UnregisterJoint(this);
  physics_ = nullptr;
}

void Joint2D::OnDestroy() { OnDisable(); }

void Joint2D::TryCreate() {
  if (!wanted() || joint_) return;
  Rigidbody2D* own = attachedRigidbody();
  Rigidbody2D* other = connectedBody_.Get();
  if (!own || own->destroyed_) return;
  if (connectedToBody_ && (!other || other->destroyed_)) return;  // wait for a new connected body
  // Box2D does not allow a joint between a body and itself.
  if (other == own) return;
  own->EnsureBody();
  if (other) other->EnsureBody();

  Vec2 anchorWorld = gameObject().TransformPoint(anchor_);
  Vec2 connectedWorld;
  if (autoConfigure_) {
    connectedWorld = anchorWorld;
    // Stored as well, so connectedAnchor() reports the computed point; it replaces any value set
    // earlier.
    connectedAnchor_ = other ? other->gameObject().InverseTransformPoint(anchorWorld) : anchorWorld;
  } else {
    connectedWorld = other ? other->gameObject().TransformPoint(connectedAnchor_) : connectedAnchor_;
  }
  Bodies b;
  b.own = own->body_;
  b.connected = other ? other->body_ : physics_->groundBody();
  // Object poses, not body poses: code may have moved an object since the last sync.
  b.ownAnchor = ToBodyFrame(own->gameObject(), anchorWorld);
  b.connectedAnchor = other ? ToBodyFrame(other->gameObject(), connectedWorld) : connectedWorld;
  b.ownAngle = own->gameObject().rotation() * kDegToRad;
  b.connectedAngle = other ? other->gameObject().rotation() * kDegToRad : 0;
  b.newConnection = newConnection_;
  // Cleared only after the early returns above, so a new connection still counts as new when its
  // joint has to wait for a body.
  newConnection_ = false;
  joint_ = CreateJoint(b);
  if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

b2Joint* Joint2D::MakeJoint(const b2JointDef& def) { return physics_->b2().CreateJoint(&def); }

void Joint2D::DestroyJoint() {
  if (!joint_) return;
  physics_->b2().DestroyJoint(joint_);
  joint_ = nullptr;
}

void Joint2D::Rebuild() {
  // TryCreate does nothing while joint_ is set, so the old joint must go first.
  DestroyJoint();
  TryCreate();
}

void Joint2D::Break() {
  DestroyJoint();
  // Makes wanted() false, so no setter or OnEnable can make the joint again before the component
  // is destroyed.
  broken_ = true;
  // Ends the Refs to this joint now, ahead of the component's own destruction.
  jointLifetime_.Token()->alive = false;
  gameObject().DestroyComponent(this);
}

}  // namespace eng
