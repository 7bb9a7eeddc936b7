#include "game/content/duel/duel_settings.h"

#include <cmath>

namespace content::duel {

float LobbyPanelScale(float r) {
  // Exact stored ratios (two decimals); anything unlisted takes the smallest.
  struct Row {
    float ratio, scale;
  };
  static constexpr Row kRows[] = {{1.33f, 1}, {1.43f, 1}, {1.5f, 1},    {1.6f, 1},     {1.67f, 1},   {1.78f, 1},
                                  {1.89f, 1}, {2.0f, 0.85f}, {2.06f, 0.84f}, {2.08f, 0.84f}, {2.11f, 0.82f},
                                  {2.16f, 0.82f}, {2.17f, 0.82f}};
  for (const Row& row : kRows)
    if (std::fabs(r - row.ratio) < 1e-4f) return row.scale;
  return 0.8f;
}

}  // namespace content::duel
