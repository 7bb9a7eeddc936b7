/*
 * Restores the stored nickname into the input field, passes it to the room service, and later
 * sends and stores each non-empty edit.
 */
#include "game/duel/player_name_input_pvp.h"

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_input_field.h"
#include "game/content/duel/duel_settings.h"
#include "game/duel/duel_rooms.h"
#include "game/state/stored_keys.h"

void PlayerNameInputPVP::OnStart() {
  std::string name;
  auto& store = world().store();
  if (store.HasKey(stored_keys::PlayerName)) name = store.GetString(stored_keys::PlayerName);
  if (auto* f = field.Get()) {
    f->characterLimit = content::duel::kNicknameCharacters;
    f->SetText(name);
    // Read back after the limit is set, so the service gets the text the field holds and not the
    // raw stored string.
    name = f->text();
    f->onEndEdit.Subscribe([this](const std::string& t) { SetPlayerName(t); }, this);
  }
  duel::Rooms(world()).SetNickname(name);
}

void PlayerNameInputPVP::SetPlayerName(const std::string& text) {
  if (text.empty()) return;
  duel::Rooms(world()).SetNickname(text);
  world().store().SetString(stored_keys::PlayerName, text);
}
