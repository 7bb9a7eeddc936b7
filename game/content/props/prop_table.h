#pragma once
// The placeable props, by index: what each is built of, its shop name, price
// and avatar colour. Prop 0 is free; a round pays a few hundred coins, so the
// cheap props come within a round or two and the last ones take a while.
#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace content {

struct PropEntry {
  std::string_view name;     ///< shown in the shop
  std::string_view keyName;  ///< stored-key prefix; empty: free
  int price;
  eng::Color color;          ///< the avatar
};

inline constexpr eng::Color kPropTnt{0.85f, 0.22f, 0.16f, 1};
inline constexpr eng::Color kPropCannon{0.20f, 0.22f, 0.26f, 1};
inline constexpr eng::Color kPropRocket{0.30f, 0.45f, 0.25f, 1};
inline constexpr eng::Color kPropBullet{0.45f, 0.45f, 0.52f, 1};
inline constexpr eng::Color kPropGlove{0.90f, 0.30f, 0.35f, 1};

inline constexpr std::array<PropEntry, 22> kProps{{
    {"CANNON TOWER", "", 0, kPropCannon},
    {"TNT BOX", "PropTnt", 150, kPropTnt},
    {"TNT STACK", "PropTntStack", 300, kPropTnt},
    {"TNT WALL", "PropTntWall", 500, kPropTnt},
    {"CANNON", "PropCannon", 600, kPropCannon},
    {"TWIN TNT", "PropTwinTnt", 250, kPropTnt},
    {"ROCKETS", "PropRocket", 900, kPropRocket},
    {"BULLET GUN", "PropBullet", 800, kPropBullet},
    {"GLOVE LEFT", "PropGloveLeft", 400, kPropGlove},
    {"GLOVE RIGHT", "PropGloveRight", 400, kPropGlove},
    {"TALL TNT WALL", "PropTallWall", 700, kPropTnt},
    {"CANNON + TNT", "PropCannonTnt", 1000, kPropCannon},
    {"ROCKETS + TNT", "PropRocketTnt", 1200, kPropRocket},
    {"TNT PYRAMID", "PropPyramid", 450, kPropTnt},
    {"TWIN CANNONS", "PropTwinCannon", 1500, kPropCannon},
    {"GUN + WALL", "PropGunWall", 1300, kPropBullet},
    {"DOUBLE GLOVE", "PropDoubleGlove", 900, kPropGlove},
    {"CANNON + WALL", "PropCannonWall", 1400, kPropCannon},
    {"ROCKET PAIR", "PropRocketPair", 2000, kPropRocket},
    {"ROCKET TOWER", "PropRocketTower", 1800, kPropRocket},
    {"GUN TOWER", "PropGunTower", 1600, kPropBullet},
    {"CANNON TOWERS", "PropCannonTowers", 2500, kPropCannon},
}};

/// The template of prop n: "Prop<n>".
inline constexpr std::string_view kPropTemplatePrefix = "Prop";

}  // namespace content
