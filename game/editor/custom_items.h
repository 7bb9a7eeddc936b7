#pragma once
// The editor's item palette: places a new item from its list at the centre
// of the screen, places copies, and switches the move tool, item picking and
// camera pan on and off.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class CameraPanPinch;
class GameObject;
}  // namespace eng
class CustomizeControlItems;
class ItemPicking;

class CustomItems : public eng::Component {
 public:
  static inline eng::Ref<CustomItems> Instance;

  std::vector<std::string> _list;  ///< item templates, by button index
  eng::Ref<ItemPicking> _physic;
  eng::Ref<eng::CameraPanPinch> _pancamera;
  eng::Ref<CustomizeControlItems> _panObject;

  /// A new copy of `_list[index]` at the centre of the screen; null for an
  /// index outside the list.
  eng::GameObject* CreateCustom(int index);
  /// World units left between a copy and its original.
  static constexpr float kCopyGap = 0.25f;
  /// A copy of `original` one `size.x` (and `kCopyGap`) to the right of `at`.
  eng::GameObject* CreateCustom(eng::GameObject& original, eng::GameObject& at, eng::Vec2 size);
  void ResetPlugin();
  void ReActiveDraw();
  void DisActiveDraw();

  void OnCreate() override;
  void OnEnable() override;
};
