#include "game/screens/optimise_main.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/ui_grid_layout.h"
#include "game/content/screen_fit/screen_ratio_rows.h"

float OptimiseMain::ScrollMax(float cellHeight, int children, int columns) {
  if (columns <= 0) return 0;
  // Fewer children than one row would give a negative limit, below the
  // minimum of 0; the list then simply does not scroll.
  return std::max(0.0f, cellHeight * float(children / columns - 1));
}

void OptimiseMain::OnCreate() {
  int columns = ColumnsFor(content::screen_fit::StoredScreenRatio());
  eng::UIGridLayout* layout = grid.Get();
  if (layout) layout->columnCount = columns;
  if (ScrollViewScript* clamp = scrollViewScript.Get()) {
    clamp->min = 0;
    clamp->max = layout ? ScrollMax(layout->cellSize.y, gameObject().childCount(), columns) : 0;
  }
}
