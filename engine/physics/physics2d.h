#pragma once
// The process-wide layer collision matrix: which pairs of layers make
// contacts. It outlives worlds and scenes; a change re-filters the existing
// shapes of every live physics world at once.

namespace eng {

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
};

}  // namespace eng
