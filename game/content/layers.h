#pragma once
// The game's named physics layers and which of them touch.

namespace content {

inline constexpr int kLayerPlayer = 8;
inline constexpr int kLayerVehicles = 9;
inline constexpr int kLayerGround = 10;
/// Turret projectiles: they hit bodies and platforms but not each other.
inline constexpr int kLayerProjectile = 12;
/// Coins and items: only the ragdoll, its vehicle and its magnet circle touch
/// them (not projectiles, meteors or props).
inline constexpr int kLayerPickup = 14;
/// The magnet booster's circle: it only meets pickups, so the ragdoll's root
/// never hears it overlap a platform.
inline constexpr int kLayerMagnet = 15;

/// Editor items while a level is edited (played levels put them on 0, "Default").
inline constexpr int kLayerCustomize = 16;

/// Names the layers and sets the collision matrix; safe to call again.
void RegisterLayers();

}  // namespace content
