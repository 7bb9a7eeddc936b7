#pragma once
// The stick figure: its parts, their shapes, masses, hinge anchors and the
// hinge limit pairs of each phase. Units are metres and kilograms; the root
// (hips) sits at the ragdoll's origin, y up. Angles are degrees, CCW.
#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace content {

struct LimitPair {
  float lower, upper;
};

enum class PartShape { Box, Circle };

struct RagdollPartSpec {
  std::string_view name;
  std::string_view parent;  ///< body the hinge connects to ("" for the root's direct children: the root)
  PartShape shape;
  eng::Vec2 center;  ///< part centre relative to the root, standing pose
  eng::Vec2 size;    ///< box width × height, or circle diameter in x
  float mass;
  eng::Vec2 anchor;  ///< hinge point relative to the root
  float maxForce;    ///< reaction force for full damage
  LimitPair angleNormal, angleOnJump, angleIdleWithVehicle;
  bool hidden;       ///< drawn in the darker shade (the far arm and leg)
};

inline constexpr float kRootMass = 4.0f;
inline constexpr eng::Vec2 kRootSize{0.34f, 0.26f};
/// Radius of the root's trigger area, which feels "PLATFORM" and pad areas.
inline constexpr float kRootSensorRadius = 0.9f;
/// Inertia the ragdoll's parts get at spawn and at the tumble switch.
inline constexpr float kInertiaAtSpawn = 0.34f;
inline constexpr float kInertiaTumbling = 0.05f;
/// Scaled seconds from a bounce pad's press to its release.
inline constexpr float kPadReleaseDelay = 0.2f;

// Reaction forces here are Box2D's point-constraint force of each hinge in
// newtons, so `maxForce` is tuned against this ragdoll's masses. The part
// that meets a wall first takes the peak (a full-power crash: about 3400 N on
// the lower spine); the parts behind it are already held back by their hinges and
// feel 300-800 N, landings 500-2000 N. So the light limbs and the head break
// at a lower force than the torso: a crash breaks a few bones, a gentle
// launch (a fifth of the bar, under 600 N) breaks none.
inline constexpr std::array<RagdollPartSpec, 12> kRagdollParts{{
    {"spine", "", PartShape::Box, {0, 0.27f}, {0.30f, 0.28f}, 2.2f, {0, 0.13f}, 3000, {-15, 15}, {-35, 35}, {-5, 5}, false},
    {"spine (1)", "spine", PartShape::Box, {0, 0.53f}, {0.30f, 0.26f}, 2.0f, {0, 0.40f}, 2500, {-15, 15}, {-35, 35}, {-5, 5}, false},
    {"spine (2)", "spine (1)", PartShape::Box, {0, 0.77f}, {0.32f, 0.24f}, 2.0f, {0, 0.65f}, 2500, {-15, 15}, {-35, 35}, {-5, 5}, false},
    {"head", "spine (2)", PartShape::Circle, {0, 1.12f}, {0.40f, 0.40f}, 1.4f, {0, 0.90f}, 2000, {-30, 30}, {-50, 50}, {-10, 10}, false},
    {"arm_upper_l", "spine (2)", PartShape::Box, {-0.24f, 0.68f}, {0.12f, 0.34f}, 0.8f, {-0.22f, 0.85f}, 800, {-160, 30}, {-170, 60}, {-90, -60}, true},
    {"arm_lower_l", "arm_upper_l", PartShape::Box, {-0.24f, 0.36f}, {0.11f, 0.32f}, 0.6f, {-0.24f, 0.52f}, 700, {-10, 140}, {-10, 150}, {20, 40}, true},
    {"arm_upper_r", "spine (2)", PartShape::Box, {0.24f, 0.68f}, {0.12f, 0.34f}, 0.8f, {0.22f, 0.85f}, 800, {-30, 160}, {-60, 170}, {60, 90}, false},
    {"arm_lower_r", "arm_upper_r", PartShape::Box, {0.24f, 0.36f}, {0.11f, 0.32f}, 0.6f, {0.24f, 0.52f}, 700, {-140, 10}, {-150, 10}, {-40, -20}, false},
    {"leg_upper_l", "", PartShape::Box, {-0.09f, -0.32f}, {0.15f, 0.44f}, 1.6f, {-0.09f, -0.10f}, 1200, {-100, 30}, {-120, 45}, {-95, -80}, true},
    {"leg_lower_l", "leg_upper_l", PartShape::Box, {-0.09f, -0.80f}, {0.13f, 0.44f}, 1.2f, {-0.09f, -0.56f}, 1000, {0, 130}, {-5, 140}, {80, 95}, true},
    {"leg_upper_r", "", PartShape::Box, {0.09f, -0.32f}, {0.15f, 0.44f}, 1.6f, {0.09f, -0.10f}, 1200, {-100, 30}, {-120, 45}, {-95, -80}, false},
    {"leg_lower_r", "leg_upper_r", PartShape::Box, {0.09f, -0.80f}, {0.13f, 0.44f}, 1.2f, {0.09f, -0.56f}, 1000, {0, 130}, {-5, 140}, {80, 95}, false},
}};

}  // namespace content
