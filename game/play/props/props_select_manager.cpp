/*
 * Fills the props shop from its price records, shows and hides it through animator triggers, and
 * refreshes the lock badges. Child i of the content object is paired with record i of _Props, so
 * their order must match. A purchase in an entry is counted in DataManager and then reported to
 * the panel, which updates its badges. ReActive separately brings the spot markers back through
 * the map's PropsPositionManager.
 */
#include "game/play/props/props_select_manager.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "game/play/fx.h"
#include "game/play/props/props_position_manager.h"
#include "game/screens/gui_manager.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/stored_keys.h"

namespace {

void Trigger(const eng::Ref<eng::Animator>& a, const char* name) {
  if (auto* p = a.Get()) p->SetTrigger(name);
}

PropsSelectManager* ShopOf(eng::World& w) {
  auto shops = w.FindObjectsOfType<PropsSelectManager>(true);
  return shops.empty() ? nullptr : shops.front();
}

}  // namespace

// --- one entry --------------------------------------------------------------------

const ClipSet* itemPropsScripts::LockClips() const {
  return FXSound::instance ? &FXSound::instance->LockCharacter : nullptr;
}

void itemPropsScripts::Bought() {
  if (DataManager::Instance) DataManager::Instance->AddProps(1);
  if (auto* shop = ShopOf(world())) shop->NowCheckingBack();
}

// --- the panel --------------------------------------------------------------------

void PropsSelectManager::OnCreate() {
  itemProps.clear();
  eng::GameObject* list = content.Get();
  if (!list) return;
  size_t i = 0;
  for (auto& child : list->children()) {
    auto* entry = child->GetComponent<itemPropsScripts>();
    // A child without the script is stored as an empty reference, so indexes in itemProps stay
    // equal to child indexes. CheckStatus skips such gaps.
    itemProps.emplace_back(entry);
    // Children past the end of _Props stay in the list but get no picture or price from here.
    if (entry && i < _Props.size()) entry->SetInfo(_Props[i]);
    ++i;
  }
}

void PropsSelectManager::ShowPropsSelect() {
  Trigger(Done, "replay");
  Trigger(anim, "PropShow");
  if (auto* a = anim.Get()) a->gameObject().SetActive(true);
  if (auto* p = panelPropsSelect.Get()) p->SetActive(true);
  NowCheckingBack();
}

// Only starts the closing animations: neither the panel nor the animator's object is deactivated
// here.
void PropsSelectManager::HidePropsSelect() {
  if (auto* d = Done.Get()) d->Rebind();
  Trigger(Done, "done");
  Trigger(anim, "PropHide");
}

void PropsSelectManager::ReActive() { StartSequence(ReActiveLater()); }

eng::Sequence PropsSelectManager::ReActiveLater() {
  co_await eng::WaitSeconds(kReActiveDelay);
  ReActive1();
}

void PropsSelectManager::ReActive1() {
  if (eng::GameObject* spots = world().FindWithTag("formaps"))
    if (auto* ppm = spots->GetComponent<PropsPositionManager>()) ppm->ActiveObjectNow();
}

void PropsSelectManager::NowCheckingBack() {
  eng::GameObject* list = content.Get();
  if (!list) return;
  // The last two entries get no badge update.
  int count = std::min(list->childCount() - 2, int(_Props.size()));
  UpdateLockBadges(world().store(), LockAnimator, count, [this](size_t i) { return _Props[i].price; });
}

// Counts the entries whose own CheckStatus returns true.
int PropsSelectManager::CheckStatus() const {
  int n = 0;
  for (auto& e : itemProps)
    if (auto* entry = e.Get(); entry && entry->CheckStatus()) ++n;
  return n;
}

void eanprop::EnableScroll() {
  if (auto* s = _scroll.Get()) s->SetEnabled(true);
}

void eanprop::DisableScroll() {
  if (auto* s = _scroll.Get()) s->SetEnabled(false);
}
