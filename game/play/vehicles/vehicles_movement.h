#pragma once
// A vehicle body with its rider. (Vehicles are not in the game yet: nothing
// spawns one, so these are never reached in play.)
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}

class VehiclesMovement : public eng::Component {
 public:
  eng::Ref<eng::GameObject> rider;
  int CountBreakVehicles() const { return 0; }
  void RemoveOb();
  void _MoveVehicles(float ratio) {}
  void _Eject() {}
  void OutVehicle() {}
};
