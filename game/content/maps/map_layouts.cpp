#include "game/content/maps/map_layouts.h"

namespace content {

namespace {

using K = HazardSpot::Kind;

// Every map keeps the start area of the first one: ground under x −30..20 at
// y 0 and the raised block the second pose stands on.
constexpr PlatformSpec kStartBlock{{-9, 1.5f}, {3, 3}, 0};
constexpr PlatformSpec kLeftWall{{-25, 15}, {2, 34}, 0};

// --- map 0: the test map (the scenarios launch into its wall at x = 48) ----------
// Map 0 has no hazards: its rounds (and the tests that launch into it) stay
// plain ragdoll against platforms.

// --- map 1: ramps and a turret alley ---------------------------------------------
constexpr std::array<PlatformSpec, 8> kMap1Platforms{{
    {{60, -1}, {180, 2}, 0},
    kStartBlock,
    {{12, 1.6f}, {9, 0.6f}, 20},     // the launch ramp
    {{28, 7}, {7, 0.6f}, -8},
    {{44, 11}, {6, 0.6f}, 12},
    {{64, 3}, {10, 0.6f}, -25},      // down ramp
    {{86, 1.5f}, {4, 3}, 0},         // a kicker block
    {{105, 8}, {12, 0.6f}, 0},       // a high bridge
}};
constexpr std::array<PlatformSpec, 2> kMap1Walls{{kLeftWall, {{148, 15}, {2, 34}, 0}}};
constexpr std::array<HazardSpot, 5> kMap1Hazards{{
    {K::ArrowTurret, {44, 11.8f}, 180},
    {K::ArrowRain, {60, 18}},
    {K::CannonTurret, {86, 3.5f}, 180},
    {K::BulletTurret, {105, 8.8f}, 180},
    {K::Tnt, {120, 0.5f}},
}};

// --- map 2: a staircase of towers and a TNT wall ---------------------------------
constexpr std::array<PlatformSpec, 8> kMap2Platforms{{
    {{60, -1}, {180, 2}, 0},
    kStartBlock,
    {{15, 3}, {5, 0.6f}, 0},
    {{23, 6}, {5, 0.6f}, 0},
    {{31, 9}, {5, 0.6f}, 0},
    {{39, 12}, {5, 0.6f}, 0},
    {{39, 5.7f}, {1.2f, 12}, 0},     // the tower under the top step
    {{92, 6}, {14, 0.6f}, 0},        // a landing deck past the TNT wall
}};
constexpr std::array<PlatformSpec, 3> kMap2Walls{{kLeftWall, {{148, 15}, {2, 34}, 0}, {{75, 6}, {2, 14}, 0}}};
constexpr std::array<HazardSpot, 5> kMap2Hazards{{
    {K::TntWall, {60, 0}, 0, 5},
    {K::Tnt, {39, 12.8f}},
    {K::RocketTurret, {92, 7}, 180},
    {K::ArrowTurret, {31, 9.8f}, 0},
    {K::Tnt, {110, 0.5f}},
}};

// --- map 3: a canyon under a meteor shower ----------------------------------------
constexpr std::array<PlatformSpec, 7> kMap3Platforms{{
    {{-5, -1}, {50, 2}, 0},          // the start side, up to x = 20
    {{97.5f, -1}, {105, 2}, 0},      // the far side, from x = 45
    {{32.5f, -13}, {25, 2}, 0},      // the canyon floor
    kStartBlock,
    {{14, 1.8f}, {8, 0.6f}, 18},     // the jump ramp at the rim
    {{32.5f, 4}, {4, 0.6f}, 0},      // a ledge in mid-air
    {{70, 5}, {8, 0.6f}, -15},
}};
constexpr std::array<PlatformSpec, 4> kMap3Walls{{
    kLeftWall,
    {{148, 15}, {2, 34}, 0},
    {{19, -7}, {2, 12}, 0},          // the canyon's sides
    {{46, -7}, {2, 12}, 0},
}};
constexpr std::array<HazardSpot, 4> kMap3Hazards{{
    {K::MeteorShower, {32, 26}, 24},
    {K::Tnt, {28, -11.5f}},
    {K::Tnt, {37, -11.5f}},
    {K::CannonTurret, {100, 1}, 180},
}};

// --- bonus map 0: a field of TNT ---------------------------------------------------
constexpr std::array<PlatformSpec, 4> kBonus0Platforms{{
    {{60, -1}, {180, 2}, 0},
    kStartBlock,
    {{12, 1.5f}, {7, 0.6f}, 22},
    {{50, 9}, {10, 0.6f}, 0},
}};
constexpr std::array<PlatformSpec, 2> kBonus0Walls{{kLeftWall, {{100, 15}, {2, 34}, 0}}};
constexpr std::array<HazardSpot, 8> kBonus0Hazards{{
    {K::Tnt, {22, 0.5f}},         {K::Tnt, {27, 0.5f}},         {K::Tnt, {32, 0.5f}},
    {K::TntWall, {40, 0}, 0, 4},  {K::Tnt, {50, 9.8f}},         {K::TntWall, {70, 0}, 0, 6},
    {K::Tnt, {85, 0.5f}},         {K::MeteorShower, {55, 28}, 40},
}};

// --- bonus map 1: a roofed gauntlet of turrets -------------------------------------
constexpr std::array<PlatformSpec, 4> kBonus1Platforms{{
    {{60, -1}, {180, 2}, 0},
    kStartBlock,
    {{55, 16}, {70, 0.6f}, 0},       // the roof
    {{40, 5}, {6, 0.6f}, -12},
}};
constexpr std::array<PlatformSpec, 2> kBonus1Walls{{kLeftWall, {{110, 15}, {2, 34}, 0}}};
constexpr std::array<HazardSpot, 6> kBonus1Hazards{{
    {K::ArrowTurret, {30, 15}, 200},  {K::BulletTurret, {50, 15}, 200}, {K::RocketTurret, {70, 15}, 200},
    {K::CannonTurret, {95, 1}, 180},  {K::ArrowRain, {60, 15}},         {K::Tnt, {80, 0.5f}},
}};

// --- pickups: four item spots each (the last is the first-play one) and coin
// rows along the usual flight paths ------------------------------------------------
constexpr std::array<eng::Vec2, 4> kMap1Items{{{28, 10}, {64, 8}, {105, 11}, {20, 6}}};
constexpr std::array<CoinRow, 3> kMap1Coins{{{{14, 6}, {2, 0.5f}, 5}, {{40, 14}, {2, 0}, 5}, {{96, 11}, {2, 0}, 6}}};
constexpr std::array<eng::Vec2, 4> kMap2Items{{{23, 9}, {48, 14}, {92, 9}, {15, 6}}};
constexpr std::array<CoinRow, 3> kMap2Coins{{{{13, 8}, {2, 1}, 5}, {{45, 16}, {2, 0}, 6}, {{86, 9}, {2, 0}, 5}}};
constexpr std::array<eng::Vec2, 4> kMap3Items{{{32.5f, 7}, {70, 9}, {100, 5}, {22, 6}}};
constexpr std::array<CoinRow, 3> kMap3Coins{{{{16, 6}, {2, 0.6f}, 5}, {{28, 10}, {2, 0}, 5}, {{60, 8}, {2, -0.3f}, 6}}};
constexpr std::array<eng::Vec2, 4> kBonus0Items{{{32, 6}, {50, 12}, {78, 5}, {22, 5}}};
constexpr std::array<CoinRow, 2> kBonus0Coins{{{{16, 5}, {2, 0.5f}, 6}, {{44, 12}, {2, 0}, 6}}};
constexpr std::array<eng::Vec2, 4> kBonus1Items{{{30, 8}, {60, 10}, {90, 5}, {20, 6}}};
constexpr std::array<CoinRow, 2> kBonus1Coins{{{{14, 6}, {2, 0.4f}, 6}, {{50, 11}, {2, 0}, 8}}};

constexpr std::array<MapLayout, 4> kNormalMaps{{
    {"Map0", 0.22f, {60, 8}, kTestMapPlatforms, kTestMapWalls, {}},
    {"Map1", 0.22f, {60, 8}, kMap1Platforms, kMap1Walls, kMap1Hazards, false, {kMap1Items, kMap1Coins}},
    {"Map2", 0.24f, {60, 8}, kMap2Platforms, kMap2Walls, kMap2Hazards, false, {kMap2Items, kMap2Coins}},
    {"Map3", 0.22f, {60, 4}, kMap3Platforms, kMap3Walls, kMap3Hazards, true, {kMap3Items, kMap3Coins}},
}};

constexpr std::array<MapLayout, 2> kBonusMaps{{
    {"BonusMap0", 0.3f, {38, 8}, kBonus0Platforms, kBonus0Walls, kBonus0Hazards, false, {kBonus0Items, kBonus0Coins}},
    {"BonusMap1", 0.28f, {42, 8}, kBonus1Platforms, kBonus1Walls, kBonus1Hazards, false, {kBonus1Items, kBonus1Coins}},
}};

constexpr std::array<MapOffer, 4> kOffers{{{"Map0", 0}, {"Map1", 300}, {"Map2", 800}, {"Map3", 1500}}};
static_assert(kOffers.size() == kNormalMaps.size(), "the map panel offers every map");

}  // namespace

std::span<const MapLayout> NormalMaps() { return kNormalMaps; }
std::span<const MapLayout> BonusMapLayouts() { return kBonusMaps; }
std::span<const MapOffer> MapOffers() { return kOffers; }

}  // namespace content
