#include "game/content/maps/map_layouts.h"

namespace content {

namespace {

using K = HazardSpot::Kind;

// Every map keeps the start area of the first one: ground under x −30..20 at
// y 0 and the raised block the second pose stands on.
constexpr PlatformSpec kStartBlock{{-9, 1.5f}, {3, 3}, 0};
constexpr PlatformSpec kLeftWall{{-25, 15}, {2, 34}, 0};

// --- map 0: the test map (the scenarios launch into its wall at x = 48) ----------
// Map 0's one turret and its coins stand beyond the wall, so the rounds (and
// the tests) that launch into the wall stay plain ragdoll against platforms.
constexpr std::array<HazardSpot, 1> kMap0Hazards{{{K::ArrowTurret, {125, 1}, 180}}};
constexpr std::array<eng::Vec2, 4> kMap0Items{{{70, 12}, {95, 10}, {110, 4}, {100, 12}}};
constexpr std::array<CoinRow, 2> kMap0Coins{{{{62, 12}, {2, 0}, 6}, {{100, 3}, {2, 0}, 5}}};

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
constexpr std::array<HazardSpot, 7> kMap1Hazards{{
    {K::Pad, {76, 0}, 0, 0}, {K::Glove, {110, 9.3f}, 180},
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
constexpr std::array<HazardSpot, 6> kMap2Hazards{{
    {K::Pad, {50, 0}, 0, 1},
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

// --- map 4: the pit ------------------------------------------------------------------
// The ground breaks off past the ramp; the pit's floor is lined with TNT.
constexpr std::array<PlatformSpec, 7> kMap4Platforms{{
    {{0, -1}, {60, 2}, 0},           // the start side, up to x = 30
    {{100, -1}, {100, 2}, 0},        // the far side, from x = 50
    {{40, -17}, {20, 2}, 0},         // the pit floor
    kStartBlock,
    {{16, 1.8f}, {9, 0.6f}, 16},     // the jump ramp
    {{62, 4}, {8, 0.6f}, 0},         // a ledge past the rim
    {{90, 2}, {3, 4}, 0},
}};
constexpr std::array<PlatformSpec, 4> kMap4Walls{{
    kLeftWall,
    {{148, 15}, {2, 34}, 0},
    {{29, -9}, {2, 16}, 0},          // the pit's sides
    {{51, -9}, {2, 16}, 0},
}};
constexpr std::array<HazardSpot, 6> kMap4Hazards{{
    {K::Tnt, {35, -15.5f}},  {K::Tnt, {40, -15.5f}},        {K::Tnt, {45, -15.5f}},
    {K::ArrowTurret, {62, 4.8f}, 160}, {K::BulletTurret, {90, 4.8f}, 180}, {K::ArrowRain, {40, 16}},
}};

// --- map 5: the tower ----------------------------------------------------------------
// A tall tower mid-map with floors to land on and turrets on its top.
constexpr std::array<PlatformSpec, 9> kMap5Platforms{{
    {{60, -1}, {180, 2}, 0},
    kStartBlock,
    {{14, 2.2f}, {7, 0.6f}, 25},     // a steep ramp
    {{50, 4}, {8, 0.6f}, 0},         // the tower's floors
    {{50, 9}, {8, 0.6f}, 0},
    {{50, 14}, {8, 0.6f}, 0},
    {{50, 19}, {10, 0.6f}, 0},       // its roof
    {{30, 8}, {5, 0.6f}, 0},         // a step towards it
    {{85, 5}, {8, 0.6f}, -18},
}};
constexpr std::array<PlatformSpec, 4> kMap5Walls{{
    kLeftWall,
    {{148, 15}, {2, 34}, 0},
    {{46.5f, 9.5f}, {1, 19}, 0},     // the tower's two sides
    {{53.5f, 9.5f}, {1, 19}, 0},
}};
constexpr std::array<HazardSpot, 6> kMap5Hazards{{
    {K::Glove, {62, 1.2f}, 180},
    {K::RocketTurret, {50, 20}, 180},  {K::CannonTurret, {50, 15}, 180}, {K::ArrowTurret, {30, 8.8f}, 0},
    {K::Tnt, {70, 0.5f}},              {K::TntWall, {100, 0}, 0, 4},
}};

// --- map 6: the funnel ---------------------------------------------------------------
// Two slopes close in on a narrow throat over a TNT wall.
constexpr std::array<PlatformSpec, 6> kMap6Platforms{{
    {{60, -1}, {180, 2}, 0},
    kStartBlock,
    {{14, 1.6f}, {8, 0.6f}, 18},
    {{40, 12}, {22, 0.6f}, -30},     // the upper slope, down to the throat
    {{72, 12}, {22, 0.6f}, 30},      // the far slope
    {{110, 6}, {10, 0.6f}, 0},
}};
constexpr std::array<PlatformSpec, 3> kMap6Walls{{kLeftWall, {{148, 15}, {2, 34}, 0}, {{130, 4}, {2, 8}, 0}}};
constexpr std::array<HazardSpot, 6> kMap6Hazards{{
    {K::TntWall, {56, 0}, 0, 5},  {K::Tnt, {50, 0.5f}},          {K::Tnt, {62, 0.5f}},
    {K::CannonTurret, {110, 6.8f}, 180}, {K::ArrowRain, {56, 26}}, {K::BulletTurret, {120, 1}, 180},
}};

// --- map 7: the half-pipe ------------------------------------------------------------
constexpr std::array<PlatformSpec, 8> kMap7Platforms{{
    {{60, -1}, {180, 2}, 0},
    kStartBlock,
    {{14, 1.4f}, {7, 0.6f}, 14},
    {{30, 3}, {10, 0.6f}, 25},       // the pipe's near wall
    {{60, 0.5f}, {40, 1}, 0},        // its floor, raised a little
    {{90, 3}, {10, 0.6f}, -25},      // its far wall
    {{97, 9}, {6, 0.6f}, -50},
    {{125, 5}, {10, 0.6f}, 0},
}};
constexpr std::array<PlatformSpec, 2> kMap7Walls{{kLeftWall, {{148, 15}, {2, 34}, 0}}};
constexpr std::array<HazardSpot, 6> kMap7Hazards{{
    {K::Pad, {60, 1}, 0, 2},
    {K::ArrowTurret, {125, 5.8f}, 180}, {K::Tnt, {55, 1.5f}}, {K::Tnt, {65, 1.5f}},
    {K::MeteorShower, {60, 28}, 36},    {K::RocketTurret, {110, 1}, 180},
}};

// --- map 8: floating islands ---------------------------------------------------------
constexpr std::array<PlatformSpec, 9> kMap8Platforms{{
    {{60, -6}, {180, 2}, 0},         // the low ground far below
    {{-9.5f, -1}, {31, 2}, 0},       // the start island, up to x = 6
    kStartBlock,
    {{10, 0.8f}, {8, 0.6f}, 15},
    {{22, 5}, {6, 0.6f}, 0},         // the islands
    {{38, 9}, {6, 0.6f}, 5},
    {{54, 6}, {6, 0.6f}, -5},
    {{72, 11}, {7, 0.6f}, 0},
    {{95, 4}, {9, 0.6f}, 0},
}};
constexpr std::array<PlatformSpec, 2> kMap8Walls{{kLeftWall, {{148, 12}, {2, 38}, 0}}};
constexpr std::array<HazardSpot, 5> kMap8Hazards{{
    {K::BulletTurret, {72, 11.8f}, 180}, {K::Tnt, {38, 9.8f}}, {K::Tnt, {54, 6.8f}},
    {K::MeteorShower, {55, 30}, 40},     {K::CannonTurret, {95, 4.8f}, 180},
}};

// --- map 9: the ski jump -------------------------------------------------------------
// A long slide from a high deck ends in a kicker that throws the body far.
constexpr std::array<PlatformSpec, 7> kMap9Platforms{{
    {{60, -1}, {180, 2}, 0},
    kStartBlock,
    {{14, 1.8f}, {8, 0.6f}, 20},
    {{28, 10}, {8, 0.6f}, 0},        // the high deck
    {{45, 5}, {24, 0.6f}, -25},      // the slide
    {{62, 1}, {8, 0.6f}, 20},        // the kicker
    {{110, 3}, {14, 0.6f}, 0},
}};
constexpr std::array<PlatformSpec, 3> kMap9Walls{{kLeftWall, {{148, 15}, {2, 34}, 0}, {{24.5f, 5}, {1, 10}, 0}}};
constexpr std::array<HazardSpot, 6> kMap9Hazards{{
    {K::CannonTurret, {28, 10.8f}, 0},   {K::TntWall, {80, 0}, 0, 6}, {K::ArrowTurret, {110, 3.8f}, 180},
    {K::ArrowRain, {95, 20}},            {K::Tnt, {120, 0.5f}},       {K::Tnt, {125, 0.5f}},
}};

// --- map 10: the zigzag --------------------------------------------------------------
// Slopes stacked in a zigzag: a body bounces down them from side to side.
constexpr std::array<PlatformSpec, 8> kMap10Platforms{{
    {{60, -1}, {180, 2}, 0},
    kStartBlock,
    {{14, 1.6f}, {8, 0.6f}, 18},
    {{50, 20}, {18, 0.6f}, -15},
    {{62, 14}, {18, 0.6f}, 15},
    {{50, 8}, {18, 0.6f}, -15},
    {{62, 3}, {18, 0.6f}, 12},
    {{100, 5}, {10, 0.6f}, 0},
}};
constexpr std::array<PlatformSpec, 4> kMap10Walls{{
    kLeftWall, {{148, 15}, {2, 34}, 0}, {{39, 14}, {1, 14}, 0}, {{73, 12}, {1, 18}, 0}}};
constexpr std::array<HazardSpot, 5> kMap10Hazards{{
    {K::RocketTurret, {100, 5.8f}, 180}, {K::Tnt, {56, 9}},        {K::Tnt, {56, 15}},
    {K::BulletTurret, {120, 1}, 180},    {K::ArrowTurret, {30, 1}, 20},
}};

// --- map 11: the fortress ------------------------------------------------------------
// Battlements of TNT walls behind a moat, guarded by every kind of turret.
constexpr std::array<PlatformSpec, 9> kMap11Platforms{{
    {{5, -1}, {70, 2}, 0},           // the near bank, up to x = 40
    {{100, -1}, {96, 2}, 0},         // the castle side, from x = 52
    {{46, -8}, {12, 2}, 0},          // the moat
    kStartBlock,
    {{15, 1.6f}, {8, 0.6f}, 16},
    {{70, 8}, {12, 0.6f}, 0},        // the rampart walk
    {{90, 12}, {10, 0.6f}, 0},       // the keep
    {{64.5f, 4}, {1, 8}, 0},         // rampart posts
    {{75.5f, 4}, {1, 8}, 0},
}};
constexpr std::array<PlatformSpec, 5> kMap11Walls{{
    kLeftWall, {{148, 15}, {2, 34}, 0}, {{39.5f, -4}, {1, 8}, 0}, {{52.5f, -4}, {1, 8}, 0}, {{95, 6}, {1, 12}, 0}}};
constexpr std::array<HazardSpot, 7> kMap11Hazards{{
    {K::TntWall, {58, 0}, 0, 5},       {K::TntWall, {82, 0}, 0, 7},      {K::ArrowTurret, {70, 8.8f}, 180},
    {K::CannonTurret, {90, 12.8f}, 180}, {K::RocketTurret, {110, 1}, 180}, {K::BulletTurret, {86, 12.8f}, 180},
    {K::Tnt, {46, -6.5f}},
}};

// --- map 12: the gauntlet ------------------------------------------------------------
// The last map: a ramp into a long run past every hazard the game has.
constexpr std::array<PlatformSpec, 9> kMap12Platforms{{
    {{60, -1}, {180, 2}, 0},
    kStartBlock,
    {{14, 2}, {9, 0.6f}, 22},
    {{34, 9}, {6, 0.6f}, 0},
    {{52, 13}, {6, 0.6f}, 0},
    {{70, 9}, {6, 0.6f}, 0},
    {{88, 5}, {10, 0.6f}, -20},
    {{110, 2}, {4, 4}, 0},
    {{128, 8}, {8, 0.6f}, 0},
}};
constexpr std::array<PlatformSpec, 2> kMap12Walls{{kLeftWall, {{148, 15}, {2, 34}, 0}}};
constexpr std::array<HazardSpot, 11> kMap12Hazards{{
    {K::Pad, {80, 0}, 0, 3}, {K::Glove, {124, 1}, 180},
    {K::ArrowTurret, {34, 9.8f}, 0},    {K::CannonTurret, {52, 13.8f}, 180}, {K::RocketTurret, {128, 8.8f}, 180},
    {K::BulletTurret, {70, 9.8f}, 180}, {K::ArrowRain, {60, 24}},            {K::TntWall, {100, 0}, 0, 5},
    {K::Tnt, {110, 4.5f}},              {K::MeteorShower, {80, 32}, 44},     {K::Tnt, {40, 0.5f}},
}};

// --- bonus map 0: a field of TNT ---------------------------------------------------
constexpr std::array<PlatformSpec, 4> kBonus0Platforms{{
    {{60, -1}, {180, 2}, 0},
    kStartBlock,
    {{12, 1.5f}, {7, 0.6f}, 22},
    {{50, 9}, {10, 0.6f}, 0},
}};
constexpr std::array<PlatformSpec, 2> kBonus0Walls{{kLeftWall, {{100, 15}, {2, 34}, 0}}};
constexpr std::array<HazardSpot, 9> kBonus0Hazards{{
    {K::Tnt, {22, 0.5f}},         {K::Tnt, {27, 0.5f}},         {K::Tnt, {32, 0.5f}},
    {K::TntWall, {40, 0}, 0, 4},  {K::Tnt, {50, 9.8f}},         {K::TntWall, {70, 0}, 0, 6},
    {K::Tnt, {85, 0.5f}},         {K::MeteorShower, {55, 28}, 40}, {K::CannonTurret, {95, 1}, 180},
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

// --- bonus map 2: the bowl ----------------------------------------------------------
// A deep bowl ringed by turrets: a body that drops in rolls back and forth.
constexpr std::array<PlatformSpec, 7> kBonus2Platforms{{
    {{60, -1}, {180, 2}, 0},
    kStartBlock,
    {{14, 1.6f}, {8, 0.6f}, 18},
    {{38, 6}, {14, 0.6f}, -30},      // the bowl's near side
    {{76, 6}, {14, 0.6f}, 30},       // its far side
    {{57, 2}, {24, 0.6f}, 0},        // its floor
    {{92, 12}, {8, 0.6f}, 0},
}};
constexpr std::array<PlatformSpec, 2> kBonus2Walls{{kLeftWall, {{110, 15}, {2, 34}, 0}}};
constexpr std::array<HazardSpot, 7> kBonus2Hazards{{
    {K::RocketTurret, {92, 12.8f}, 180}, {K::ArrowTurret, {30, 1}, 30},  {K::CannonTurret, {100, 1}, 180},
    {K::Tnt, {52, 2.8f}},                {K::Tnt, {57, 2.8f}},           {K::Tnt, {62, 2.8f}},
    {K::ArrowRain, {57, 22}},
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

constexpr std::array<eng::Vec2, 4> kMap4Items{{{40, 4}, {62, 8}, {90, 8}, {20, 6}}};
constexpr std::array<CoinRow, 3> kMap4Coins{{{{32, 2}, {2, 0}, 8}, {{36, -10}, {2, 0}, 5}, {{70, 6}, {2, 0}, 5}}};
constexpr std::array<eng::Vec2, 4> kMap5Items{{{50, 11.5f}, {30, 11}, {85, 9}, {20, 7}}};
constexpr std::array<CoinRow, 3> kMap5Coins{{{{20, 8}, {2, 0.5f}, 5}, {{40, 18}, {2, 0}, 3}, {{58, 22}, {2, -0.5f}, 6}}};
constexpr std::array<eng::Vec2, 4> kMap6Items{{{56, 8}, {40, 18}, {110, 9}, {20, 6}}};
constexpr std::array<CoinRow, 3> kMap6Coins{{{{18, 6}, {2, 0.5f}, 5}, {{48, 14}, {2, 0}, 6}, {{90, 8}, {2, 0}, 5}}};
constexpr std::array<eng::Vec2, 4> kMap7Items{{{60, 5}, {97, 13}, {125, 8}, {20, 5}}};
constexpr std::array<CoinRow, 3> kMap7Coins{{{{18, 5}, {2, 0.5f}, 5}, {{48, 4}, {2, 0}, 12}, {{100, 14}, {2, 0}, 6}}};
constexpr std::array<eng::Vec2, 4> kMap8Items{{{22, 8}, {54, 10}, {95, 8}, {14, 5}}};
constexpr std::array<CoinRow, 3> kMap8Coins{{{{12, 5}, {2, 0.5f}, 5}, {{30, 10}, {2, 0}, 5}, {{62, 12}, {2, 0}, 6}}};
constexpr std::array<eng::Vec2, 4> kMap9Items{{{28, 13}, {62, 5}, {110, 6}, {20, 6}}};
constexpr std::array<CoinRow, 3> kMap9Coins{{{{16, 6}, {2, 0.6f}, 5}, {{66, 8}, {2, 0.5f}, 8}, {{92, 10}, {2, -0.3f}, 6}}};
constexpr std::array<eng::Vec2, 4> kMap10Items{{{50, 11}, {62, 17}, {100, 8}, {20, 6}}};
constexpr std::array<CoinRow, 3> kMap10Coins{{{{18, 6}, {2, 0.6f}, 5}, {{44, 24}, {2, 0}, 6}, {{80, 8}, {2, 0}, 6}}};
constexpr std::array<eng::Vec2, 4> kMap11Items{{{46, -4}, {70, 11}, {90, 15}, {20, 6}}};
constexpr std::array<CoinRow, 3> kMap11Coins{{{{18, 6}, {2, 0.5f}, 5}, {{42, 4}, {2, 0}, 5}, {{100, 6}, {2, 0}, 8}}};
constexpr std::array<eng::Vec2, 4> kMap12Items{{{34, 12}, {70, 12}, {128, 11}, {20, 7}}};
constexpr std::array<CoinRow, 4> kMap12Coins{
    {{{18, 7}, {2, 0.6f}, 5}, {{40, 14}, {2, 0}, 6}, {{76, 12}, {2, -0.4f}, 6}, {{114, 10}, {2, 0}, 6}}};
constexpr std::array<eng::Vec2, 4> kBonus2Items{{{57, 6}, {92, 15}, {38, 11}, {20, 6}}};
constexpr std::array<CoinRow, 2> kBonus2Coins{{{{46, 5}, {2, 0}, 12}, {{86, 15}, {2, 0}, 6}}};


// --- prop spots: three per map, on the ground clear of its hazards and within the
// preview's view -----------------------------------------------------------------------
constexpr std::array<eng::Vec2, 3> kMap0Props{{{39, 0}, {60, 0}, {80, 0}}};
constexpr std::array<eng::Vec2, 3> kMap1Props{{{36, 0}, {54, 0}, {96, 0}}};
constexpr std::array<eng::Vec2, 3> kMap2Props{{{45, 0}, {68, 0}, {98, 0}}};
constexpr std::array<eng::Vec2, 3> kMap3Props{{{32.5f, -12}, {60, 0}, {88, 0}}};
constexpr std::array<eng::Vec2, 3> kMap4Props{{{57, 0}, {75, 0}, {98, 0}}};
constexpr std::array<eng::Vec2, 3> kMap5Props{{{38, 0}, {80, 0}, {93, 0}}};
constexpr std::array<eng::Vec2, 3> kMap6Props{{{30, 0}, {90, 0}, {100, 0}}};
constexpr std::array<eng::Vec2, 3> kMap7Props{{{45, 1}, {75, 1}, {98, 0}}};
constexpr std::array<eng::Vec2, 3> kMap8Props{{{22, 5.3f}, {92, 4.3f}, {80, -5}}};
constexpr std::array<eng::Vec2, 3> kMap9Props{{{40, 0}, {90, 0}, {72, 0}}};
constexpr std::array<eng::Vec2, 3> kMap10Props{{{25, 0}, {85, 0}, {92, 0}}};
constexpr std::array<eng::Vec2, 3> kMap11Props{{{30, 0}, {70, 0}, {102, 0}}};
constexpr std::array<eng::Vec2, 3> kMap12Props{{{25, 0}, {60, 0}, {95, 0}}};

constexpr std::array<MapLayout, 13> kNormalMaps{{
    {"Map0", 0.22f, {60, 8}, kTestMapPlatforms, kTestMapWalls, kMap0Hazards, false, {kMap0Items, kMap0Coins}, kMap0Props},
    {"Map1", 0.22f, {60, 8}, kMap1Platforms, kMap1Walls, kMap1Hazards, false, {kMap1Items, kMap1Coins}, kMap1Props},
    {"Map2", 0.24f, {60, 8}, kMap2Platforms, kMap2Walls, kMap2Hazards, false, {kMap2Items, kMap2Coins}, kMap2Props},
    {"Map3", 0.22f, {60, 4}, kMap3Platforms, kMap3Walls, kMap3Hazards, true, {kMap3Items, kMap3Coins}, kMap3Props},
    {"Map4", 0.22f, {60, 0}, kMap4Platforms, kMap4Walls, kMap4Hazards, false, {kMap4Items, kMap4Coins}, kMap4Props},
    {"Map5", 0.22f, {60, 9}, kMap5Platforms, kMap5Walls, kMap5Hazards, false, {kMap5Items, kMap5Coins}, kMap5Props},
    {"Map6", 0.22f, {60, 10}, kMap6Platforms, kMap6Walls, kMap6Hazards, false, {kMap6Items, kMap6Coins}, kMap6Props},
    {"Map7", 0.22f, {60, 8}, kMap7Platforms, kMap7Walls, kMap7Hazards, false, {kMap7Items, kMap7Coins}, kMap7Props},
    {"Map8", 0.22f, {60, 6}, kMap8Platforms, kMap8Walls, kMap8Hazards, false, {kMap8Items, kMap8Coins}, kMap8Props},
    {"Map9", 0.22f, {60, 8}, kMap9Platforms, kMap9Walls, kMap9Hazards, true, {kMap9Items, kMap9Coins}, kMap9Props},
    {"Map10", 0.22f, {60, 10}, kMap10Platforms, kMap10Walls, kMap10Hazards, false, {kMap10Items, kMap10Coins}, kMap10Props},
    {"Map11", 0.22f, {60, 6}, kMap11Platforms, kMap11Walls, kMap11Hazards, false, {kMap11Items, kMap11Coins}, kMap11Props},
    {"Map12", 0.22f, {60, 10}, kMap12Platforms, kMap12Walls, kMap12Hazards, true, {kMap12Items, kMap12Coins}, kMap12Props},
}};

constexpr std::array<MapLayout, 3> kBonusMaps{{
    {"BonusMap0", 0.3f, {38, 8}, kBonus0Platforms, kBonus0Walls, kBonus0Hazards, false, {kBonus0Items, kBonus0Coins}},
    {"BonusMap1", 0.28f, {42, 8}, kBonus1Platforms, kBonus1Walls, kBonus1Hazards, false, {kBonus1Items, kBonus1Coins}},
    {"BonusMap2", 0.28f, {55, 8}, kBonus2Platforms, kBonus2Walls, kBonus2Hazards, false, {kBonus2Items, kBonus2Coins}},
}};

// A round pays a few hundred coins: the first maps come within a few rounds,
// the last within a long evening.
constexpr std::array<MapOffer, 13> kOffers{{{"Map0", 0},
                                            {"Map1", 300},
                                            {"Map2", 800},
                                            {"Map3", 1500},
                                            {"Map4", 2000},
                                            {"Map5", 2600},
                                            {"Map6", 3200},
                                            {"Map7", 3900},
                                            {"Map8", 4600},
                                            {"Map9", 5400},
                                            {"Map10", 6200},
                                            {"Map11", 7000},
                                            {"Map12", 8000}}};
static_assert(kOffers.size() == kNormalMaps.size(), "the map panel offers every map");

}  // namespace

std::span<const MapLayout> NormalMaps() { return kNormalMaps; }
std::span<const MapLayout> BonusMapLayouts() { return kBonusMaps; }
std::span<const MapOffer> MapOffers() { return kOffers; }

}  // namespace content
