#pragma once
// The game's named physics layers and which of them touch.

namespace content {

inline constexpr int kLayerPlayer = 8;
inline constexpr int kLayerVehicles = 9;
inline constexpr int kLayerGround = 10;
/// Turret projectiles: they hit bodies and platforms but not each other.
inline constexpr int kLayerProjectile = 12;

/// Names the layers and sets the collision matrix; safe to call again.
void RegisterLayers();

}  // namespace content
