#pragma once
// Keeps a vertical list inside its limits: every frame the content's local y
// is clamped to [min, max]; x stays as it is.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class UIRect;
}

class ScrollViewItem : public eng::Component {
 public:
  eng::Ref<eng::UIRect> rectContent;
  float min = 0;
  float max = 0;

  void OnUpdate() override;
};
