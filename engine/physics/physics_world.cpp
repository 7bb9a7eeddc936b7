/*
 * Wraps a b2World and drives it for the components, which register here as plain pointers that
 * this class does not own. Step runs PreStep, the Box2D step and PostStep with inStep_ set;
 * contacts met on the way go through Callbacks to the router, and are dispatched once the flag is
 * clear. Poses travel from objects to bodies in SyncTransforms and back in WritePoses, and
 * MarkSynced keeps the two directions from answering each other. The queries read the bodies as
 * they stand and do not sync first.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_router.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/kinematic_contacts.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

namespace {

// Every live world, so a change of the process-wide layer matrix reaches all.
std::vector<PhysicsWorld*>& AllWorlds() {
  static std::vector<PhysicsWorld*> worlds;
  return worlds;
}


// Box2D ray lengths must stay finite and modest for float precision.
constexpr float kMaxRayLength = 1e5f;

// Counts the ancestors: 0 for a root object, 2 for a grandchild.
int Depth(const GameObject& o) {
  int d = 0;
  for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

}  // namespace

// One object fills three Box2D roles: contact events go to the router, filtering asks the layer
// matrix, and destruction notices clear the pointers that components hold.
class PhysicsWorld::Callbacks : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  explicit Callbacks(PhysicsWorld& physics) : physics_(physics) {}

  void BeginContact(b2Contact* contact) override { physics_.router_->OnBegin(contact); }
  void EndContact(b2Contact* contact) override { physics_.router_->OnEnd(contact); }

  // Replaces Box2D's default filter without calling it, so the category, mask and group values of
  // fixtures have no effect here. A fixture without a collider collides with everything.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return Physics2D::LayersCollide(ca->gameObject().layer, cb->gameObject().layer);
  }

  // Joints and fixtures destroyed along with a body: drop our pointers to them.
  void SayGoodbye(b2Joint* joint) override {
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->OnBox2DJointGone();
  }
  // Box2D calls this before it frees the fixture, so the made-up contacts can still be ended with
  // a valid pointer. Destroying a single fixture explicitly does not come through here;
  // ForgetFixture has to be called for it separately.
  void SayGoodbye(b2Fixture* fixture) override {
    physics_.ForgetFixture(fixture);
    if (Collider2D* c = ColliderOf(fixture)) std::erase(c->fixtures_, fixture);
  }

 private:
  PhysicsWorld& physics_;
};

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
  b2world_ = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  callbacks_ = std::make_unique<Callbacks>(*this);
  router_ = std::make_unique<ContactRouter>(*this);
  kinematic_ = std::make_unique<KinematicContacts>(*this);
  // b2World keeps these as raw pointers and does not own them, so callbacks_ has to live as long
  // as the world uses it.
  b2world_->SetContactListener(callbacks_.get());
  b2world_->SetContactFilter(callbacks_.get());
  b2world_->SetDestructionListener(callbacks_.get());
  // A default definition gives a static body at the origin.
  b2BodyDef groundDef;  // the fixed point of joints without a connected body
  ground_ = b2world_->CreateBody(&groundDef);
  lastStepLength_ = world.time.fixedDeltaTime > 0 ? world.time.fixedDeltaTime : 0.02f;
  AllWorlds().push_back(this);
}

PhysicsWorld::~PhysicsWorld() {
  // Leaves the list first, so that a layer change can no longer reach this world.
  std::erase(AllWorlds(), this);
  // Members are destroyed in reverse order of declaration, which would free the callbacks and the
  // router before the b2World that points to them. The explicit reset makes the b2World go first.
  b2world_.reset();  // frees every body without calling back
}

Vec2 PhysicsWorld::gravity() const { return FromB2(b2world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) { b2world_->SetGravity(ToB2(gravity)); }

int PhysicsWorld::touchingPairCount() const { return router_->touchingPairCount(); }

// --- registration ---------------------------------------------------------------

void PhysicsWorld::RegisterBody(Rigidbody2D* body) { bodies_.push_back(body); }
void PhysicsWorld::UnregisterBody(Rigidbody2D* body) { std::erase(bodies_, body); }
void PhysicsWorld::RegisterCollider(Collider2D* collider) { colliders_.push_back(collider); }
void PhysicsWorld::UnregisterCollider(Collider2D* collider) { std::erase(colliders_, collider); }
void PhysicsWorld::RegisterJoint(Joint2D* joint) { joints_.push_back(joint); }
void PhysicsWorld::UnregisterJoint(Joint2D* joint) { std::erase(joints_, joint); }

void PhysicsWorld::FlushEvents() {
  // The dispatching test prevents nesting: a handler that raises another event leaves it in the
  // queue instead of starting a second Dispatch inside the first.
  if (inStep_ || silent() || router_->dispatching() || !router_->hasQueued()) return;
  router_->Dispatch();
}

void PhysicsWorld::ForgetFixture(b2Fixture* fixture) { kinematic_->ForgetFixture(fixture); }

void PhysicsWorld::ForgetBody(b2Body* body) { kinematic_->ForgetBody(body); }

// --- stepping ---------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  // Written this way to reject NaN as well as zero and negative lengths; PreStep and BreakJoints
  // divide by dt.
  if (!(dt > 0)) return;
  // While this is set, FlushEvents returns at once, so events raised by the sync in PreStep wait
  // for the Dispatch at the end of the step.
  inStep_ = true;
  ++stepCount_;
  router_->currentStep = stepCount_;
  lastStepLength_ = dt;
  router_->RestoreDeferred();
  PreStep(dt);
  router_->MarkStepStart();
  b2world_->Step(dt, velocityIterations, positionIterations);
  router_->DeferUnsolvedImpacts();
  PostStep(dt);
  inStep_ = false;
  router_->Dispatch();
}

// Colliders go first because their check may create a body, which the second loop then moves to
// its object as well. Bodies that have no Box2D body yet are skipped.
void PhysicsWorld::SyncTransforms() {
  // Index loops: a collider moving to another body may create that body.
  for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->CheckForChanges();
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (bodies_[i]->body_) bodies_[i]->TeleportToObject();
  FlushEvents();
}

void PhysicsWorld::PreStep(float dt) {
  SyncTransforms();
  // After the sync, so joints are made between bodies that already stand where their objects are.
  // A joint that could not be created is tried again at each step.
  for (size_t i = 0; i < joints_.size(); ++i) {
    Joint2D* j = joints_[i];
    if (!j->joint_)
      j->TryCreate();
    else
      j->BeforeStep();
  }
  // Moves by velocity, so a moving kinematic body pushes what it meets.
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->moveTarget_ && !rb->rotateTarget_) continue;
    b2Body* b = rb->body_;
    // Box2D does not move a static body by velocity, so it is placed directly. If just one of
    // position and rotation has a target, the other keeps its current value.
    if (rb->type_ == RigidbodyType2D::Static) {
      Vec2 p = rb->moveTarget_.value_or(FromB2(b->GetPosition()));
      float r = rb->rotateTarget_.value_or(b->GetAngle() * kRadToDeg);
      b->SetTransform(ToB2(p), r * kDegToRad);
      rb->gameObject().SetWorldPoseFromPhysics(p, r);
      rb->MarkSynced(p, r);
    } else {
      if (rb->moveTarget_) {
        rb->velocityBeforeMove_ = FromB2(b->GetLinearVelocity());
        // The velocity that covers the distance in exactly one step: from x = 1 to 1.5 with dt =
        // 0.02 it is 0.5 / 0.02 = 25, barring collisions and Box2D's speed limits. The old
        // velocity is kept for PostStep to put back.
        b->SetLinearVelocity(ToB2((*rb->moveTarget_ - FromB2(b->GetPosition())) / dt));
        rb->movedLinear_ = true;
      }
      if (rb->rotateTarget_) {
        rb->angularVelocityBeforeMove_ = b->GetAngularVelocity();
        b->SetAngularVelocity((*rb->rotateTarget_ * kDegToRad - b->GetAngle()) / dt);
        rb->movedAngular_ = true;
      }
      // Box2D does not advance a sleeping body, and setting a zero velocity would not wake it.
      b->SetAwake(true);
    }
    // A target lasts for one step; to keep moving, a body needs a new one before the next.
    rb->moveTarget_.reset();
    rb->rotateTarget_.reset();
  }
}

void PhysicsWorld::PostStep(float dt) {
  for (Rigidbody2D* rb : bodies_) {
    // Ends the borrowed velocity of a move, so the body does not coast on at it. Whatever the
    // solver did to that velocity during the step is dropped too.
    if (rb->movedLinear_) rb->body_->SetLinearVelocity(ToB2(rb->velocityBeforeMove_));
    if (rb->movedAngular_) rb->body_->SetAngularVelocity(rb->angularVelocityBeforeMove_);
    rb->movedLinear_ = rb->movedAngular_ = false;
  }
  // The order counts: the overlap update compares shapes at their poses after the step, and its
  // begins and ends reach the router before the stay events are queued.
  WritePoses();
  BreakJoints(dt);
  kinematic_->Update();
  router_->QueueStays(stepCount_);
}

void PhysicsWorld::WritePoses() {
  // Parents first: writing a parent's pose moves the objects of its children.
  depthScratch_.resize(bodies_.size());
  // Sorting is needed just when a depth falls below the one before it: 0, 1, 1, 2 passes and 0, 2,
  // 1 does not. The sort reorders bodies_ itself, so later steps usually find it in order, and
  // being stable it keeps bodies of equal depth in their previous order.
  bool sorted = true;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    depthScratch_[i] = Depth(bodies_[i]->gameObject());
    if (i > 0 && depthScratch_[i] < depthScratch_[i - 1]) sorted = false;
  }
  if (!sorted)
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](Rigidbody2D* a, Rigidbody2D* b) { return Depth(a->gameObject()) < Depth(b->gameObject()); });
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
    bool awake = b->IsAwake();
    // Asleep since before the step, it has not moved; unless a parent body
    // moved its object, it needs no write.
    if (!awake && !rb->wasAwake_ && rb->syncedChain_.Matches(rb->gameObject())) continue;
    // A body that fell asleep in this step still has the flag set from before, so its final pose
    // is written once; the skip above applies from the next step on.
    rb->wasAwake_ = awake;
    Vec2 p = FromB2(b->GetPosition());
    float r = b->GetAngle() * kRadToDeg;
    rb->gameObject().SetWorldPoseFromPhysics(p, r);
    rb->MarkSynced(p, r);  // the next sync sees no move unless code moves it
  }
}

void PhysicsWorld::BreakJoints(float dt) {
  // Box2D stores joint impulses and needs the inverse step to turn them into forces: an impulse of
  // 0.5 over 0.02 s is a force of 25.
  float invDt = 1.0f / dt;
  for (size_t i = 0; i < joints_.size(); ++i) {
    Joint2D* j = joints_[i];
    // An infinite break force marks a joint that does not break. Below, a force equal to the limit
    // still holds.
    if (!j->joint_ || !std::isfinite(j->breakForce_)) continue;
    if (FromB2(j->joint_->GetReactionForce(invDt)).Length() > j->breakForce_) j->Break();
  }
}

// --- layer matrix --------------------------------------------------------------------

void PhysicsWorld::RefilterLayersInAllWorlds(int layerA, int layerB) {
  for (PhysicsWorld* w : AllWorlds()) w->RefilterLayers(layerA, layerB);
}

void PhysicsWorld::RefilterLayers(int layerA, int layerB) {
  // Box2D re-runs the filter on these fixtures' contacts at the next step.
  for (Collider2D* c : colliders_) {
    int layer = c->gameObject().layer;
    if (layer != layerA && layer != layerB) continue;
    // Refilter also touches the fixture's broad-phase proxies, so pairs that overlap already can
    // form a contact when their layers are allowed to collide again.
    for (b2Fixture* f : c->fixtures_) f->Refilter();
  }
}

// --- queries ----------------------------------------------------------------------------

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, int layerMask, QueryTriggers triggers) const {
  struct Query : b2QueryCallback {
    b2Vec2 p;
    int mask;
    bool skipSensors;
    Collider2D* found = nullptr;
    // Returning true goes on with the query and false stops it. The first match wins, so with
    // overlapping colliders the result is whichever the broad phase reports first, not the nearest
    // or topmost.
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = ColliderOf(f);
      if (!c || (skipSensors && f->IsSensor()) || !LayerMask::Contains(mask, c->gameObject().layer) ||
          !f->TestPoint(p))
        return true;
      found = c;
      return false;
    }
  } q;
  q.p = ToB2(point);
  q.mask = layerMask;
  q.skipSensors = triggers == QueryTriggers::Ignore;
  b2AABB box;
  // The margin gives the box some area for the tree search; TestPoint then decides with the exact
  // point. Box2D's edge shapes contain no points, so they are not found here.
  box.lowerBound = q.p - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = q.p + b2Vec2(b2_linearSlop, b2_linearSlop);
  b2world_->QueryAABB(&q, box);
  return q.found;
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask,
                                   QueryTriggers triggers) const {
  RaycastHit2D hit;
  Vec2 dir = direction.Normalized();
  // A zero direction has no ray to cast, and the negated comparison turns away a NaN distance
  // along with negative ones.
  if (dir == Vec2{} || !(distance >= 0)) return hit;
  // Box2D skips a shape the ray starts in; such a shape is hit at distance 0.
  if (Collider2D* inside = OverlapPoint(origin, layerMask, triggers)) {
    hit.collider = inside;
    hit.rigidbody = inside->attachedRigidbody();
    hit.point = origin;
    // There is no surface to take a normal from, so it faces back along the ray.
    hit.normal = -dir;
    return hit;
  }
  // The default of 1e30 becomes 100000 here.
  float length = std::min(distance, kMaxRayLength);
  if (length <= 1e-6f) return hit;  // Box2D asserts on a zero-length ray
  struct Ray : b2RayCastCallback {
    int mask;
    bool skipSensors;
    b2Fixture* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    // Box2D reports fixtures in no order of distance. Returning the fraction shortens the ray to
    // this hit, so a later report can only be nearer and the last one stored is the closest.
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
      Collider2D* c = ColliderOf(f);
      if (!c || (skipSensors && f->IsSensor()) || !LayerMask::Contains(mask, c->gameObject().layer))
        return -1;  // look past it
      best = f;
      point = p;
      normal = n;
      fraction = frac;
      return frac;  // only nearer hits from now on
    }
  } ray;
  ray.mask = layerMask;
  ray.skipSensors = triggers == QueryTriggers::Ignore;
  b2world_->RayCast(&ray, ToB2(origin), ToB2(origin + dir * length));
  if (!ray.best) return hit;
  hit.collider = ColliderOf(ray.best);
  hit.rigidbody = hit.collider->attachedRigidbody();
  hit.point = FromB2(ray.point);
  hit.normal = FromB2(ray.normal);
  hit.fraction = ray.fraction;
  // The fraction refers to the shortened length, not to the distance asked for: 0.001 of a ray cut
  // to 100000 is a distance of 100.
  hit.distance = ray.fraction * length;
  return hit;
}

RaycastHit2D PhysicsWorld::Linecast(Vec2 start, Vec2 end, int layerMask, QueryTriggers triggers) const {
  Vec2 d = end - start;
  float length = d.Length();
  // Two equal points give no direction, so this becomes a point test, and a hit keeps the default
  // normal.
  if (length <= 0) {
    RaycastHit2D hit;
    if (Collider2D* inside = OverlapPoint(start, layerMask, triggers)) {
      hit.collider = inside;
      hit.rigidbody = inside->attachedRigidbody();
      hit.point = start;
    }
    return hit;
  }
  // With a unit direction and the segment's length, a hit at x = 4 between x = 0 and 10 has
  // distance 4 and fraction 0.4.
  return Raycast(start, d / length, length, layerMask, triggers);
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, int layerMask) const {
  std::vector<Collider2D*> out;
  // Nothing overlaps a circle with a zero, negative or NaN radius.
  if (!(radius > 0)) return out;
  struct Query : b2QueryCallback {
    b2CircleShape circle;
    b2Transform xf;
    int mask;
    std::vector<Collider2D*>* out;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = ColliderOf(f);
      if (!c || !LayerMask::Contains(mask, c->gameObject().layer)) return true;
      if (std::find(out->begin(), out->end(), c) != out->end()) return true;  // once per collider
      // The box query also reports shapes that just touch the corners of the circle's square, so
      // the exact test follows. Triggers are included, as there is no sensor check.
      if (b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) out->push_back(c);
      return true;
    }
  } q;
  q.circle.m_radius = radius;
  // The shape keeps its own centre at the origin, and the transform carries it to the requested
  // point.
  q.xf.Set(ToB2(center), 0);
  q.mask = layerMask;
  q.out = &out;
  b2AABB box;
  box.lowerBound = ToB2(center - Vec2{radius, radius});
  box.upperBound = ToB2(center + Vec2{radius, radius});
  b2world_->QueryAABB(&q, box);
  return out;
}

}  // namespace eng
