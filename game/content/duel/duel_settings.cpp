/*
 * Turns a screen ratio into the lobby's and the match's panel scales and the place of the results
 * table. Ratios are matched with listed two-decimal values, not ranges, so a ratio between two
 * entries gets the fallback.
 */
#include "game/content/duel/duel_settings.h"

#include <cmath>

#include "engine/core/format.h"

namespace content::duel {

float LobbyPanelScale(float r) {
  // Exact stored ratios (two decimals); anything unlisted takes the smallest.
  struct Row {
    float ratio, scale;
  };
  static constexpr Row kRows[] = {{1.33f, 1}, {1.43f, 1}, {1.5f, 1},    {1.6f, 1},     {1.67f, 1},   {1.78f, 1},
                                  {1.89f, 1}, {2.0f, 0.85f}, {2.06f, 0.84f}, {2.08f, 0.84f}, {2.11f, 0.82f},
                                  {2.16f, 0.82f}, {2.17f, 0.82f}};
  // The tolerance absorbs float error yet is far below the 0.01 between neighbouring entries.
  for (const Row& row : kRows)
    if (std::fabs(r - row.ratio) < 1e-4f) return row.scale;
  return 0.8f;
}

bool IsWideMatchRatio(float r) {
  static constexpr float kWide[] = {2.0f, 2.06f, 2.11f, 2.16f, 2.17f};
  for (float w : kWide)
    if (std::fabs(r - w) < 1e-4f) return true;
  return false;
}

float MatchPanelScale(float storedRatio) { return IsWideMatchRatio(storedRatio) ? 0.85f : 0.95f; }

Placement ResultContentPlacement(int width, int height) {
  // 2340 x 1080 is 2.1667, rounded to 2.17, hence wide; 2400 x 1080 gives 2.22, which is not
  // listed. A height of 0 gives ratio 0 and the normal placement.
  double r = height > 0 ? eng::RoundHalfEven(double(width) / height * 100) / 100 : 0;
  return IsWideMatchRatio(float(r)) ? Placement{545, 118, 0.85f} : Placement{608, 130, 0.95f};
}

}  // namespace content::duel
