#pragma once
// The decoration choices applied to a scene, each when its object is created
// and again when called: the camera's background, the platform tint, the
// block tint (it follows the background choice) and the block sprite.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/content/decoration/decoration_lists.h"

namespace eng {
class Camera;
class ShapeRenderer;
}  // namespace eng

class DecoBackgroundColor : public eng::Component {
 public:
  eng::Ref<eng::Camera> cam;
  std::vector<std::uint32_t> CorlorBG;  ///< indexed by "GetBGColor"

  void ChangeBG();
  void OnCreate() override { ChangeBG(); }
};

class DecoPlatformColor : public eng::Component {
 public:
  std::vector<std::uint32_t> CorlorShape;  ///< indexed by "GetPlatformColor"

  /// Tints every sprite of the object and its children, inactive ones too.
  void ChangePlatformColor();
  void OnCreate() override { ChangePlatformColor(); }
};

class DecoShapeColor : public eng::Component {
 public:
  std::vector<std::uint32_t> CorlorShape;  ///< indexed by "GetBGColor"

  void ChangeShapeColor();
  void OnCreate() override { ChangeShapeColor(); }
};

class DecoShapeManager : public eng::Component {
 public:
  std::vector<decoration::BlockSprite> sprites;  ///< indexed by "GetShapeDeco"
  int index = 0;

  void ChangeDecoShape();
  void OnCreate() override { ChangeDecoShape(); }

  /// Draws `renderer` (a block of its `size`) in the style of `sprite`.
  static void ApplySprite(eng::ShapeRenderer& renderer, decoration::BlockSprite sprite);
};
