/*
 * Decides whether a character is owned and spreads the effects of a purchase to the shops.
 * Ownership is a stored number under a key built from the character's name, and both shops test it
 * before accepting a choice.
 */
#include "game/progression/item_character_scripts.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/content/characters/character_table.h"
#include "game/progression/character_select_manager.h"
#include "game/progression/character_select_manager_ui.h"
#include "game/screens/gui_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/sound_bank_clips.h"
#include "game/state/stored_keys.h"

bool CharacterKeyOwned(const eng::KeyValueStore& store, const std::string& keyName) {
  // An empty name needs no stored entry, and a key that was never written reads as 0, meaning
  // locked.
  return keyName.empty() || store.GetInt(stored_keys::UnlockedKey(keyName), 0) != 0;
}

bool CharacterOwned(const eng::KeyValueStore& store, int index) {
  // Must precede the table lookup, which would otherwise read outside the array.
  if (!IsCharacterNumber(index)) return false;
  return CharacterKeyOwned(store, std::string(content::kCharacters[size_t(index)].keyName));
}

const ClipSet* itemCharacterScripts::LockClips() const {
  return FXSound::instance ? &FXSound::instance->LockCharacter : nullptr;
}

void itemCharacterScripts::Bought() {
  if (auto* home = CharacterSelectManagerUI::Instance.Get()) home->UpdateTextCoin();
  if (DataManager::Instance) DataManager::Instance->AddCharacter(1);
  // The level's shop has no static instance, so it is looked up in the world. Its badges need a
  // refresh because the purchase changes what the wallet can still pay for.
  for (auto* level : world().FindObjectsOfType<CharacterSelectManager>(true)) level->NowCheckingBack();
  if (auto* home = CharacterSelectManagerUI::Instance.Get()) home->NowCheckingBack();
}
