#pragma once
// Keeps centred panels clear of a column at the screen's left edge: on a
// narrow screen each panel moves right just enough to leave a margin beside
// the column, and when even that does not fit it is centred in the room left
// of the right edge. Wide screens keep the panels where they were built.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class UIRect;
}

class ColumnClearance : public eng::Component {
 public:
  eng::Ref<eng::UIRect> column;
  /// Panels anchored on the middle of their parent, at x 0.
  std::vector<eng::Ref<eng::UIRect>> panels;
  float margin = 20;  ///< canvas units beside the column and the right edge

  /// The x a panel of half width `half` takes between `left` and `right`
  /// (canvas units), where 0 is the middle.
  static float ClearX(float left, float right, float half);

  void OnLateUpdate() override;
};
