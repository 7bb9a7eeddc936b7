/*
 * Supplies the home screen's scales and ad icon rectangle for a stored ratio. `HomeFitFor` scans
 * the rows from the top and returns a reference to a static row, `kDefault` when none matches.
 */
#include "game/content/screen_fit/home_fit_table.h"

#include <array>

#include "game/content/screen_fit/screen_ratio_rows.h"

namespace content::screen_fit {
namespace {

using Row = RatioRow<HomeFitRow>;
using V = eng::Vec2;

// Empty fields are deliberate: at 1.78 only the two map scales are set, while at 1.6 only the
// icon's size and position are.
const std::array kRows{
    Row{{1.33f}, {1.0f, 0.8f, {}, V{18.69f, 24.07f}, V{-42.3f, 1.1f}}},
    Row{{1.43f}, {1.0f, 0.8f, {}, V{15.75f, 20.28f}, V{-38.7f, 0.8f}}},
    Row{{1.5f}, {1.0f, 0.82f, {}, V{19.52f, 25.14f}, V{-43.2f, 0.41f}}},
    Row{{1.6f, 1.67f}, {{}, {}, {}, V{17.403f, 22.413f}, V{-42.38f, 0.43f}}},
    Row{{1.78f, 1.89f}, {1.0f, 0.8f, {}, {}, {}}},
    Row{{2.0f}, {0.85f, 0.68f, 0.85f, V{17.37f, 22.37f}, V{-40.0f, 0.61f}}},
    Row{{2.06f}, {0.85f, 0.68f, 0.85f, V{16.75f, 21.57f}, V{-39.9f, 0.3f}}},
    Row{{2.08f}, {0.85f, 0.67f, 0.85f, V{16.75f, 21.57f}, V{-39.9f, 0.3f}}},
    Row{{2.11f}, {0.84f, 0.66f, 0.84f, {}, {}}},
    Row{{2.16f, 2.17f}, {0.82f, 0.65f, 0.82f, {}, {}}},
};
const HomeFitRow kDefault{0.8f, 0.63f, 0.78f, {}, {}};

}  // namespace

const HomeFitRow& HomeFitFor(float ratio) { return LookupRow<HomeFitRow>(kRows, kDefault, ratio); }

}  // namespace content::screen_fit
