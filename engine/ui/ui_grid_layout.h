#pragma once
// Places the active children with a UIRect in a grid of equal cells, row by
// row from the top-left of this element's rectangle.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class UIGridLayout : public Component {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  /// Cells per row; 0 or less fits as many as the rectangle's width allows.
  int columnCount = 0;

  /// The columns in use now (at least 1).
  int EffectiveColumns() const;
  /// Writes every placed child's anchors, size and position. Canvas drawing
  /// and hit-testing call it, so it only needs calling by hand to read
  /// children's positions right after changing the grid.
  void Layout();
};

}  // namespace eng
