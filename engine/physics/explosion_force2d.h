#pragma once
// Pushes bodies away from a point in one or more bursts: on each burst every
// collider on `layerMask` overlapping the circle pushes its body (so a body
// with two colliders inside is pushed twice). The push is a force for the
// next step, along the line from the centre to the body's centre of mass:
//
//   force × (1 − d / radius), clamped to 0..1,
//
// with d the distance from the centre to the body's centre of mass. Only
// dynamic bodies move. Play() fires again every time it is called.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace eng {

class ExplosionForce2D : public Component {
 public:
  float radius = 5;
  float force = 1000;  ///< N at the centre.
  Vec2 offset;         ///< Centre relative to the object's position, in world units.
  int layerMask = LayerMask::kAllLayers;
  /// Scaled seconds after Play() of each burst: {0} is one burst at once,
  /// {0, 0.1f, 0.2f} three.
  std::vector<float> burstDelays{0};
  /// Play() each time the component is switched on.
  bool playOnEnable = true;

  /// Starts the bursts (again). Needs the object active.
  void Play();
  /// One burst now; returns how many pushes were given.
  int Fire();
  Vec2 center() const;

  void OnEnable() override;

 private:
  Sequence Bursts(std::vector<float> delays);
};

}  // namespace eng
