#pragma once
// The built-in maps as data: platforms, walls and hazard spots around the
// shared start area (the poses of round_tuning.h stand on it), each map's
// preview zoom and centre, and the map panel's keys and prices.
#include <array>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "game/content/pickups/pickup_layout.h"
#include "game/content/round_tuning.h"

namespace content {

struct HazardSpot {
  enum class Kind {
    ArrowTurret, ArrowRain, CannonTurret, RocketTurret, BulletTurret, Tnt, TntWall, MeteorShower, Pad, Glove
  };
  Kind kind;
  eng::Vec2 position;
  float facing = 0;  ///< turrets and gloves: rotation in degrees; meteor shower: its width
  int height = 0;    ///< TNT wall: number of crates; bounce pad: its kind 0..3 (one of each per map)
};

struct MapLayout {
  std::string_view name;  ///< the template's name
  float zoom;             ///< the preview zoom (camera size = camera zoom / zoom)
  eng::Vec2 center;       ///< what the preview centres on
  std::span<const PlatformSpec> platforms;
  std::span<const PlatformSpec> walls;
  std::span<const HazardSpot> hazards;
  bool sawByAspect = false;  ///< carries the saw placed by the screen's shape
  PickupLayout pickups{};    ///< coin groups and item spots (none on the test map)
  /// Where props can be placed: points on the ground, clear of the hazards
  /// and of the launch area (the first three can be chosen).
  std::span<const eng::Vec2> propSpots{};
};

/// The map panel's entry for map i: its stored-key prefix and full price.
struct MapOffer {
  std::string_view key;
  int price;
};

std::span<const MapLayout> NormalMaps();
std::span<const MapLayout> BonusMapLayouts();
/// One per normal map, in the same order. Map 0 costs nothing: every install owns it.
std::span<const MapOffer> MapOffers();

}  // namespace content
