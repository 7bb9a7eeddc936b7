#pragma once
// Sizes, layers and looks of the level's coins, items and banners.
#include "engine/core/math.h"
#include "game/content/layers.h"

namespace content {

// Coins and items sit on kLayerPickup and the magnet circle on kLayerMagnet
// (game/content/layers.h).

inline constexpr float kCoinRadius = 0.35f;
inline constexpr float kItemRadius = 0.6f;
inline constexpr float kMagnetRadius = 4.0f;

inline constexpr const char* kTakeItemEffectTemplate = "EF_TakeItem";
inline constexpr const char* kBannerGotTemplate = "ItemBannerGot";
inline constexpr const char* kBannerGatTemplate = "ItemBannerGat";

}  // namespace content
