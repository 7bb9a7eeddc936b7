/*
 * Rebuilds the map buttons from one object's children and shows the wallet in the balance texts
 * and lock animations. Every repricing goes through Refresh, which matches pictures and prices to
 * buttons by child position. The coupon offer's two clicks are passed on to a button found in the
 * world.
 */
#include "game/screens/select_map_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_text.h"
#include "game/screens/button_choose_map.h"
#include "game/screens/start_manager.h"
#include "game/state/coin_manager.h"
#include "game/state/stored_keys.h"

void SelectMapManager::OnStart() {
  Instance = this;
  SetTextCoin();
  Refresh(-1);
}

void SelectMapManager::SetTextCoin() {
  if (auto* t = txtCoin.Get()) t->text = eng::FormatN0(int64_t(CoinManager::coin));
  // The home screen's coin display shows the same wallet beside the panel.
  if (auto* start = StartManager::Instance.Get()) start->ShowBalance();
}

void SelectMapManager::Refresh(int halfPriceMap) {
  btnsChooseMap.clear();
  eng::GameObject* parent = btnMaps.Get();
  // Children without a button count too, so this can exceed the size of btnsChooseMap.
  count = parent ? parent->childCount() : 0;
  for (int i = 0; i < count; ++i) {
    auto* button = parent->children()[size_t(i)]->GetComponent<ButtonChooseMap>();
    if (!button) continue;
    btnsChooseMap.emplace_back(button);
    if (size_t(i) < imgMaps.size()) button->SetImageMap(imgMaps[size_t(i)]);
    button->indexMap = i;
    int full = size_t(i) < prices.size() ? prices[size_t(i)] : 0;
    // Halving rounds down, so 75 becomes 37; with -1 no index matches and every map keeps its full
    // price.
    button->price = i == halfPriceMap ? full / 2 : full;
    button->_Start();
  }
}

void SelectMapManager::RePriceMap() { Refresh(ButtonChooseMap::isMap); }

void SelectMapManager::NowCheckingBack() {
  Refresh(-1);
  int wallet = world().store().GetInt(stored_keys::COIN, 0);
  for (size_t i = 0; i < LockAnimator.size() && i < prices.size(); ++i) {
    eng::Animator* a = LockAnimator[i].Get();
    if (!a || !a->gameObject().activeInHierarchy()) continue;
    // Compares the stored wallet with the full table price, never a halved one; 500 coins against
    // a price of 500 already turns "lockon" on.
    if (wallet < prices[i]) {
      a->SetBool("lockon", false);
    } else {
      a->Rebind();
      a->SetBool("lockon", true);
    }
  }
}

ButtonChooseMap* SelectMapManager::FirstButton() const {
  // The offer outlives the map panel (BACK may have closed it): its buttons
  // act on the maps whether or not the panel is still shown.
  return world().FindObjectOfType<ButtonChooseMap>(/*includeInactive=*/true);
}

void SelectMapManager::ClickDiscount() {
  // With no button in the world the click does nothing.
  if (auto* b = FirstButton()) b->DiscountClicked();
}

void SelectMapManager::ClickLater() {
  if (auto* b = FirstButton()) b->LaterClicked();
}
