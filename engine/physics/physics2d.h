#pragma once
// The process-wide layer collision matrix: which pairs of layers make
// contacts. It outlives worlds and scenes; a change re-filters the existing
// shapes of every live physics world at once.
//
// Also the queries of the current world (World::Current()), for code that
// has no world at hand; they are PhysicsWorld's.
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit2d.h"

namespace eng {

class Collider2D;

class Physics2D {
 public:
  /// Stops (or, with `ignore` false, restores) contacts between colliders on
  /// `layerA` and `layerB`. Touching pairs that become ignored end at the next
  /// step with their exit events. Layers outside 0..31 are ignored.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  /// Whether contacts between the two layers are switched off.
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  /// The opposite of GetIgnoreLayerCollision; the contact filter asks this.
  static bool LayersCollide(int layerA, int layerB);

  // PhysicsWorld's queries on the current world; empty results without one.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e30f /* unbounded */,
                              int layerMask = LayerMask::kDefaultRaycastLayers);
  static RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = LayerMask::kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = LayerMask::kAllLayers);
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = LayerMask::kAllLayers);
};

}  // namespace eng
