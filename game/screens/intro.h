#pragma once
// The home screen's intro: one of the eleven intro vehicles, drawn at random,
// is switched on and drives off towards the intro wall.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace eng {
class GameObject;
}
class VehiclesMovement;

class Intro : public eng::Component {
 public:
  static constexpr int kVehicleCount = 11;

  std::vector<eng::Ref<VehiclesMovement>> vehiclesMovement;  ///< by vehicle number
  std::vector<eng::Ref<eng::GameObject>> VehicleObj;         ///< the same vehicles' objects
  int randomVihicle = 0;

  void OnStart() override;

 private:
  eng::Sequence DriveOff();
};
