#pragma once
// The map list's view rectangle, group scale and list height per screen
// ratio. The scroll limits and the start follow the maps group laid out in
// the view (ScrollViewMap::EnableCamera).
#include <optional>

#include "engine/core/math.h"

namespace content::screen_fit {

struct MapViewFitRow {
  eng::Vec2 viewSize;
  eng::Vec2 viewPosition;  ///< x, y; z is the list's own
  eng::Vec2 groupScale;    ///< `FixedScaleMaps`
  std::optional<float> listY;  ///< empty: the list keeps its y
  /// The default row also moves the maps group to (0, list y).
  bool placeGroup = false;
};

const MapViewFitRow& MapViewFitFor(float ratio);

}  // namespace content::screen_fit
