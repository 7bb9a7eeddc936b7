#pragma once
// The duel's match scene "PvPMain" and its networked templates: the duel
// ragdoll "PlayerPVP" and the map "MapPVP" with its three variants.
namespace eng {
class World;
}

namespace content {

void RegisterDuelTemplates(eng::World& world);
void BuildMatchScene(eng::World& world);

}  // namespace content
