#include "game/screens/button_choose_map.h"

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/screens/home_scripts.h"
#include "game/screens/screen_sounds.h"
#include "game/screens/select_map_manager.h"
#include "game/screens/start_manager.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/sound_bank_clips.h"

void ButtonChooseMap::_Start() {
  DiscountCoupon = false;
  // A map that costs nothing has nothing to buy: every install owns it, so
  // a fresh player has a map to play.
  unlocked = world().store().GetInt(UnlockedKey(), 0) != 0 || price == 0;
  if (auto* b = panelBlock.Get()) b->SetActive(!unlocked);
  if (auto* t = txtPrice.Get()) t->text = eng::FormatN0(int64_t(price));
}

bool ButtonChooseMap::CheckStatus() const { return !unlocked && CoinManager::CheckBuy(price); }

void ButtonChooseMap::SetImageMap(const UISprite& sprite) {
  if (auto* i = imgMap.Get()) SetSprite(*i, sprite);
}

void ButtonChooseMap::clickUnlock() {
  auto* manager = SelectMapManager::Instance.Get();
  if (!unlocked) {
    if (CoinManager::CheckBuy(price)) {
      world().store().SetInt(UnlockedKey(), 1);
      CoinManager::coin -= price;
      CoinManager::UpCoin();
      if (manager) manager->SetTextCoin();
      unlocked = true;
      if (auto* b = panelBlock.Get()) b->SetActive(false);
      if (DataManager::Instance) DataManager::Instance->AddMaps(1);
      PlayBankSet(&SoundBankClips::LockMap, 1);
      if (auto* home = _HomeScripts.Get()) home->UpdateMapUnlock();
    } else {
      PlayBankSet(&SoundBankClips::LockCharacter, 0);
      int coupons = DataManager::Instance ? DataManager::Instance->Discount2() : 0;
      if (coupons > 0 && !DiscountCoupon && CoinManager::CheckBuy(price / 2)) {
        if (auto* a = DiscountAnimator.Get()) a->SetTrigger("pauseon");
        DiscountCoupon = true;
        isDiscountOfferOpen = true;
        isMap = indexMap;
      }
    }
  }
  if (manager) manager->NowCheckingBack();
}

void ButtonChooseMap::DiscountClicked() {
  // The offer flag is cleared by the refresh that ends the tap opening it, so
  // it cannot guard a second press; the open offer itself does: one coupon per
  // offer, and only one the player owns.
  if (!isDiscountOfferOpen) return;
  if (!DataManager::Instance || DataManager::Instance->Discount2() <= 0) return;
  isDiscountOfferOpen = false;
  PlayClick(0);
  if (auto* manager = SelectMapManager::Instance.Get()) manager->RePriceMap();
  DataManager::Instance->RemoveDiscount2(1);
  if (auto* a = DiscountAnimator.Get()) a->SetTrigger("pauseoff");
  isMap = 0;
}

void ButtonChooseMap::LaterClicked() {
  PlayClick(0);
  isDiscountOfferOpen = false;
  isMap = 0;
  if (auto* a = DiscountAnimator.Get()) a->SetTrigger("pauseoff");
}

void ButtonChooseMap::clickChooseMap() {
  if (!unlocked) return;
  PlayClick(0);
  if (auto* start = StartManager::Instance.Get()) start->MainLoading();
  BadLogic::nameMap = indexMap;  // read when "Main" starts, after the overlay's load
}
