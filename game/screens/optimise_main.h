#pragma once
// Fits a scrolling grid to narrow screens: three columns below a 3:2 ratio,
// four from it on, and a scroll limit that shows the last row.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/screens/scroll_view_item.h"

namespace eng {
class UIGridLayout;
}

// The vertical list clamp of the item lists; same behaviour as ScrollViewItem.
using ScrollViewScript = ScrollViewItem;

class OptimiseMain : public eng::Component {
 public:
  /// The grid whose column count is set (the dynamic grid).
  eng::Ref<eng::UIGridLayout> grid;
  eng::Ref<ScrollViewScript> scrollViewScript;

  /// Columns for a stored screen ratio.
  static int ColumnsFor(float ratio) { return ratio < 1.5f ? 3 : 4; }
  /// The highest scroll position for `children` cells in `columns` columns
  /// seen through a view `viewHeight` high: the last row's bottom at the
  /// view's bottom (0 when every row fits).
  static float ScrollMax(float cellHeight, float spacing, int children, int columns, float viewHeight);

  void OnCreate() override;
};
