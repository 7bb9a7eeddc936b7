#pragma once
// The starting poses and vehicles a try can begin with.
#include <string>
#include <vector>

#include "engine/core/ref.h"

class DirectionAddForce;

/// One starting pose: its launch arrow and its ragdoll template.
struct PoseType {
  eng::Ref<DirectionAddForce> directionAddForce;
  std::string playerPref;
};

/// One vehicle: a template per pose variant, each a vehicle body with its rider.
struct PoseTypeVehicles {
  std::vector<std::string> vehiclesPref;
};
