/*
 * Runs a shop entry from display to purchase, for either kind of picture. Setup stores the picture
 * and price, and ShowEntry reads ownership from the store and wires the unlock button while the
 * item is locked. A click on it takes the coins, stores the ownership and passes control to the
 * derived class through Bought. UpdateLockBadges stands apart and works from prices and the stored
 * wallet alone.
 */
#include "game/play/shop_entry.h"

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/play/fx.h"
#include "game/screens/gui_manager.h"
#include "game/state/clip_set.h"
#include "game/state/coin_manager.h"
#include "game/state/stored_keys.h"

namespace {
// A missing clip set or a set that is too short means silence, so callers need not check.
void PlayClip(const ClipSet* set, size_t i) {
  if (set && i < set->size()) PlayFx((*set)[i]);
}

// A fully transparent colour stands for no picture; ShowEntry then switches the image off and
// leaves its content alone.
bool HasPicture(const eng::Color& c) { return c.a > 0; }
bool HasPicture(const UIPicture& p) { return !p.empty(); }
void ShowOn(eng::UIImage& image, const eng::Color& c) { image.color = c; }
void ShowOn(eng::UIImage& image, const UIPicture& p) { ShowPicture(image, p); }
}  // namespace

template <class Picture>
void ShopEntry<Picture>::Setup(const Picture& sprite, int recordPrice) {
  spAvatar = sprite;
  price = recordPrice;
  ShowEntry();
}

template <class Picture>
void ShopEntry<Picture>::ShowEntry() {
  unlocked = keyName.empty() || world().store().GetInt(stored_keys::UnlockedKey(keyName), 0) != 0;
  if (auto* img = imgAvatar.Get()) {
    img->SetEnabled(HasPicture(spAvatar));
    if (HasPicture(spAvatar)) ShowOn(*img, spAvatar);
  }
  eng::UIButton* unlock = btnUnlock.Get();
  if (unlocked) {
    if (unlock) unlock->gameObject().SetActive(false);
    return;
  }
  if (auto* t = txtPrice.Get()) t->text = eng::FormatN0(int64_t(price));
  if (unlock) {
    unlock->gameObject().SetActive(true);
    // ShowEntry can run again on the same entry; without the clear, handlers would pile up and one
    // click would buy several times.
    unlock->onClick.Clear();
    unlock->onClick.Subscribe([self = eng::Ref<ShopEntry>(this)] {
      if (auto* s = self.Get()) s->ClickUnlock();
    }, this);
  }
}

// Relies on the unlocked flag left by the last ShowEntry or purchase and does not read the store
// again.
template <class Picture>
bool ShopEntry<Picture>::CheckStatus() const {
  return !unlocked && CoinManager::CheckBuy(price);
}

template <class Picture>
void ShopEntry<Picture>::ClickUnlock() {
  // The wallet may have changed since the price was shown, so it is checked at the click, before
  // anything is taken.
  if (!CoinManager::CheckBuy(price)) {
    PlayClip(LockClips(), 0);
    return;
  }
  CoinManager::coin -= price;
  world().store().SetInt(stored_keys::UnlockedKey(keyName), 1);
  unlocked = true;
  CoinManager::UpCoin();
  if (auto* gui = GUIManager::Instance.Get()) gui->UpdateTextCoin();
  if (auto* unlock = btnUnlock.Get()) unlock->gameObject().SetActive(false);
  PlayClip(LockClips(), 1);
  // Comes last so that the derived class refreshes its displays once the price is taken and the
  // entry is marked as owned.
  Bought();
}

// The template bodies live in this file, so another picture type needs its own line here, plus
// HasPicture and ShowOn overloads.
template class ShopEntry<eng::Color>;
template class ShopEntry<UIPicture>;

// With 500 coins stored, a price of 500 turns the badge on and 501 turns it off. priceOf is called
// only for indices below both count and the number of badges.
void UpdateLockBadges(const eng::KeyValueStore& store, const std::vector<eng::Ref<eng::Animator>>& badges, int count,
                      const std::function<int(size_t)>& priceOf) {
  const int wallet = store.GetInt(stored_keys::COIN, 0);
  for (int i = 0; i < count && size_t(i) < badges.size(); ++i) {
    eng::Animator* a = badges[size_t(i)].Get();
    if (!a || !a->gameObject().activeInHierarchy()) continue;
    if (wallet >= priceOf(size_t(i))) {
      a->Rebind();
      a->SetBool("lockon", true);
    } else {
      a->SetBool("lockon", false);
    }
  }
}
