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
#include "game/screens/screen_sounds.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/sound_bank_clips.h"
#include "game/state/stored_keys.h"

bool CharacterKeyOwned(const eng::KeyValueStore& store, const std::string& keyName) {
  return keyName.empty() || store.GetInt(stored_keys::UnlockedKey(keyName), 0) != 0;
}

bool CharacterOwned(const eng::KeyValueStore& store, int index) {
  if (!IsCharacterNumber(index)) return false;
  return CharacterKeyOwned(store, std::string(content::kCharacters[size_t(index)].keyName));
}

void itemCharacterScripts::SetInfo(const ITEM_CHARACTER& record) {
  spAvatar = record.sprite;
  price = record.price;
  _Start();
}

void itemCharacterScripts::_Start() {
  unlocked = CharacterKeyOwned(world().store(), keyName);
  if (auto* img = imgAvatar.Get()) {
    img->SetEnabled(!spAvatar.empty());
    if (!spAvatar.empty()) ShowPicture(*img, spAvatar);
  }
  eng::UIButton* unlock = btnUnlock.Get();
  if (unlocked) {
    if (unlock) unlock->gameObject().SetActive(false);
    return;
  }
  if (auto* t = txtPrice.Get()) t->text = eng::FormatN0(int64_t(price));
  if (unlock) {
    unlock->gameObject().SetActive(true);
    unlock->onClick.Clear();
    unlock->onClick.Subscribe([self = eng::Ref<itemCharacterScripts>(this)] {
      if (auto* s = self.Get()) s->ClickUnlock();
    }, this);
  }
}

void itemCharacterScripts::ClickUnlock() {
  if (!CoinManager::CheckBuy(price)) {
    PlayBankSet(&SoundBankClips::LockCharacter, 0);
    return;
  }
  CoinManager::coin -= price;
  world().store().SetInt(stored_keys::UnlockedKey(keyName), 1);
  unlocked = true;
  CoinManager::UpCoin();
  if (auto* gui = GUIManager::Instance.Get()) gui->UpdateTextCoin();
  if (auto* home = CharacterSelectManagerUI::Instance.Get()) home->UpdateTextCoin();
  if (auto* unlock = btnUnlock.Get()) unlock->gameObject().SetActive(false);
  PlayBankSet(&SoundBankClips::LockCharacter, 1);
  if (DataManager::Instance) DataManager::Instance->AddCharacter(1);
  for (auto* level : world().FindObjectsOfType<CharacterSelectManager>(true)) level->NowCheckingBack();
  if (auto* home = CharacterSelectManagerUI::Instance.Get()) home->NowCheckingBack();
}

int itemCharacterScripts::CheckStatus() const {
  if (unlocked) return 0;
  return CoinManager::CheckBuy(price) ? 1 : 0;
}
