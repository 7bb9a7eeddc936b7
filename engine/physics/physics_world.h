#pragma once
// The 2D rigid-body world on Box2D. (Filled in by the physics layer.)

namespace eng {

class World;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  /// Advances the bodies by `dt` scaled seconds, then delivers that step's
  /// contact events to the components.
  void Step(float dt);

 private:
  World& world_;
};

}  // namespace eng
