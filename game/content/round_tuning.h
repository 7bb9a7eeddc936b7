#pragma once
// Tunable values of a try: the power bar, the poses and the first test map.
#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace content {

/// Seconds for the power bar to go from 0 to 1.
inline constexpr float kDurationClick = 1.0f;

/// A starting pose: where the root spawns, where its launch arrow points and
/// how hard it launches, and the posture of its template (degrees each part
/// turns from standing, relative to the part it hangs from).
struct PoseSpec {
  std::string_view name;
  eng::Vec2 posStart;  ///< the ragdoll root's spawn point
  eng::Vec2 arrow;     ///< the arrow object (the launch force's point of application)
  eng::Vec2 posEnd;    ///< what the arrow aims at
  float power;
  std::array<std::pair<std::string_view, float>, 6> posture;
};

// Full power gives the root a one-step force of 2 × power; with this
// ragdoll's 22 kg that is about 25 m/s of launch speed, under Box2D's cap of
// 2 m per 0.02 s step.
inline constexpr std::array<PoseSpec, 3> kPoses{{
    {"Stand", {0, 1.25f}, {-0.45f, 1.2f}, {1.0f, 2.2f}, 14000,
     {{{"arm_upper_l", -20}, {"arm_upper_r", 20}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}}},
    {"Superman", {-9.0f, 4.45f}, {-9.45f, 4.45f}, {-7.0f, 5.4f}, 15000,
     {{{"arm_upper_l", -150}, {"arm_upper_r", 150}, {"leg_upper_l", 10}, {"leg_upper_r", -10}, {"", 0}, {"", 0}}}},
    {"Crouch", {-4.0f, 0.95f}, {-4.5f, 0.9f}, {-2.0f, 2.6f}, 16000,
     {{{"leg_upper_l", -70}, {"leg_lower_l", 90}, {"leg_upper_r", -70}, {"leg_lower_r", 90}, {"arm_upper_l", -60}, {"arm_upper_r", 60}}}},
}};

/// The level's platforms: a box in world units, tagged "PLATFORM", each with a
/// trigger area over its top.
struct PlatformSpec {
  eng::Vec2 center, size;
  float rotation;
};

inline constexpr std::array<PlatformSpec, 7> kTestMapPlatforms{{
    {{60, -1}, {180, 2}, 0},        // the ground
    {{-9, 1.5f}, {3, 3}, 0},        // the raised start block
    {{14, 2.5f}, {6, 0.6f}, 15},    // a ramp
    {{24, 6}, {5, 0.6f}, -10},
    {{33, 2}, {3, 4}, 0},           // a block to bounce off
    {{70, 9}, {8, 0.6f}, 0},        // beyond the wall: a high shelf
    {{95, 4}, {2, 8}, 0},           // and a post
}};

/// Walls that close the map; they are platforms too, so a body resting
/// against one comes to rest normally.
inline constexpr std::array<PlatformSpec, 3> kTestMapWalls{{
    {{-25, 15}, {2, 34}, 0},
    {{148, 15}, {2, 34}, 0},
    {{48, 15}, {3, 30}, 0},  // the wall a full-power launch smashes into
}};

/// Half the height of the trigger area over a platform's top.
inline constexpr float kTriggerAreaHeight = 1.0f;

}  // namespace content
