/*
 * Picks the level scene's button scales by exact ratio, falling back to `kDefault` for an unlisted
 * one.
 */
#include "game/content/screen_fit/level_fit_table.h"

#include <array>

#include "game/content/screen_fit/screen_ratio_rows.h"

namespace content::screen_fit {
namespace {

using Row = RatioRow<LevelFitRow>;

// The empty 2.0 row must stay: it leaves both scales alone, whereas without it 2.0 would take the
// default 0.92 and 0.88.
const std::array kRows{
    Row{{1.33f}, {1.15f, {}}},        Row{{1.43f, 1.5f}, {1.13f, {}}}, Row{{1.6f, 1.67f}, {1.16f, {}}},
    Row{{1.78f}, {1.15f, {}}},        Row{{1.89f}, {1.1f, {}}},        Row{{2.0f}, {{}, {}}},
    Row{{2.06f, 2.08f}, {{}, 0.97f}}, Row{{2.11f}, {0.97f, 0.95f}},    Row{{2.16f, 2.17f}, {0.95f, 0.9f}},
};
const LevelFitRow kDefault{0.92f, 0.88f};

}  // namespace

const LevelFitRow& LevelFitFor(float ratio) { return LookupRow<LevelFitRow>(kRows, kDefault, ratio); }

}  // namespace content::screen_fit
