/*
 * Shows one room's name and occupancy, and joins that room when its button is pressed.
 */
#include "game/duel/room_list_entry.h"

#include "engine/core/world.h"
#include "engine/text/rich_text.h"
#include "engine/ui/ui.h"
#include "game/duel/duel_rooms.h"
#include "game/screens/screen_sounds.h"
#include "game/state/phrase_library.h"

void RoomListEntry::Initialize(const std::string& name, unsigned playerCount, unsigned playerLimit) {
  roomName = name;
  // Only the label gets the escaped name; roomName keeps the exact text, which joining needs.
  if (auto* t = RoomNameText.Get()) t->text = eng::EscapeMarkup(name);
  if (auto* t = RoomPlayersText.Get()) t->text = std::to_string(playerCount) + "/" + std::to_string(playerLimit);
}

// Bound at creation, so a row is pressable in the frame after it appears.
void RoomListEntry::OnCreate() {
  if (auto* b = JoinRoomButton.Get()) {
    b->onClick.Subscribe(
        [this] {
          PlayClick(0);
          // The name is read when the button is pressed, so Initialize may run after the handler
          // is bound. The lobby is left before the join is requested.
          auto& rooms = duel::Rooms(world());
          if (rooms.InLobby()) rooms.LeaveLobby();
          rooms.JoinRoom(roomName);
        },
        this);
  }
}

void RoomListEntry::OnStart() {
  if (auto* l = JoinLabel.Get()) l->text = PhraseLibrary::Translate("JOIN");
}
