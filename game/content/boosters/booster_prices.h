#pragma once
// What a booster costs in the level's booster panels.

namespace boosters {

/// One vane or one magnet, bought with coins instead of a rewarded ad.
inline constexpr int kBoosterPrice = 500;

}  // namespace boosters
