#pragma once
// On every map template's root: how far the preview zooms out over it.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}

class MapConfigScript : public eng::Component {
 public:
  eng::Ref<eng::GameObject> _Center;  ///< kept with the map; the preview centres on "formaps" instead
  float _zoomValue = 1;               ///< the preview zoom (the camera's size divides by it)
};
