#pragma once
// A scrolling list whose rows are made and removed at run time: the content
// grows to hold its lowest row, so the list scrolls to the last one, and is
// kept inside its view when rows go.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class UIScrollView;
}

namespace content {

class ListHeight : public eng::Component {
 public:
  /// Space kept under the lowest row.
  float bottomMargin = 0;
  eng::Ref<eng::UIScrollView> scroll;

  void OnLateUpdate() override;
};

}  // namespace content
