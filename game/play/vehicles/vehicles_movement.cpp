#include "game/play/vehicles/vehicles_movement.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void VehiclesMovement::RemoveOb() { world().Destroy(&gameObject()); }
