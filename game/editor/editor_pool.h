#pragma once
// The editor's object pool: copies of templates for the items a player
// places. A copy given back is switched off and kept; it is never handed out
// again, so no copy ever carries a deleted item's state.
#include <functional>
#include <string_view>

#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

struct EditorPool {
  /// Gives each copy its editing parts before `configure` (set by the content).
  static inline std::function<void(eng::World&, eng::GameObject&, std::string_view)> dress;

  /// A new copy of the template, placed, set up by `configure` before any hook.
  static eng::GameObject* Take(eng::World& world, std::string_view templateName, eng::Vec2 position, float rotation,
                               const std::function<void(eng::GameObject&)>& configure = {});
  /// Switches the copy off; it leaves the level (saves skip it).
  static void GiveBack(eng::GameObject& copy);
};
