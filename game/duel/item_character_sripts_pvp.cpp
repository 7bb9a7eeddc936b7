/*
 * Fills the duel lobby's character shop and sells its items. The manager hands one record to each
 * child of content by position, and each item then reads its ownership from the store and sets up
 * its unlock button. A purchase changes the shared wallet and the stored key, then asks the
 * manager to renew the lock hints for the whole shop.
 */
#include "game/duel/item_character_sripts_pvp.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/duel/gui_pvp_manager.h"
#include "game/progression/character_select_manager.h"
#include "game/screens/screen_sounds.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/sound_bank_clips.h"
#include "game/state/stored_keys.h"

void itemCharacterSriptsPVP::SetInfo(const ITEM_CHARACTERPVP& record) {
  keyName = record.name;
  spAvatar = record.sprite;
  price = record.price;
  _Start();
}

void itemCharacterSriptsPVP::_Start() {
  if (!keyName.empty()) {
    unlocked = world().store().GetInt(stored_keys::UnlockedKey(keyName), 0) != 0;
    if (auto* t = txtName.Get()) {
      t->text = keyName;
      // This character counts as owned even with no stored key.
      if (t->text == "STICK MAN") unlocked = true;
    }
  }
  if (auto* img = imgAvatar.Get()) {
    img->SetEnabled(!spAvatar.empty());
    if (!spAvatar.empty()) ShowPicture(*img, spAvatar);
  }
  eng::UIButton* unlock = btnUnlock.Get();
  if (unlocked) {
    if (unlock) unlock->gameObject().SetActive(false);
  } else {
    if (auto* t = txtPrice.Get()) t->text = eng::FormatN0(int64_t(price));
    if (unlock) {
      unlock->gameObject().SetActive(true);
      // _Start can run again for the same item. Without the clear, handlers would pile up and one
      // press would buy more than once.
      unlock->onClick.Clear();
      unlock->onClick.Subscribe([this] { ClickUnlock(); }, this);
    }
  }
  if (auto* select = btnSelect.Get()) select->onClick.Clear();
}

void itemCharacterSriptsPVP::ClickUnlock() {
  if (!CoinManager::CheckBuy(price)) {
    PlayBankSet(&SoundBankClips::LockCharacter, 0);
    return;
  }
  // Coins are taken and the key is written before anything is refreshed, because the label and
  // hints below read both. With 500 coins and a price of 300, the wallet drops to 200.
  CoinManager::coin -= price;
  world().store().SetInt(stored_keys::UnlockedKey(keyName), 1);
  CoinManager::UpCoin();
  unlocked = world().store().GetInt(stored_keys::UnlockedKey(keyName), 0) != 0;
  // Reload the wallet, and show it: the shop's coin label is on screen.
  if (auto* gui = GUIPvPManager::Instance.Get()) gui->ResetCoinInShop();
  else CoinManager::GetCoin();
  if (auto* unlock = btnUnlock.Get()) unlock->gameObject().SetActive(false);
  PlayBankSet(&SoundBankClips::LockCharacter, 1);
  if (DataManager::Instance) DataManager::Instance->AddCharacter(1);
  if (auto* shop = CharacterSelectManagerPVP::Instance.Get()) shop->NowCheckingBack();
}

int itemCharacterSriptsPVP::CheckStatus() const {
  if (unlocked) return 0;
  // A result of 0 means either owned or too expensive; read unlocked to tell them apart.
  return CoinManager::CheckBuy(price) ? 1 : 0;
}

void CharacterSelectManagerPVP::OnCreate() {
  Instance = this;
  itemCharacters.clear();
  eng::GameObject* parent = content.Get();
  if (!parent) return;
  size_t i = 0;
  for (auto& child : parent->children()) {
    auto* item = child->GetComponent<itemCharacterSriptsPVP>();
    // A child without the component still gets an empty entry, so list positions keep matching
    // child positions and records. Children beyond the last record are listed but not filled.
    itemCharacters.emplace_back(item);
    if (item && i < _Character.size()) item->SetInfo(_Character[i]);
    ++i;
  }
}

void CharacterSelectManagerPVP::OnStart() { NowCheckingBack(); }

void CharacterSelectManagerPVP::NowCheckingBack() {
  std::vector<ITEM_CHARACTER> prices;
  // The shared hint code takes the home shop's record type, so sprite and price are copied over in
  // the same order.
  for (const ITEM_CHARACTERPVP& r : _Character) prices.push_back(ITEM_CHARACTER{r.sprite, r.price});
  CharacterLockHints(world().store(), content.Get(), prices, LockAnimator);
}

int CharacterSelectManagerPVP::CheckStatus() const {
  int n = 0;
  for (auto& item : itemCharacters)
    if (auto* i = item.Get(); i && !i->unlocked && CoinManager::CheckBuy(i->price)) ++n;
  return n;
}
