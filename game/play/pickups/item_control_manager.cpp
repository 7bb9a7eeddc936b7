/*
 * Picks the visible item group when the level starts, from the play count, a random draw and
 * whether a rewarded ad is loaded.
 */
#include "game/play/pickups/item_control_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/services/ads_controller.h"
#include "game/state/data_manager.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& group, bool on) {
  if (auto* g = group.Get()) g->SetActive(on);
}

}  // namespace

void ItemControlManager::OnStart() {
  if (DataManager::Instance) DataManager::Instance->AddPlayTime(1);
  const int groups = int(itemGroup.size());
  // Drawn before the early returns, so ad readiness does not change how many gameplay random draws
  // are made here.
  const int a = groups > 0 ? world().random.gameplay.RangeInt(0, groups) : 0;
  const bool adReady = AdsController::IsRewardLoaded();
  const int playTimes = DataManager::Instance ? DataManager::Instance->PlayTimes() : 0;

  if (playTimes <= 1 && adReady) {
    // A first level gets the easy group; the coins stay as the scene has them.
    for (auto& g : itemGroup) Show(g, false);
    if (groups > 0) Show(itemGroup.back(), true);
    return;
  }
  // Without an ad, items and coins keep the state the scene gave them.
  if (!adReady) return;

  for (auto& g : itemGroup) Show(g, false);
  if (a <= 2 && a < groups) Show(itemGroup[size_t(a)], true);
  else if (a == 3) Show(itemGroup.back(), true);
  for (auto& c : itemCoins) Show(c, true);
}
