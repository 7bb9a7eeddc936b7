#pragma once
// The eleven vehicles as data. A vehicle's origin is its chassis centre; it
// spawns with the origin 1.25 above the ground, so wheels reach down to
// y = −1.25. Positions are in the vehicle's space, x forward (to the right).
#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace content {

struct WheelSpec {
  eng::Vec2 center;
  float radius;
};

/// A part that breaks off under load (its weld's break force in N).
struct BreakablePartSpec {
  std::string_view name;
  eng::Vec2 center, size;
  eng::Color color;
  float mass;
  float breakForce;
};

/// The rider's posture: degrees each part turns from standing (as the poses).
using RiderPosture = std::array<std::pair<std::string_view, float>, 6>;

struct VehicleEntry {
  std::string_view name;
  std::string_view keyName;  ///< the owned key's prefix; empty: free
  int price;
  eng::Color color;
  eng::Vec2 chassisCenter, chassisSize;
  float chassisMass;
  std::array<WheelSpec, 2> wheels;
  float wheelMass;
  float wheelBreakForce;
  float speedMotor;  ///< degrees/s (negative rolls to the right)
  std::array<BreakablePartSpec, 2> parts;
  eng::Vec2 seat;      ///< where the rider's hips sit
  float seatWidth;     ///< the seat the hips rest on
  bool arms;           ///< the rider's hands are jointed to the vehicle
  bool isChair;        ///< the hands hold the first breakable part (a cart's handle)
  float breakForceARM;
  std::array<RiderPosture, 2> variants;
  int variantCount;
};

namespace vehicle_postures {
// Sitting: thighs forward, shins down, arms reaching forward to a bar.
inline constexpr RiderPosture kSit{{{"leg_upper_l", 80}, {"leg_lower_l", -80}, {"leg_upper_r", 80},
                                    {"leg_lower_r", -80}, {"arm_upper_l", 60}, {"arm_upper_r", 60}}};
// Sitting, leaning into the ride with the arms higher.
inline constexpr RiderPosture kSitLean{{{"leg_upper_l", 70}, {"leg_lower_l", -90}, {"leg_upper_r", 90},
                                        {"leg_lower_r", -70}, {"arm_upper_l", 85}, {"arm_upper_r", 85}}};
// Standing on a deck, arms out.
inline constexpr RiderPosture kStand{{{"arm_upper_l", -50}, {"arm_upper_r", 50}, {"leg_upper_l", 10},
                                      {"leg_upper_r", -10}, {"", 0}, {"", 0}}};
// Standing and pushing a handle in front.
inline constexpr RiderPosture kPush{{{"arm_upper_l", 70}, {"arm_upper_r", 70}, {"leg_upper_l", -15},
                                     {"leg_upper_r", 15}, {"", 0}, {"", 0}}};
}  // namespace vehicle_postures

namespace vp = vehicle_postures;

constexpr eng::Color kSteelGrey{0.45f, 0.47f, 0.52f, 1};
constexpr eng::Color kDarkGrey{0.22f, 0.23f, 0.26f, 1};

// Wheel bottoms sit at y = −1.25; a wheel centre is at −1.25 + radius.
inline constexpr std::array<VehicleEntry, 11> kVehicles{{
    {"Bicycle", "", 0, {0.85f, 0.20f, 0.20f, 1}, {0, -0.55f}, {1.6f, 0.14f}, 12,
     {{{{-0.8f, -0.8f}, 0.45f}, {{0.8f, -0.8f}, 0.45f}}}, 2, 2600, -1400,
     {{{"Handlebar", {0.78f, 0.05f}, {0.12f, 0.9f}, kSteelGrey, 1.5f, 1500},
       {"Basket", {1.05f, -0.2f}, {0.4f, 0.3f}, {0.7f, 0.5f, 0.25f, 1}, 1, 900}}},
     {-0.15f, -0.25f}, 0.4f, true, false, 900, {vp::kSit, vp::kSitLean}, 2},
    {"Skateboard", "vehicle_skateboard", 300, {0.20f, 0.55f, 0.85f, 1}, {0, -1.0f}, {1.5f, 0.1f}, 6,
     {{{{-0.55f, -1.13f}, 0.12f}, {{0.55f, -1.13f}, 0.12f}}}, 0.6f, 1500, -3000,
     {{{"Nose", {0.85f, -0.95f}, {0.25f, 0.08f}, {0.15f, 0.40f, 0.70f, 1}, 0.4f, 700},
       {"Tail", {-0.85f, -0.95f}, {0.25f, 0.08f}, {0.15f, 0.40f, 0.70f, 1}, 0.4f, 700}}},
     {0, 0.05f}, 0.4f, false, false, 0, {vp::kStand, vp::kStand}, 1},
    {"ShoppingCart", "vehicle_cart", 600, {0.70f, 0.72f, 0.78f, 1}, {0.2f, -0.55f}, {1.5f, 0.9f}, 10,
     {{{{-0.4f, -1.1f}, 0.15f}, {{0.8f, -1.1f}, 0.15f}}}, 0.8f, 1800, -2500,
     {{{"CartHandle", {-0.65f, -0.05f}, {0.1f, 0.6f}, kSteelGrey, 1, 1300},
       {"CartBasket", {0.2f, 0.0f}, {1.4f, 0.2f}, {0.55f, 0.6f, 0.66f, 1}, 1.5f, 1100}}},
     {-1.15f, 0.0f}, 0.3f, true, true, 800, {vp::kPush, vp::kPush}, 1},
    {"GoKart", "vehicle_kart", 900, {0.95f, 0.65f, 0.10f, 1}, {0, -0.85f}, {2.0f, 0.3f}, 25,
     {{{{-0.75f, -0.95f}, 0.3f}, {{0.75f, -0.95f}, 0.3f}}}, 2, 3200, -1800,
     {{{"SteeringWheel", {0.55f, -0.35f}, {0.1f, 0.5f}, kDarkGrey, 1, 1500},
       {"Spoiler", {-0.95f, -0.4f}, {0.35f, 0.12f}, {0.8f, 0.15f, 0.1f, 1}, 0.8f, 1000}}},
     {-0.25f, -0.45f}, 0.6f, true, false, 1000, {vp::kSit, vp::kSitLean}, 2},
    {"Scooter", "vehicle_scooter", 1200, {0.30f, 0.75f, 0.45f, 1}, {0, -0.95f}, {1.4f, 0.12f}, 8,
     {{{{-0.6f, -1.0f}, 0.25f}, {{0.6f, -1.0f}, 0.25f}}}, 1, 2200, -2000,
     {{{"ScooterBar", {0.62f, -0.1f}, {0.1f, 1.6f}, kSteelGrey, 1, 1400},
       {"Fender", {-0.6f, -0.7f}, {0.5f, 0.08f}, kDarkGrey, 0.4f, 800}}},
     {-0.1f, 0.1f}, 0.4f, true, false, 900, {vp::kPush, vp::kPush}, 1},
    {"Motorbike", "vehicle_motorbike", 1600, {0.15f, 0.15f, 0.18f, 1}, {0, -0.5f}, {1.7f, 0.4f}, 40,
     {{{{-0.85f, -0.8f}, 0.45f}, {{0.85f, -0.8f}, 0.45f}}}, 4, 4200, -1600,
     {{{"Tank", {0.35f, -0.15f}, {0.6f, 0.3f}, {0.85f, 0.1f, 0.1f, 1}, 2, 2000},
       {"Exhaust", {-0.6f, -0.75f}, {0.7f, 0.12f}, kSteelGrey, 1, 1200}}},
     {-0.3f, -0.05f}, 0.6f, true, false, 1100, {vp::kSit, vp::kSitLean}, 2},
    {"Wheelchair", "vehicle_wheelchair", 2000, {0.25f, 0.35f, 0.65f, 1}, {0, -0.6f}, {0.9f, 0.12f}, 12,
     {{{{-0.2f, -0.75f}, 0.5f}, {{0.55f, -1.1f}, 0.15f}}}, 2, 2400, -1500,
     {{{"Backrest", {-0.45f, -0.05f}, {0.1f, 0.9f}, kDarkGrey, 1, 1300},
       {"Footrest", {0.6f, -0.85f}, {0.3f, 0.08f}, kSteelGrey, 0.5f, 800}}},
     {-0.1f, -0.3f}, 0.6f, false, false, 0, {vp::kSit, vp::kSit}, 1},
    {"Pickup", "vehicle_pickup", 2600, {0.20f, 0.45f, 0.75f, 1}, {0, -0.4f}, {3.2f, 0.7f}, 90,
     {{{{-1.1f, -0.8f}, 0.45f}, {{1.1f, -0.8f}, 0.45f}}}, 5, 6000, -1300,
     {{{"Tailgate", {-1.55f, 0.15f}, {0.12f, 0.5f}, {0.15f, 0.35f, 0.6f, 1}, 3, 2500},
       {"Bumper", {1.65f, -0.55f}, {0.15f, 0.3f}, kSteelGrey, 2, 2500}}},
     {-0.7f, 0.15f}, 0.8f, false, false, 0, {vp::kSit, vp::kStand}, 2},
    {"MonsterTruck", "vehicle_monster", 3200, {0.45f, 0.75f, 0.20f, 1}, {0, 0.55f}, {3.0f, 0.7f}, 260,
     {{{{-1.2f, -0.45f}, 0.8f}, {{1.2f, -0.45f}, 0.8f}}}, 8, 9000, -1000,
     {{{"RollBar", {-0.2f, 1.3f}, {1.2f, 0.12f}, kDarkGrey, 3, 3000},
       {"Lights", {1.2f, 1.05f}, {0.5f, 0.2f}, {1, 0.9f, 0.3f, 1}, 1, 2000}}},
     {-0.5f, 1.15f}, 0.8f, true, false, 1400, {vp::kSit, vp::kSitLean}, 2},
    {"Tractor", "vehicle_tractor", 4000, {0.85f, 0.30f, 0.15f, 1}, {0.1f, -0.1f}, {2.2f, 0.7f}, 240,
     {{{{-0.8f, -0.5f}, 0.75f}, {{1.0f, -0.85f}, 0.4f}}}, 7, 8000, -1000,
     {{{"Chimney", {0.8f, 0.55f}, {0.15f, 0.7f}, kDarkGrey, 1.5f, 1800},
       {"Hood", {0.75f, 0.35f}, {0.8f, 0.25f}, {0.7f, 0.2f, 0.1f, 1}, 3, 3000}}},
     {-0.4f, 0.5f}, 0.6f, true, false, 1400, {vp::kSit, vp::kSit}, 1},
    {"Bus", "vehicle_bus", 5000, {0.95f, 0.80f, 0.15f, 1}, {0, 0.35f}, {5.0f, 1.6f}, 200,
     {{{{-1.7f, -0.75f}, 0.5f}, {{1.7f, -0.75f}, 0.5f}}}, 6, 12000, -900,
     {{{"Door", {2.3f, 0.6f}, {0.12f, 1.0f}, {0.8f, 0.65f, 0.1f, 1}, 4, 3500},
       {"Mirror", {2.6f, 1.0f}, {0.3f, 0.12f}, kDarkGrey, 1, 2000}}},
     {1.5f, 0.55f}, 1.0f, true, false, 1600, {vp::kSit, vp::kSit}, 1},
}};

/// How hard the eject throws the rider: the direction from the first eject
/// marker to the second, in the vehicle's space (times the eject power).
inline constexpr eng::Vec2 kEjectFrom{0, 0}, kEjectTo{0.6f, 1};
/// Wheel suspension.
inline constexpr float kSuspensionFrequency = 6, kSuspensionDamping = 0.7f;

}  // namespace content
