#pragma once
// Where a map puts its coins and its item spots.
#include <span>

#include "engine/core/math.h"

namespace content {

/// `count` coins from `start`, `step` apart.
struct CoinRow {
  eng::Vec2 start;
  eng::Vec2 step;
  int count;
};

struct PickupLayout {
  /// One item spot per item group; the last group is the first-play one.
  std::span<const eng::Vec2> itemSpots;
  /// One coin group per row.
  std::span<const CoinRow> coinGroups;
};

}  // namespace content
