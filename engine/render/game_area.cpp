/*
 * Works out the drawing size inside a window, keeping the full width and reducing the height when
 * it is too narrow.
 */
#include "engine/render/game_area.h"

#include <algorithm>
#include <cmath>

namespace eng {

PixelSize GameAreaFor(int windowWidth, int windowHeight, float narrowestRatio) {
  const int w = std::max(1, windowWidth), h = std::max(1, windowHeight);
  if (narrowestRatio <= 0 || float(w) >= float(h) * narrowestRatio) return {w, h};
  // A 720x1280 window with ratio 1.5 gives 720x480.
  return {w, std::max(1, int(std::lround(float(w) / narrowestRatio)))};
}

}  // namespace eng
