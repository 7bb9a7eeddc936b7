/*
 * A single random draw at start gives the index for both lists, and each list is bounds-checked
 * separately, so a shorter list or an empty reference skips only its own step.
 */
#include "game/screens/intro.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/play/vehicles/vehicles_movement.h"

void Intro::OnStart() {
  randomVihicle = world().random.cosmetic.RangeIntInclusive(0, kVehicleCount - 1);
  StartSequence(DriveOff());
}

eng::Sequence Intro::DriveOff() {
  const size_t i = size_t(randomVihicle);
  if (i < VehicleObj.size())
    if (auto* o = VehicleObj[i].Get()) o->SetActive(true);
  if (i < vehiclesMovement.size())
    if (auto* v = vehiclesMovement[i].Get()) v->_MoveVehicles(1);
  co_await eng::NextFrame();
}
