#pragma once
// Keeps the map list inside its limits: every frame the content's local x is
// clamped to [minX, maxX]; y stays as it is.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
class UIRect;
}  // namespace eng

class ScrollViewMap : public eng::Component {
 public:
  eng::Ref<eng::UIRect> rectContent;
  float minX = 0;
  float maxX = 0;
  eng::Ref<eng::GameObject> FixedScaleMaps;  ///< the maps group the screen fit scales

  /// Fits the view, the maps group and the limits to the stored screen ratio.
  void EnableCamera();
  void OnUpdate() override;
};
