#pragma once
// What lies under a touch: screen to world through the main camera, whether
// a point is on an object's own shape, the topmost object there, and
// whether the point is over the UI.
#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace eng {

class GameObject;
class World;

struct TouchQueries {
  /// The world point under a screen pixel, through the main camera.
  static std::optional<Vec2> ScreenToWorld(const World& world, Vec2 screen);
  /// The screen pixel of a world point, through the main camera.
  static std::optional<Vec2> WorldToScreen(const World& world, Vec2 point);
  /// The point lies on the object's own shape: its box or circle collider
  /// (switched on or not), else the bounds of its shape, mesh or line renderer
  /// while that draws.
  static bool HitsObject(const GameObject& object, Vec2 worldPoint);
  /// The topmost active object whose own shape holds the point (highest
  /// sorting order, then the latest made), among those `accept` takes.
  static GameObject* ObjectUnderPoint(const World& world, Vec2 worldPoint,
                                      const std::function<bool(const GameObject&)>& accept = {});
  /// A UI element lies under the screen pixel.
  static bool IsOverUI(const World& world, Vec2 screen);
};

}  // namespace eng
