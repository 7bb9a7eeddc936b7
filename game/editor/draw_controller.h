#pragma once
// The block drawing tool: while it is on, a one-finger drag draws a block
// from the point where it starts to the point under the finger.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class CameraPanPinch;
class GameObject;
class GestureRecognizer;
class PanGesture;
}  // namespace eng
class CustomizeControlItems;
class DrawShape;
class ItemPicking;

class DrawController : public eng::Component {
 public:
  enum class DrawMode { Rectangle = 0 };

  eng::Ref<ItemPicking> _physic;
  eng::Ref<eng::CameraPanPinch> _pancamera;
  eng::Ref<CustomizeControlItems> _panObject;
  eng::Ref<eng::GameObject> ActiveBtn;
  DrawMode Mode = DrawMode::Rectangle;
  std::string RectanglePrefab;  ///< the block template
  float MinimumSpeedBeforeThresholdUnitsIsReEnabled = 0;
  float MinimumTimeBeforeThresholdUnitsIsEnabled = 0;

  /// Each time the tool is switched on (true) or off (false) while editing:
  /// the draw button's look follows it.
  eng::Event<bool> Switched;
  /// A stroke whose block would be narrower or lower than this (world units)
  /// makes no block: nothing too small to see is ever placed.
  static constexpr float kMinBlockSide = 0.25f;

  DrawShape* CurrentShapeToDraw() const;
  bool IsDrawingShape = false;
  std::shared_ptr<eng::PanGesture> pan;

  /// Parses a mode name; false (mode unchanged) for any other text.
  bool SetDrawMode(std::string_view name);
  void Pan_Updated(eng::GestureRecognizer& g);
  void AddShapeVertex(eng::Vec2 p);
  void UpdateShapeVertex(eng::Vec2 p);
  void FinishDraw();

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void SwitchHelpers(bool on);
  std::map<DrawMode, std::string> _drawModeToPrefab;
  std::vector<eng::Ref<DrawShape>> _allShapes;
  eng::Ref<DrawShape> current_;
  bool stroking_ = false;
};
