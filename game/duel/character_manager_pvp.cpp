#include "game/duel/character_manager_pvp.h"

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/content/characters/character_table.h"
#include "game/content/duel/duel_settings.h"
#include "game/progression/item_character_scripts.h"
#include "game/state/stored_keys.h"

static_assert(content::duel::kShopCharacters <= int(content::kCharacters.size()));

void CharacterManagerPVP::OnCreate() { Instance = this; }

int CharacterManagerPVP::_GetIndex(std::string_view name) {
  // The duel shop sells the first characters of the home order, so the
  // index is the home character number.
  for (int i = 0; i < content::duel::kShopCharacters; ++i)
    if (content::kCharacters[size_t(i)].name == name) return i;
  return 0;
}

void CharacterManagerPVP::ChangeCharacter(const std::string& name) {
  int index = _GetIndex(name);
  // A locked character is not worn for free.
  if (!CharacterOwned(world().store(), index)) return;
  indexCharacter = index;
  world().store().SetInt(stored_keys::GetCharacterNumber, index);
  world().store().Save();
}
