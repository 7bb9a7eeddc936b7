#pragma once
// Sizes, layers and looks of the level's coins, items and banners.
#include "engine/core/math.h"

namespace content {

/// Coins and items sit on a layer of their own so only the ragdoll, its
/// vehicle and its magnet circle touch them (not projectiles, meteors or props).
inline constexpr int kLayerPickup = 14;
/// The magnet booster's circle: it only meets pickups, so the ragdoll's root
/// never hears it overlap a platform.
inline constexpr int kLayerMagnet = 15;

inline constexpr float kCoinRadius = 0.35f;
inline constexpr float kItemRadius = 0.6f;
inline constexpr float kMagnetRadius = 4.0f;
/// Where the coins fly: near the coin counter, relative to the camera.
inline constexpr eng::Vec2 kCoinsFinishOffset{-9, 5};

inline constexpr const char* kTakeItemEffectTemplate = "EF_TakeItem";
inline constexpr const char* kBannerGotTemplate = "ItemBannerGot";
inline constexpr const char* kBannerGatTemplate = "ItemBannerGat";

}  // namespace content
