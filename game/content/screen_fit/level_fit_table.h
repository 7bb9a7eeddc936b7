#pragma once
// Level-scene button scales per screen ratio; an empty field leaves the
// target as it is.
#include <optional>

namespace content::screen_fit {

struct LevelFitRow {
  std::optional<float> scaleButtons;  ///< `Vehicle`, `Character`, `Props`
  std::optional<float> scaleFinish;   ///< `Finish`
};

const LevelFitRow& LevelFitFor(float ratio);

}  // namespace content::screen_fit
