#pragma once
// Tunable values of the TNT boxes, TNT walls and meteor showers.
//
// The explosion pushes are forces for one physics step, and an explosion
// starts slow motion (0.2), so with the slow-motion setting on a push lands
// in a 0.004 s step: 6000 N at half the radius gives a 2 kg torso piece
// 6000 × 0.5 × 0.004 / 2 = 6 m/s and a 0.6 kg forearm about 20 m/s. With the
// setting off the same push is five times stronger (30 m/s on the torso),
// still under Box2D's 100 m/s step cap.
#include "engine/core/math.h"

namespace content {

// --- TNT boxes and walls -------------------------------------------------------
inline constexpr eng::Vec2 kTntSize{1, 1};
/// Approach speed (m/s) a box or wall survives: a part dropped from the height
/// of a standing ragdoll lands at about 5 m/s, a launched body at 10-25 m/s.
inline constexpr float kTntBreakForce = 6;
inline constexpr float kTntWallBreakForce = 6;

// --- the explosion of a box or a meteor ------------------------------------------
inline constexpr float kTntExplosionRadius = 5;
inline constexpr float kTntExplosionForce = 6000;

// --- meteors -------------------------------------------------------------------
inline constexpr float kMeteorRadius = 0.45f;
/// Heavy and fast, so a meteor that lands on a body part hits it hard.
inline constexpr float kMeteorMass = 8;
inline constexpr float kMeteorGravityScale = 1.5f;
inline constexpr int kMeteorsPerTry = 3;
inline constexpr float kMeteorSecondsDrop = 2;
/// Spawn points are spread over the shower's width this far apart.
inline constexpr float kMeteorSpawnSpacing = 4;

}  // namespace content
