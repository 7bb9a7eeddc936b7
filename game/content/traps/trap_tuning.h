#pragma once
// Sizes, masses and timings of the trap items and their projectiles. The
// salvos push a projectile with a force for one physics step (3500 N for a
// shuriken, 3000 N for a knife or a spike), so at the 0.02 s step a mass of
// m kg leaves at 70 / m or 60 / m units per second.
#include "engine/core/math.h"

namespace content {

// --- the items (their box colliders, unscaled) --------------------------------
inline constexpr eng::Vec2 kShurikenThrowerSize{1.0f, 0.8f};
inline constexpr eng::Vec2 kKnifeThrowerSize{1.0f, 1.6f};
inline constexpr eng::Vec2 kSpikeLauncherSize{0.6f, 1.6f};
/// Row heights of the three-row throwers, top to bottom as rows 0, 1, 2.
inline constexpr float kBladeRowY[3] = {0.5f, 0.0f, -0.5f};

// --- projectiles ------------------------------------------------------------------
inline constexpr float kShurikenRadius = 0.22f;
inline constexpr float kShurikenMass = 3;  // about 23 units/s
inline constexpr eng::Vec2 kKnifeSize{0.7f, 0.12f};
inline constexpr float kKnifeMass = 2.5f;  // about 24 units/s
inline constexpr eng::Vec2 kSpikeSize{0.14f, 0.6f};
inline constexpr float kSpikeMass = 2.5f;

// --- bear trap ----------------------------------------------------------------------
inline constexpr eng::Vec2 kBearTrapBaseSize{1.8f, 0.25f};
/// The zone above the plate whose entries snap the jaws.
inline constexpr eng::Vec2 kBearTrapZoneSize{1.8f, 1.3f};
inline constexpr eng::Vec2 kJawSize{0.8f, 0.1f};
/// A jaw lies flat when open and turns this far to stand up shut.
inline constexpr float kJawClosedDegrees = 80;
inline constexpr float kJawSwingSeconds = 0.3f;

// --- chain --------------------------------------------------------------------------
inline constexpr int kChainLinks = 8;
inline constexpr float kChainLinkRadius = 0.14f;
inline constexpr float kChainLinkGap = 0.06f;  // between two links
inline constexpr float kChainLinkMass = 0.4f;
/// The last link is the weight: this much larger and heavier.
inline constexpr float kChainWeightScale = 2.2f;
inline constexpr float kChainWeightMass = 4;
inline constexpr float kChainWidth = 0.8f;

// --- TNT item --------------------------------------------------------------------
inline constexpr float kTntItemMass = 1.5f;

}  // namespace content
