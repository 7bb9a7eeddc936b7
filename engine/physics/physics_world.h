#pragma once
// The 2D rigid-body world on Box2D 2.4. It steps the bodies of the scene's
// Rigidbody2D, Collider2D and Joint2D components, keeps objects and bodies
// in step both ways, breaks overloaded joints, delivers the step's contact
// events after Box2D returns, and answers ray and overlap queries.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit2d.h"

class b2World;
class b2Body;
class b2Fixture;

namespace eng {

class World;
class Rigidbody2D;
class Collider2D;
class Joint2D;
class ContactRouter;
class KinematicContacts;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Advances the bodies by `dt` scaled seconds, then delivers that step's
  /// contact events to the components. In order: objects moved by code since
  /// the last step teleport their bodies, kinematic moves set velocities, the
  /// Box2D step runs, objects take their bodies' poses, overloaded joints
  /// break, and the queued enter/exit events plus this step's stay events are
  /// delivered.
  ///
  /// Stay events go once per step to every collider pair touching since an
  /// earlier step, sleeping bodies included. Pairs of two non-dynamic bodies
  /// make no contacts (Box2D's rule) unless one asks for full kinematic
  /// contacts. An enter whose impact Box2D solves only in the next step (a
  /// fast body's continuous collision) is delivered after that step, so its
  /// handler sees the impact's effects, e.g. in a joint's reaction force.
  void Step(float dt);

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);
  int velocityIterations = 8;
  int positionIterations = 3;
  /// Length of the latest step (the step before the first one: the world's fixed step).
  float lastStepLength() const { return lastStepLength_; }
  long stepCount() const { return stepCount_; }

  /// Teleports the bodies of objects moved by code since the last sync. The
  /// step does this first; call it to make a query see such a move at once.
  void SyncTransforms();

  // --- Queries ------------------------------------------------------------------
  /// The closest collider on the ray on a layer in `layerMask`. A collider
  /// that contains `origin` is hit at distance 0. Triggers are hit too
  /// unless `triggers` says to look through them.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfiniteDistance,
                       int layerMask = LayerMask::kDefaultRaycastLayers,
                       QueryTriggers triggers = QueryTriggers::Hit) const;
  /// Raycast from `start` to `end`.
  RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Hit) const;
  /// Every collider overlapping the circle, once each, in a stable order.
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = LayerMask::kAllLayers) const;
  /// A collider containing the point, or null.
  Collider2D* OverlapPoint(Vec2 point, int layerMask = LayerMask::kAllLayers,
                           QueryTriggers triggers = QueryTriggers::Hit) const;

  // --- Introspection -------------------------------------------------------------
  const std::vector<Rigidbody2D*>& rigidbodies() const { return bodies_; }
  const std::vector<Collider2D*>& colliders() const { return colliders_; }
  /// Collider pairs touching now (solid and trigger).
  int touchingPairCount() const;

  /// Largest ray length used for an unbounded ray.
  static constexpr float kInfiniteDistance = 1e30f;
  /// Called by Physics2D after the layer matrix changed.
  static void RefilterLayersInAllWorlds(int layerA, int layerB);

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class Joint2D;
  friend class ContactRouter;
  friend class KinematicContacts;
  class Callbacks;

  b2World& b2() { return *b2world_; }
  b2Body* groundBody() const { return ground_; }
  void RegisterBody(Rigidbody2D* body);
  void UnregisterBody(Rigidbody2D* body);
  void RegisterCollider(Collider2D* collider);
  void UnregisterCollider(Collider2D* collider);
  void RegisterJoint(Joint2D* joint);
  void UnregisterJoint(Joint2D* joint);
  /// Delivers events raised outside a step (a body switched off, a type
  /// change) now; inside a step or a delivery they wait in the queue.
  void FlushEvents();
  /// While held, events are tracked but not delivered (world teardown).
  void BeginSilent() { ++silent_; }
  void EndSilent() { --silent_; }
  bool silent() const { return silent_ > 0; }
  /// A fixture is about to be destroyed; forget the contacts made up for it.
  void ForgetFixture(b2Fixture* fixture);
  /// A body stops taking part (switched off or destroyed).
  void ForgetBody(b2Body* body);
  ContactRouter& router() { return *router_; }

  void PreStep(float dt);
  void PostStep(float dt);
  void WritePoses();
  void BreakJoints(float dt);
  void RefilterLayers(int layerA, int layerB);

  World& world_;
  std::unique_ptr<b2World> b2world_;
  std::unique_ptr<Callbacks> callbacks_;
  std::unique_ptr<ContactRouter> router_;
  std::unique_ptr<KinematicContacts> kinematic_;
  b2Body* ground_ = nullptr;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Joint2D*> joints_;
  std::vector<int> depthScratch_;
  float lastStepLength_ = 0.02f;
  long stepCount_ = 0;
  bool inStep_ = false;
  int silent_ = 0;
};

}  // namespace eng
