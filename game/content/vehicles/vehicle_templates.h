#pragma once
// The vehicle templates: one per vehicle and rider posture.
#include <string>
#include <vector>

#include "game/play/pose_type.h"

namespace eng {
class World;
}

namespace content {

/// Template name of vehicle `index`'s variant `variant`.
std::string VehicleTemplateName(int index, int variant);
/// Registers every vehicle's templates (safe to call again).
void RegisterVehicleTemplates(eng::World& world);
/// The round driver's vehicle list: each vehicle's variant templates.
std::vector<PoseTypeVehicles> VehiclePoseTypes();
/// Whether the first variant of vehicle `index` is for the home intro (no
/// eject button, no camera targets): its own templates.
std::string IntroVehicleTemplateName(int index);

}  // namespace content
