#pragma once
// Builds a map's coin and item groups and registers the pickup templates
// (the take-item effect and the two item banners).
#include "game/content/pickups/pickup_layout.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

/// Names the pickup and magnet layers and sets whom they touch; safe to call again.
void RegisterPickupLayers();
/// Registers the pickup templates (again is harmless).
void RegisterPickupTemplates(eng::World& world);
/// A "Pickups" object under `parent` with the groups, the coins' target and
/// the item banners; every group starts hidden.
eng::GameObject* AddPickupGroups(eng::World& world, eng::GameObject* parent, const PickupLayout& layout);

}  // namespace content
