#pragma once
// A body in the physics world: moves its object (and the colliders on it and
// below it) by the simulation. Angles are degrees, angular speeds degrees/s.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/transform_chain.h"

class b2Body;

namespace eng {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  explicit Rigidbody2D(RigidbodyType2D type) : type_(type) {}
  ~Rigidbody2D() override;

  // --- Type and simulation --------------------------------------------------
  RigidbodyType2D bodyType() const { return type_; }
  /// Switches the type at once. Touching contacts are rebuilt, so exit events
  /// may fire now and enter events after the next step. Mass and inertia set
  /// with SetMass/SetInertia are re-applied when the body becomes dynamic.
  void SetBodyType(RigidbodyType2D type);
  /// A body that is not simulated keeps its state but neither moves nor touches.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on);
  /// True while the body takes part in the simulation (simulated, component
  /// switched on, object active).
  bool IsSimulating() const;

  // --- Mass ---------------------------------------------------------------------
  /// Mass in kg. Unless set, it comes from the colliders' densities.
  float mass() const;
  /// Sets the mass directly; kept across type and collider changes. The
  /// inertia follows unless set too. Values <= 0 are ignored.
  void SetMass(float kilograms);
  /// Rotational inertia about the centre of mass (kg·m²).
  float inertia() const;
  /// Sets the inertia about the centre of mass directly; kept across type and
  /// collider changes. Negative values are ignored; 0 stops rotation.
  void SetInertia(float inertia);
  /// Centre of mass in the body's frame, and in the world.
  Vec2 centerOfMass() const;
  Vec2 worldCenterOfMass() const;

  // --- Motion -----------------------------------------------------------------
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// The body's pose in the simulation (its object's pose after each step).
  Vec2 position() const;
  float rotation() const;

  /// Applies a force (N) at the centre of mass during the next step; forces
  /// are cleared after each step. Only dynamic bodies respond.
  void AddForce(Vec2 force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
  /// Torque in N·m, during the next step.
  void AddTorque(float torque);
  /// Changes the momentum at once (N·s), independent of the step length.
  void AddImpulse(Vec2 impulse);
  /// Moves a kinematic (or dynamic) body to `position` during the next step by
  /// giving it the velocity that gets it there, so it pushes what it meets.
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);

  // --- Sleep and contacts ---------------------------------------------------
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void WakeUp();
  void Sleep();
  /// Whether any of this body's colliders touches a solid collider on one of
  /// the layers in `layerMask`. Trigger overlaps do not count.
  bool IsTouchingLayers(int layerMask = LayerMask::kAllLayers) const;
  int attachedColliderCount() const { return int(colliders_.size()); }
  /// Box2D makes no contacts between two non-dynamic bodies (a kinematic
  /// body passes static triggers unnoticed). With this on, a non-dynamic body
  /// also gets enter/stay/exit events with static and kinematic colliders it
  /// overlaps, with no collision response.
  bool useFullKinematicContacts() const { return fullKinematicContacts_; }
  void SetUseFullKinematicContacts(bool on) { fullKinematicContacts_ = on; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The Box2D body, or null before the body exists; for the physics layer.
  b2Body* body() const { return body_; }

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  friend class Joint2D;

  void EnsureBody();
  void DestroyBody(bool reattachColliders);
  void UpdateEnabled();
  bool ShouldBeEnabled() const;
  void ApplyMassData();
  void ClaimColliders();
  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);
  void TeleportToObject();
  /// After the body's pose was written to the object.
  void MarkSynced(Vec2 position, float rotation);
  bool IsTeardown() const;
  struct ShapeMass {
    float mass = 0;
    Vec2 center;
    float inertiaAboutCenter = 0;
  };
  ShapeMass ComputeShapeMass() const;

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  bool hooksEnabled_ = false;  // between OnEnable and OnDisable
  bool destroyed_ = false;
  bool fullKinematicContacts_ = false;
  float gravityScale_ = 1;
  std::optional<float> massOverride_;
  std::optional<float> inertiaOverride_;
  Vec2 pendingVelocity_;        // set before the body exists
  float pendingAngularVelocity_ = 0;

  b2Body* body_ = nullptr;
  PhysicsWorld* physics_ = nullptr;
  std::vector<Collider2D*> colliders_;

  // Object pose as last synced with the body; a difference means code moved it.
  TransformChain syncedChain_;
  Vec2 syncedPosition_;
  float syncedRotation_ = 0;
  bool wasAwake_ = true;

  // MovePosition / MoveRotation targets for the next step.
  std::optional<Vec2> moveTarget_;
  std::optional<float> rotateTarget_;
  bool movedLinear_ = false;    // this step's velocity came from a move: restore after it
  bool movedAngular_ = false;
  Vec2 velocityBeforeMove_;
  float angularVelocityBeforeMove_ = 0;
};

}  // namespace eng
