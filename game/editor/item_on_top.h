#pragma once
// Which placed item a touch is for where items lie over each other: the one
// drawn on top there, as the frame draws them (the highest drawing order of
// its looks, then the latest made). Handles and outlines do not count.
#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

struct ItemOnTop {
  /// The editable item on top at the world point; none when no item is there.
  static eng::GameObject* At(const eng::World& world, eng::Vec2 p);
  /// How high the item draws: its highest look, handles and outline left out.
  static int DrawOrderOf(const eng::GameObject& item);
};
