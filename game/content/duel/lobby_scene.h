#pragma once
namespace eng {
class World;
}

namespace content {

/// The duel lobby "PvP": login, selection, create, room list and room panels.
void BuildLobbyScene(eng::World& world);
/// "Refresh": a black pause that reloads the lobby.
void BuildRefreshScene(eng::World& world);

}  // namespace content
