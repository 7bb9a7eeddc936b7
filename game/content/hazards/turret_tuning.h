#pragma once
// Tuning of the map turrets and their projectiles. The ragdoll stands about
// 2 units tall and weighs 22 kg; projectiles are heavy enough that a hit on a
// limb strains its hinge past the scoring threshold. Projectiles fly on
// kLayerProjectile (game/content/layers.h).
#include "engine/core/math.h"
#include "game/content/layers.h"

namespace content {

// Templates.
inline constexpr const char* kTurretArrowTemplate = "TurretArrow";
inline constexpr const char* kRainArrowTemplate = "RainArrow";
inline constexpr const char* kCanonBallTemplate = "CanonBall";
inline constexpr const char* kRocketTemplate = "Rocket";
inline constexpr const char* kTurretBulletTemplate = "TurretBullet";

// Arrows: units per second = speed factor × 0.02.
inline constexpr float kTurretArrowSpeed = 800;  // 16 units/s
inline constexpr float kRainArrowSpeed = 700;    // 14 units/s
inline constexpr float kArrowMass = 1.0f;
inline constexpr eng::Vec2 kArrowSize{0.9f, 0.08f};

// Cannon balls and bullets: units per second.
inline constexpr float kCanonBallSpeed = 18;
inline constexpr float kCanonBallRadius = 0.28f;
inline constexpr float kCanonBallMass = 6;
inline constexpr float kBulletSpeed = 25;
inline constexpr float kBulletRadius = 0.09f;
inline constexpr float kBulletMass = 1.5f;

// Rockets (speed = MoveSpeed × frame time: about 9 units/s at 64 frames/s).
inline constexpr float kRocketMoveSpeed = 600;
inline constexpr float kRocketRotateSpeed = 3500;
inline constexpr eng::Vec2 kRocketSize{0.24f, 0.8f};
inline constexpr float kRocketMass = 3;

// Trigger zones (radius around the turret's pivot).
inline constexpr float kArrowZoneRadius = 7;
inline constexpr float kCanonZoneRadius = 9;
inline constexpr float kRocketZoneRadius = 12;
inline constexpr float kBulletZoneRadius = 7;

// The rain's column: arrows start at whole heights from its position up to
// this many units above it.
inline constexpr int kRainColumnHeight = 10;

// The bullet gun's muzzles (two barrels, two muzzles each).
inline constexpr int kBulletBarrels = 2;
inline constexpr float kBarrelSpacing = 0.45f;

}  // namespace content
