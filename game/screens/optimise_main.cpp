#include "game/screens/optimise_main.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/ui_grid_layout.h"
#include "engine/ui/ui_rect.h"
#include "game/content/screen_fit/screen_ratio_rows.h"

float OptimiseMain::ScrollMax(float cellHeight, float spacing, int children, int columns, float viewHeight) {
  if (columns <= 0 || children <= 0) return 0;
  // A row per `columns` children, the last one perhaps part full. (One row
  // less than children / columns, as a one-row view would take, leaves a
  // taller view short of its last row or scrolled past it.)
  const int rows = (children + columns - 1) / columns;
  const float height = float(rows) * cellHeight + float(rows - 1) * spacing;
  return std::max(0.0f, height - viewHeight);
}

void OptimiseMain::OnCreate() {
  int columns = ColumnsFor(content::screen_fit::StoredScreenRatio());
  eng::UIGridLayout* layout = grid.Get();
  if (layout) layout->columnCount = columns;
  if (ScrollViewScript* clamp = scrollViewScript.Get()) {
    // The clamp sits on the view the grid scrolls in.
    const eng::UIRect* view = clamp->gameObject().GetComponent<eng::UIRect>();
    const float viewHeight = view ? view->size().y : 0;
    clamp->min = 0;
    clamp->max = layout ? ScrollMax(layout->cellSize.y, layout->spacing.y, gameObject().childCount(), columns,
                                    viewHeight)
                        : 0;
  }
}
