/*
 * Hangs a trigger box on the ground layer under the start object of a DirectionAddForce that has
 * one.
 */
#include "game/editor/launch_spots.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "game/content/layers.h"
#include "game/play/direction_add_force.h"

void LaunchSpots::Ensure(eng::World& world) {
  for (DirectionAddForce* pose : world.FindObjectsOfType<DirectionAddForce>(true)) {
    eng::GameObject* start = pose->PosStart.Get();
    // The name is the only sign that a spot exists, so it must match the one created below.
    if (!start || start->FindChild("LaunchSpot")) continue;
    auto* spot = world.CreateObject("LaunchSpot", start);
    spot->tag = "PLATFORM";
    spot->layer = content::kLayerGround;
    spot->AddComponent<eng::BoxCollider2D>(eng::Vec2{kSide, kSide})->SetTrigger(true);
  }
}
