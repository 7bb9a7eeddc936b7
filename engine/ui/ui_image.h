#pragma once
// A coloured shape filling its rectangle, optionally only partly filled
// (progress bars, timers) and outlined. There are no art assets: shapes and
// colour are the whole look.
#include "engine/ui/ui_graphic.h"

namespace eng {

enum class ImageShape { Rectangle, RoundedRectangle, Circle };
enum class FillMethod { Horizontal, Vertical };
/// Where a partial fill starts: Left/Right for horizontal, Bottom/Top for vertical.
enum class FillOrigin { Left, Right, Bottom, Top };

class UIImage : public UIGraphic {
 public:
  ImageShape shape = ImageShape::Rectangle;
  float cornerRadius = 16;  ///< RoundedRectangle corners, in canvas units.

  /// Fraction of the shape drawn, from `fillOrigin`; clamped to 0..1 when drawn.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;

  float outlineWidth = 0;  ///< Canvas units; 0 draws no outline.
  Color outlineColor = Color::Black();

  void DrawUI(DrawList& list, const UIWalkState& state) const override;
};

}  // namespace eng
