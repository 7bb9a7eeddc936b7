#include "game/duel/character_manager_pvp.h"

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/progression/item_character_scripts.h"
#include "game/state/stored_keys.h"

namespace {
// The twelve characters the duel shop sells, in their home order (so the
// index is the home character number).
constexpr std::string_view kNames[] = {"STICK MAN",  "STICK ZOMBIE", "STICK POOL",    "STICK HULK",
                                       "STICK WINGS", "STICK DOCTOR", "STICK WOLF",   "STICK CAPTAIN",
                                       "STICK IRON",  "STICK ANT",    "STICK VISION", "STICK NINJA"};
}  // namespace

void CharacterManagerPVP::OnCreate() { Instance = this; }

int CharacterManagerPVP::_GetIndex(std::string_view name) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == name) return int(i);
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
