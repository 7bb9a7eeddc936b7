/*
 * Runs the level's character shop: fills the items from the price records, opens and closes the
 * panel through animator triggers, and starts a new try once a character is chosen. Records, items
 * and lock animators are matched by position, so their order must follow the children of the
 * content object. The lock hint and item building functions are free functions because the home
 * screen's shop calls them too.
 */
#include "game/progression/character_select_manager.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll_view.h"
#include "game/play/player_control_manager.h"
#include "game/screens/gui_manager.h"
#include "game/screens/screen_sounds.h"
#include "game/state/stored_keys.h"

namespace {

// A null reference is skipped, which the start and booster animators rely on because either may be
// absent.
void Trigger(const eng::Ref<eng::Animator>& a, const char* name) {
  if (auto* p = a.Get()) p->SetTrigger(name);
}

}  // namespace

void CharacterLockHints(const eng::KeyValueStore& store, const eng::GameObject* content,
                        const std::vector<ITEM_CHARACTER>& records,
                        const std::vector<eng::Ref<eng::Animator>>& locks) {
  if (!content) return;
  // The smaller of the two counts bounds the price lookup below: 18 children with 17 records give
  // 17, so records[17] is not read.
  const int count = std::min(content->childCount(), int(records.size()));
  UpdateLockBadges(store, locks, count, [&records](size_t i) { return records[i].price; });
}

std::vector<eng::Ref<itemCharacterScripts>> BuildCharacterItems(eng::GameObject* content,
                                                                const std::vector<ITEM_CHARACTER>& records) {
  std::vector<eng::Ref<itemCharacterScripts>> items;
  if (!content) return items;
  size_t i = 0;
  for (auto& child : content->children()) {
    auto* item = child->GetComponent<itemCharacterScripts>();
    // A child without the component still gets a null entry, which keeps each list index equal to
    // the child index. Readers must therefore test every reference, as CheckStatus does.
    items.emplace_back(item);
    // Children past the last record stay in the list but receive no picture or price.
    if (item && i < records.size()) item->SetInfo(records[i]);
    ++i;
  }
  return items;
}

// --- the level panel ------------------------------------------------------------------

void CharacterSelectManager::OnCreate() { itemCharacters = BuildCharacterItems(content.Get(), _Character); }

void CharacterSelectManager::ShowCharacterSelect() {
  PlayClick(0);
  Trigger(StartAnimator, "mainoff");
  Trigger(BoosterAnimator, "BoosterOff");
  Trigger(anim, "show");
  // The hints are refreshed on opening because the wallet may have changed while the panel was
  // closed.
  NowCheckingBack();
}

void CharacterSelectManager::HideCharacterSelect() {
  Trigger(StartAnimator, "mainon");
  Trigger(BoosterAnimator, "BoosterOn");
  Trigger(anim, "hide");
  if (auto* gui = GUIManager::Instance.Get()) gui->UpdateStatusCharacter();
}

void CharacterSelectManager::NowCheckingBack() {
  CharacterLockHints(world().store(), content.Get(), _Character, LockAnimator);
}

int CharacterSelectManager::CheckStatus() const {
  int n = 0;
  for (auto& ref : itemCharacters)
    if (auto* item = ref.Get(); item && !item->unlocked && item->CheckStatus()) ++n;
  return n;
}

// --- the level's selection --------------------------------------------------------------

void CharacterManager::OnCreate() { Instance = this; }

void CharacterManager::ChangeCharacter(int n) {
  auto& store = world().store();
  // This also rejects numbers outside the character table, so no invalid number reaches the store.
  if (!CharacterOwned(store, n)) return;
  store.SetInt(stored_keys::GetCharacterNumber, n);
  // The choice is saved before the reset, so it is already stored when the new try starts.
  store.Save();
  if (auto* pcm = PlayerControlManager::Instance.Get()) pcm->click_Reset();
}

// --- the list's scroll ------------------------------------------------------------------------

void checkStatusCharacters::EnableThisScript() {
  if (auto* s = _scroll.Get()) s->SetEnabled(true);
}

void checkStatusCharacters::DisableThisScript() {
  if (auto* s = _scroll.Get()) s->SetEnabled(false);
}

// Maps message names to the two switches. An unknown name returns false, which tells the caller it
// was not handled here.
bool checkStatusCharacters::HandleMessage(const std::string& name) {
  if (name == "EnableThisScript") EnableThisScript();
  else if (name == "DisableThisScript") DisableThisScript();
  else return false;
  return true;
}
