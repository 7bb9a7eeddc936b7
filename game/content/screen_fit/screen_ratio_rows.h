#pragma once
// The layout tables are keyed on the stored screen ratio ("scrensize", two
// decimals). Rows match exact single-precision values only; every other
// ratio takes the table's default row, so a 9:5 screen (1.8) is laid out
// like the widest phones rather than like 16:9.
#include <span>

namespace content::screen_fit {

/// The one or two ratios a row applies to.
struct Ratios {
  float a, b;
  constexpr Ratios(float only) : a(only), b(only) {}
  constexpr Ratios(float first, float second) : a(first), b(second) {}
  constexpr bool Has(float ratio) const { return ratio == a || ratio == b; }
};

template <class Values>
struct RatioRow {
  Ratios ratios;
  Values values;
};

/// The values of the first row listing `ratio` exactly, else `fallback`.
template <class Values>
const Values& LookupRow(std::span<const RatioRow<Values>> rows, const Values& fallback, float ratio) {
  for (const auto& row : rows)
    if (row.ratios.Has(ratio)) return row.values;
  return fallback;
}

/// The stored screen ratio of the current run.
float StoredScreenRatio();

}  // namespace content::screen_fit
