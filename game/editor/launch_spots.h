#pragma once
// A played custom level has no ground where the ragdoll stands before the
// launch. A small platform area (a trigger, tagged "PLATFORM" like the
// ground's) at each pose's start lets the flight's air time count from the
// moment the body leaves it, as on the maps.
namespace eng {
class World;
}  // namespace eng

struct LaunchSpots {
  static constexpr float kSide = 1.0f;  ///< world units, around the root's spawn point

  /// Places the areas once; later calls find them there.
  static void Ensure(eng::World& world);
};
