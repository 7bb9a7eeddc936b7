/*
 * Lays out children by overwriting their anchors, size and position; inactive ones and those
 * without a UIRect take no cell, so they leave no gap.
 */
#include "engine/ui/ui_grid_layout.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"

namespace eng {

int UIGridLayout::EffectiveColumns() const {
  if (columnCount > 0) return columnCount;
  auto* rect = gameObject().GetComponent<UIRect>();
  // A row has one gap fewer than cells, so one spacing is added to the width before dividing:
  // width 320, cells 100 and spacing 10 give 330 / 110 = 3 columns.
  float step = cellSize.x + spacing.x;
  if (!rect || step <= 0) return 1;
  // Reads the rectangle from the parents only, never through this grid.
  int fit = int(std::floor((rect->rect().Width() + spacing.x) / step));
  return fit < 1 ? 1 : fit;
}

void UIGridLayout::Layout() {
  const int columns = EffectiveColumns();
  int index = 0;
  for (GameObject* child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    auto* rect = child->GetComponent<UIRect>();
    if (!rect) continue;
    int column = index % columns, row = index / columns;
    ++index;
    rect->anchorMin = rect->anchorMax = {0, 1};  // top-left of this rectangle
    rect->sizeDelta = cellSize;
    float left = column * (cellSize.x + spacing.x);
    float top = row * (cellSize.y + spacing.y);
    // Positions the pivot, with y negative going down: a centred pivot in column 1, row 1 of
    // 100-unit cells without spacing lands at (150, -150).
    rect->anchoredPosition = {left + rect->pivot.x * cellSize.x, -(top + (1 - rect->pivot.y) * cellSize.y)};
  }
}

}  // namespace eng
