#pragma once
// Draws every collider of the world as an outline, in world space: static
// grey, kinematic blue, dynamic green (dimmer when asleep), triggers yellow.
// Put it on any object of the scene to see the physics.
#include "engine/render/renderer.h"

namespace eng {

class PhysicsDebugRenderer : public Renderer {
 public:
  float lineWidth = 1.5f;  ///< Pixels.
  void Draw(DrawList& list, const ViewTransform& view) override;
};

}  // namespace eng
