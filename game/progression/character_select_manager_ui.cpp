/*
 * Runs the home screen's character shop and shows the chosen character's picture there. A choice
 * is not applied in place: it is stored, home is loaded again, and OnCreate reads the stored
 * number back to pick the picture. The items and lock hints come from the functions shared with
 * the level's shop.
 */
#include "game/progression/character_select_manager_ui.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/content/scenes.h"
#include "game/progression/character_select_manager.h"
#include "game/screens/screen_sounds.h"
#include "game/state/coin_manager.h"
#include "game/state/character_number.h"
#include "game/state/music.h"
#include "game/state/stored_keys.h"

void CharacterSelectManagerUI::OnCreate() {
  Instance = this;
  _itemCharacters = BuildCharacterItems(content.Get(), character);
  const int chosen = StoredCharacterNumber(world().store());
  // The cast turns a negative number into a huge one, so this single comparison rejects both ends
  // of the range.
  if (auto* img = currentSkin.Get(); img && size_t(chosen) < character.size()) {
    // A record without a picture hides the image instead of leaving the old one on screen.
    img->SetEnabled(!character[size_t(chosen)].sprite.empty());
    ShowPicture(*img, character[size_t(chosen)].sprite);
  }
  UpdateTextCoin();
}

void CharacterSelectManagerUI::OnDestroy() {
  // Cleared only if it still points here, so a newer instance that has already registered is kept.
  if (Instance.Get() == this) Instance = nullptr;
}

void CharacterSelectManagerUI::ShowCharacterSelect() {
  PlayClick(0);
  if (auto* a = anim.Get()) a->SetTrigger("show");
  NowCheckingBack();
}

void CharacterSelectManagerUI::HideCharacterSelect() {
  PlayClick(5);
  if (auto* a = anim.Get()) a->SetTrigger("hide");
}

void CharacterSelectManagerUI::ChangeCharacter(int chr) {
  auto& store = world().store();
  if (!CharacterOwned(store, chr)) return;
  store.SetInt(stored_keys::GetCharacterNumber, chr);
  // Must come before the scene load, because the reloaded home reads this number.
  store.Save();
  if (Music* player = Music::instance)
    if (auto* source = player->musicAudioSource.Get()) source->Stop();
  if (auto* loading = _loadingScript.Get()) loading->SetActive(true);
  world().LoadScene(content::kHomeSceneIndex);
}

void CharacterSelectManagerUI::UpdateTextCoin() {
  if (auto* t = txtCoinmain.Get()) t->text = eng::FormatN0(int64_t(CoinManager::coin));
}

void CharacterSelectManagerUI::NowCheckingBack() {
  CharacterLockHints(world().store(), content.Get(), character, lockAnimator);
}
