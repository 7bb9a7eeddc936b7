#pragma once
// The score rows of a level: points per unit of each counted quantity and the
// row's place on the end panel (coins first, as the panel reads its coins
// from row 0).
#include "game/play/score/score.h"

namespace content {

inline constexpr SCORE kCoinRow{0, 0, 0};
inline constexpr SCORE kDamageRow{0, 0, 1};
inline constexpr SCORE kAirTimeRow{100, 0, 2};     ///< per second in the air
inline constexpr SCORE kFlipRow{500, 0, 3};        ///< per flip
inline constexpr SCORE kBoneRow{250, 0, 4};        ///< per broken bone
inline constexpr SCORE kVehiclePartRow{300, 0, 5}; ///< per vehicle part broken off

}  // namespace content
