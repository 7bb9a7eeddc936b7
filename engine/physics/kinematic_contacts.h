#pragma once
// Contact events between a non-dynamic body flagged for full kinematic
// contacts and static or kinematic colliders, which Box2D never pairs. Each
// step the flagged bodies' shapes are tested for overlap against their
// neighbours; new and ended overlaps become enter/exit events with no
// collision response. Internal to the physics layer.
#include <vector>

class b2Fixture;
class b2Body;

namespace eng {

class PhysicsWorld;

class KinematicContacts {
 public:
  explicit KinematicContacts(PhysicsWorld& physics) : physics_(physics) {}
  /// After each step: finds the overlaps now and reports the changes.
  void Update();
  void ForgetFixture(b2Fixture* fixture);
  void ForgetBody(b2Body* body);

 private:
  struct Pair {
    b2Fixture* a;  // on the flagged body
    b2Fixture* b;
    bool operator==(const Pair&) const = default;
  };
  void Begin(const Pair& pair);

  PhysicsWorld& physics_;
  std::vector<Pair> pairs_;
  std::vector<Pair> scratch_;
};

}  // namespace eng
