#pragma once
// The panel picker: a colour chart on which the indicator follows the pointer,
// a view of the chosen colour and an apply button that stores it and reloads
// the home screen.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace eng {
class GameObject;
class UIButton;
class UIImage;
class UIRect;
}  // namespace eng

namespace Picker {

class ColorPicker : public eng::Renderer {
 public:
  eng::Ref<eng::UIImage> view;  ///< shows the chosen colour
  eng::Ref<eng::UIButton> apply;
  eng::Ref<eng::GameObject> loadingScript;  ///< the loading overlay
  eng::Image refer;                    ///< the colour chart
  eng::Ref<eng::UIRect> texture;       ///< the rectangle the chart fills
  eng::Image colorTexture;             ///< the chart resampled to the rectangle's size
  eng::Rgba8 selectedColor{255, 255, 255, 255};

  void ApplyColor();
  void OnSetColor(eng::Rgba8 color);
  /// Shows the stored theme colour in `view`.
  void OnGetColor();
  /// Picks the resampled chart's pixel at a point of the rectangle (lower-left origin).
  void SetColor(eng::Vec2 point);

  eng::RenderSpace space() const override { return eng::RenderSpace::Screen; }
  void Draw(eng::DrawList& list, const eng::ViewTransform& view) override;
  void OnStart() override;
};

}  // namespace Picker

/// Moves its marker to the pointer inside the chart and picks the colour there.
class ColorPickerIndicator : public eng::Component {
 public:
  eng::Ref<Picker::ColorPicker> picker;
  eng::Ref<eng::GameObject> indicator;  ///< the marker
  eng::Ref<eng::UIRect> texture;        ///< the chart's rectangle

  void OnUpdate() override;
};
