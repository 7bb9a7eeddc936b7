/*
 * Finds the map list's layout for a screen ratio by exact match in a constant table, and returns a
 * reference to static data that stays valid for the whole run.
 */
#include "game/content/screen_fit/map_view_fit_table.h"

#include <array>

#include "game/content/screen_fit/screen_ratio_rows.h"

namespace content::screen_fit {
namespace {

using Row = RatioRow<MapViewFitRow>;
using V = eng::Vec2;

// The keys are float literals because rows match with ==: 1.78f finds its row, while 1.8f falls
// through to kDefault. These rows leave placeGroup false, so only the default moves the maps
// group.
const std::array kRows{
    Row{{1.33f}, {V{805, 585}, V{-111, -30}, V{1, 1}, {}}},
    Row{{1.43f}, {V{1029, 585}, V{-83.8f, -30}, V{1, 1}, {}}},
    Row{{1.5f}, {V{868, 585}, V{-105, -30}, V{1, 1}, {}}},
    Row{{1.6f}, {V{969, 585}, V{-91, -30}, V{0.98f, 0.98f}, {}}},
    Row{{1.67f}, {V{990, 585}, V{-104, -30}, V{1, 1}, {}}},
    Row{{1.78f, 1.89f}, {V{1150, 585}, V{-64.4f, -30}, V{1, 1}, {}}},
    Row{{2.0f}, {V{1191, 585}, V{-128.4f, -30}, V{0.89f, 0.89f}, {}}},
    Row{{2.06f, 2.08f}, {V{1192, 585}, V{-128.4f, -30}, V{0.86f, 0.86f}, 7.8f}},
    Row{{2.11f}, {V{1271, 585}, V{-136.5f, -30}, V{0.83f, 0.83f}, 7.8f}},
    Row{{2.16f, 2.17f}, {V{1156, 585}, V{-61, -30}, V{0.8f, 0.8f}, {}}},
};
// The group's z scale (0.86) has no counterpart in a 2D transform.
const MapViewFitRow kDefault{V{1135, 490}, V{-72, -40}, V{0.83f, 0.83f}, {}, true};

}  // namespace

const MapViewFitRow& MapViewFitFor(float ratio) { return LookupRow<MapViewFitRow>(kRows, kDefault, ratio); }

}  // namespace content::screen_fit
