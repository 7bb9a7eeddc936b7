#pragma once
// The prop templates "Prop0" .. "Prop21", each made of the map hazards and
// standing on its spot (its origin is the ground under it).
namespace eng {
class World;
}

namespace content {

/// Registers every prop template; again is harmless.
void RegisterPropTemplates(eng::World& world);

}  // namespace content
