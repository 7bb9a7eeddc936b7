#pragma once
// Builds a map's object tree from its layout.
#include <string>

#include "engine/core/math.h"
#include "game/content/maps/map_layouts.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

/// A box tagged "PLATFORM" on the ground layer, with a trigger area over its
/// top that tells a resting body it is on the ground.
void AddPlatform(eng::World& world, eng::GameObject* parent, const PlatformSpec& p, const std::string& name,
                 eng::Color color);

/// The template of a prop spot's tap marker (the level registers it).
inline constexpr const char* kPropMarkerTemplate = "PropMarker";

/// Fills `root` with the layout: platforms, walls, hazards, the "formaps"
/// object (first child the preview centre, then the prop spots, with the
/// map's prop-position manager), and the map's config.
void BuildMapFromLayout(eng::World& world, eng::GameObject& root, const MapLayout& layout, bool bonusMap = false);

/// Registers every normal and bonus map as a template under its name.
void RegisterMapTemplates(eng::World& world);

}  // namespace content
