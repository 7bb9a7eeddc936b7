#include "game/duel/lobby_top_panel.h"

#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/duel/duel_rooms.h"

// Joins the label prefix with the room client's current state name, once a frame.
void LobbyTopPanel::OnUpdate() {
  if (auto* t = ConnectionStatusText.Get()) t->text = connectionStatusMessage + duel::Rooms(world()).StateName();
}
