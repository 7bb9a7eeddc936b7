#pragma once
// A constraint between this object's Rigidbody2D and a connected body (or a
// fixed point in the world). Anchors are in each object's local space (scale
// included). The Box2D joint is made when both bodies exist and the component
// is on; changing the connected body, anchors or collision flag rebuilds it
// with the same local anchors, because Box2D joints cannot change bodies.
//
// A joint with a break force breaks after the step in which its reaction
// force exceeds it: the Box2D joint goes at once, handles (Ref) to it read
// empty from then on, and the component is destroyed at the end of the frame.
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class b2Joint;
class b2Body;
struct b2JointDef;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

class Joint2D : public Component {
 public:
  ~Joint2D() override;

  /// This object's body (the first Rigidbody2D on the object).
  Rigidbody2D* attachedRigidbody() const;
  /// The other body; null connects to a fixed point in the world.
  Rigidbody2D* connectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody2D* body);
  /// Anchor on this object, in its local space.
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor);
  /// Anchor on the connected object in its local space (a world point without
  /// a connected body). Computed from `anchor` when the joint is made while
  /// autoConfigureConnectedAnchor is on (the default).
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
  void SetAutoConfigureConnectedAnchor(bool on) { autoConfigure_ = on; }
  /// Whether the two bodies still collide with each other (off by default).
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);
  /// Newtons; infinite (the default) never breaks.
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float force) { breakForce_ = force; }

  /// Force the joint applied to this object's body in the latest step (N),
  /// using 1 / that step's length. Zero while the joint does not exist.
  Vec2 GetReactionForce() const;
  /// Torque of the limits and motor in the latest step (N·m).
  float GetReactionTorque() const;
  /// The Box2D joint exists now.
  bool IsConnected() const { return joint_ != nullptr; }
  bool broken() const { return broken_; }

  /// Liveness of the joint for Ref<…Joint2D>: it ends when the joint breaks
  /// or the component is destroyed. (Hides Component::LifetimeToken.)
  const std::shared_ptr<LifeToken>& LifetimeToken() const { return jointLifetime_.Token(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  struct Bodies {
    b2Body* own;
    b2Body* connected;  // the world's ground body without a connected body
    Vec2 ownAnchor;     // anchor in the own body's frame
    Vec2 connectedAnchor;
    float ownAngle;     // radians, world
    float connectedAngle;
    bool newConnection; // first joint to this connected body: take the reference angle now
  };
  /// Makes the Box2D joint; `bodies` is filled in by the base.
  virtual b2Joint* CreateJoint(const Bodies& bodies) = 0;
  /// Once before every step while the joint exists.
  virtual void BeforeStep() {}
  /// Creates a Box2D joint in this world (for CreateJoint).
  b2Joint* MakeJoint(const b2JointDef& def);
  /// Fills what a joint that keeps two anchors together and an angle between
  /// the bodies shares (hinge, weld): bodies, anchors, collision, and the
  /// reference angle, taken now on a first or new connection.
  template <class Def>
  void FillAnchoredDef(Def& def, const Bodies& b, std::optional<float>& referenceAngle) const {
    if (b.newConnection || !referenceAngle) referenceAngle = b.ownAngle - b.connectedAngle;
    // Body A is the connected body, B this one: angles are ours relative to it.
    def.bodyA = b.connected;
    def.bodyB = b.own;
    def.localAnchorA = {b.connectedAnchor.x, b.connectedAnchor.y};
    def.localAnchorB = {b.ownAnchor.x, b.ownAnchor.y};
    def.referenceAngle = *referenceAngle;
    def.collideConnected = enableCollision();
  }
  /// Destroys and remakes the Box2D joint, keeping the local anchors.
  void Rebuild();
  b2Joint* joint_ = nullptr;
  PhysicsWorld* physics_ = nullptr;

 private:
  friend class PhysicsWorld;
  void TryCreate();
  void DestroyJoint();
  void Break();
  void OnBox2DJointGone() { joint_ = nullptr; }
  bool wanted() const { return physics_ != nullptr && !broken_; }

  Ref<Rigidbody2D> connectedBody_;
  bool connectedToBody_ = false;  // a connected body was given (it may since have gone)
  bool newConnection_ = true;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoConfigure_ = true;
  bool enableCollision_ = false;
  float breakForce_ = std::numeric_limits<float>::infinity();
  bool broken_ = false;
  Lifetime jointLifetime_;
};

}  // namespace eng
