#pragma once
// The extent of a played custom level: its ground and its blocks, with room
// to spare on either side and below. A flight that leaves it has nothing
// left to land on.
namespace eng {
class World;
}  // namespace eng
class LevelExtent;

struct CustomLevelExtent {
  static constexpr float kSideRoom = 6;   ///< beyond the outermost block or ground end
  static constexpr float kDepthRoom = 8;  ///< below the lowest block or ground

  /// Fits the scene's extent around what a body can land on now, making the
  /// extent when the scene has none.
  static LevelExtent& Fit(eng::World& world);
};
