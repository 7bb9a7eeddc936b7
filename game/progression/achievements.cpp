/*
 * Judges from stored values whether a goal is claimed or claimable, and builds the panel's rows in
 * that order. OnStart builds the list once, guarded by count; UpdateAchi walks the table in three
 * passes, and Instantiate_itemAchi takes a row from the pool for each match and fills it.
 * OnClickBack asks the manager found in OnStart to recount its badge.
 */
#include "game/progression/achievements.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/play/effects/create_object_pooling.h"
#include "game/progression/achievemen_manager.h"
#include "game/progression/achiement_item.h"
#include "game/state/coin_manager.h"
#include "game/state/stored_keys.h"

bool AchievementClaimed(const eng::KeyValueStore& store, int index) {
  // The flag is keyed by position in the table, so moving or inserting a goal would hand its
  // stored claim to another one.
  return store.GetFloat(stored_keys::AchiKey(index), 0) != 0;
}

bool AchievementClaimable(const eng::KeyValueStore& store, const Achievement& a, int index) {
  // A target of 50 is met at exactly 50; once the flag is stored the goal stays out, however far
  // the progress goes.
  return !AchievementClaimed(store, index) && store.GetFloat(a.key, 0) >= float(a.totalProgress);
}

int ClaimableAchievements(const eng::KeyValueStore& store, const std::vector<Achievement>& table) {
  int n = 0;
  for (size_t i = 0; i < table.size(); ++i) n += AchievementClaimable(store, table[i], int(i));
  return n;
}

void Achievements::OnStart() {
  if (count == 0) {
    // The flag is static and starts true, so it is lowered here until UpdateAchi has built the
    // rows and raises it.
    isLoadDone = false;
    UpdateAchi();
    ++count;
  }
  if (auto* b = btn_Back.Get())
    b->onClick.Subscribe([self = eng::Ref<Achievements>(this)] {
      if (auto* a = self.Get()) a->OnClickBack();
    }, this);
  // If no object has the tag, the reference stays empty and OnClickBack does nothing.
  if (auto* o = world().FindWithTag("Achiementobj")) _achievementManager = o->GetComponent<AchievemenManager>();
  CoinManager::GetCoin();
}

void Achievements::UpdateAchi() {
  const auto& store = world().store();
  // Claimable first, then in progress, then claimed; each pass in table order.
  for (size_t i = 0; i < achi.size(); ++i)
    if (AchievementClaimable(store, achi[i], int(i))) Instantiate_itemAchi(int(i));
  for (size_t i = 0; i < achi.size(); ++i)
    if (!AchievementClaimed(store, int(i)) && !AchievementClaimable(store, achi[i], int(i))) Instantiate_itemAchi(int(i));
  for (size_t i = 0; i < achi.size(); ++i)
    if (store.GetFloat(stored_keys::AchiKey(int(i)), 0) == 1) Instantiate_itemAchi(int(i));
  isLoadDone = true;
}

void Achievements::Instantiate_itemAchi(int i) {
  CreateObjectPooling* pool = AchievementItem.Get();
  eng::GameObject* parent = panel_AchiScroll.Get();
  if (!pool || !parent || i < 0 || size_t(i) >= achi.size()) return;
  eng::GameObject* row = pool->_ChooseEffectProps({0, 0});
  if (!row) return;  // every copy is in use
  row->SetParent(parent, false);
  auto* item = row->GetComponent<AchiementItem>();
  const Achievement& a = achi[size_t(i)];
  // The table index becomes the row's Id, from which the row rebuilds the claim key when tapped.
  if (item) item->SetValueAchi(float(i), a.infor1, a.infor2, a.key, float(a.totalProgress), float(a.money));
}

void Achievements::OnClickBack() {
  if (auto* m = _achievementManager.Get()) m->LoadAchi();
}

void Achievements::UpdateTextCoin() {
  CoinManager::GetCoin();
  if (auto* t = TextCoin.Get()) t->text = eng::FormatN0(int64_t(CoinManager::coin));
}

void Achievements::ASetActiveFalse() { gameObject().SetActive(false); }

bool Achievements::HandleMessage(const std::string& name) {
  if (name == "AUpdateTextCoinNow") AUpdateTextCoinNow();
  else if (name == "ASetActiveFalse") ASetActiveFalse();
  else return false;
  return true;
}
