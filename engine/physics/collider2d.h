#pragma once
// The shape of an object in the physics world. A collider belongs to the
// nearest Rigidbody2D on its object or up the hierarchy, placed by its
// object's transform relative to that body (scale included); without one it
// is a static obstacle of its own. When that body goes, or the object is
// re-parented, the collider moves to its new owner at the next step.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/transform_chain.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;
class ShapeSink;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  /// A trigger (sensor) reports overlaps through the trigger hooks and takes
  /// no part in the collision response or the body's mass.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  /// kg/m²; gives the body's mass unless the body's mass is set directly.
  float density() const { return density_; }
  void SetDensity(float density);
  /// Shift of the shape in the object's local space.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  /// The body this collider belongs to, or null for a static collider of its own.
  Rigidbody2D* attachedRigidbody() const { return owner_; }
  /// Whether this collider touches a solid collider on one of the layers.
  bool IsTouchingLayers(int layerMask = LayerMask::kAllLayers) const;
  /// Whether the world point lies inside the shape.
  bool OverlapPoint(Vec2 worldPoint) const;
  /// Rebuilds the shape now from the object's transform. The step notices
  /// re-parenting and changes of scale, layer and child placement by itself.
  void Refresh();

  /// The Box2D fixtures (one per convex piece), for the physics layer and debug drawing.
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  /// Adds the shape's pieces, in the frame of the body it is attached to.
  virtual void BuildShapes(ShapeSink& sink) const = 0;
  /// Subclasses call this after a change of their geometry.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class ContactRouter;
  friend class KinematicContacts;

  struct Link {
    const GameObject* object;
    Vec2 localPosition;
    float localRotation;
    Vec2 localScale;
  };

  Rigidbody2D* FindOwner() const;
  void Attach();
  void Detach();
  void Reattach();
  void CreateFixtures();
  void DestroyFixtures();
  void ApplyMaterial();
  void CacheHierarchy();
  bool HierarchyChanged() const;
  /// Once per step: follows re-parenting, scale and layer changes.
  void CheckForChanges();
  bool live() const { return physics_ != nullptr; }
  const GameObject& BodyObject() const;

  bool isTrigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  float density_ = 1;
  Vec2 offset_;

  PhysicsWorld* physics_ = nullptr;  // set while enabled
  PhysicsWorld* home_ = nullptr;     // the world it was first enabled in
  Rigidbody2D* owner_ = nullptr;
  b2Body* body_ = nullptr;           // the owner's body, or the own static one
  bool ownsBody_ = false;
  std::vector<b2Fixture*> fixtures_;
  std::vector<Link> hierarchy_;      // object to root, as last placed
  int layer_ = 0;
  TransformChain syncedChain_;       // own static body: object pose as last placed
  Vec2 syncedPosition_;
  float syncedRotation_ = 0;
};

}  // namespace eng
