#pragma once
// Home screen scales and the ad icon's rectangle per screen ratio; an empty
// field leaves that target as it is.
#include <optional>

#include "engine/core/math.h"

namespace content::screen_fit {

struct HomeFitRow {
  std::optional<float> scaleMaps;       ///< `FixedScaleMaps`
  std::optional<float> scaleMaps1;      ///< `FixedScaleMaps1`
  std::optional<float> scaleDiscount;   ///< `FixedDiscount`
  std::optional<eng::Vec2> iconSize;    ///< `IconAds` size
  std::optional<eng::Vec2> iconPosition;  ///< `IconAds` local position (z 0)
};

const HomeFitRow& HomeFitFor(float ratio);

}  // namespace content::screen_fit
