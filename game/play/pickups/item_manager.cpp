/*
 * Handles a level item from setup to pickup. OnStart finds the two banners by tag, fills a pool of
 * idle take effects, and sets the texts and backdrop colours from the item name in the store,
 * which ItemRandom writes in its OnCreate. The first valid touch plays the banner, sound and
 * effect, records and counts the item if its kind has a value, and then hides the object.
 */
#include "game/play/pickups/item_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/storage/key_value_store.h"
#include "game/play/effects/object_pooling.h"
#include "game/play/fx.h"
#include "game/play/pickups/item_gradient.h"
#include "game/play/pickups/tween_sprite.h"
#include "game/screens/gui_manager.h"
#include "game/state/data_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/translate_phrase.h"
#include "game/state/stored_keys.h"

namespace {

// Maps channels of 0 to 255 onto 0 to 1 with full opacity, so 188 becomes about 0.737.
constexpr eng::Color Rgb(int r, int g, int b) { return eng::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); }

}  // namespace

// Names are compared exactly. "KEY" has no branch of its own and gets the last pair, as does an
// unknown name.
ItemColors ItemManager::ColorsOf(const std::string& itemName) {
  if (itemName == "PURPLE DIAMOND") return {Rgb(188, 163, 209), Rgb(151, 120, 180)};
  if (itemName == "BLUE DIAMOND") return {Rgb(116, 223, 252), Rgb(0, 191, 243)};
  if (itemName == "RED DIAMOND") return {Rgb(255, 114, 114), Rgb(243, 68, 68)};
  if (itemName == "COUPON") return {Rgb(255, 89, 89), Rgb(230, 58, 87)};
  if (itemName == "TREASURE") return {Rgb(255, 187, 0), Rgb(255, 150, 0)};
  return {Rgb(255, 192, 0), Rgb(255, 166, 0)};
}

// The value is not simply the enum number plus one: Discount2 is 4 in both, while FreeSpin is 6 in
// the enum and gives 5.
int ItemManager::ItemValueOf(ItemType type) {
  switch (type) {
    case ItemType::Diamond1: return 1;
    case ItemType::Diamond2: return 2;
    case ItemType::Diamond3: return 3;
    case ItemType::Discount2: return 4;
    case ItemType::FreeSpin: return 5;
    case ItemType::UnlockMaps: return 6;
    case ItemType::Discount1:
    case ItemType::Discount3: return 0;
  }
  return 0;
}

void ItemManager::OnCreate() {
  isTypeItem = 0;
  // Clears the record, so an item taken in an earlier level does not count for this one.
  world().store().SetInt(stored_keys::isItem, 0);
}

void ItemManager::OnStart() {
  isCollect = false;
  eng::World& w = world();
  auto bannerTagged = [&w](std::string_view tag) -> TweenSprite* {
    auto* o = w.FindWithTag(tag);
    return o ? o->GetComponent<TweenSprite>() : nullptr;
  };
  assets.tweens.tsWinSpecial = bannerTagged("GotItem");
  assets.tweens.tsWinMoreDetail = bannerTagged("GatItem");

  Effects.clear();
  for (int i = 0; i < kEffectCopies; ++i)
    if (auto* copy = object_pooling::Spawn(w, EF_TakeItem)) {
      // Copies wait inactive, because PlayTakeEffect treats an inactive copy as free to use.
      copy->SetActive(false);
      Effects.push_back(copy);
    }

  const std::string itemName = w.store().GetString(stored_keys::iteamname);
  if (auto* b = assets.tweens.tsWinSpecial.Get()) b->SetText(TranslatePhrase("GotItemNow"));
  if (auto* b = assets.tweens.tsWinMoreDetail.Get()) b->SetText(TranslatePhrase(itemName));
  if (auto* gradient = w.FindObjectOfType<ItemGradient>(true)) {
    ItemColors colors = ColorsOf(itemName);
    gradient->color1 = colors.first;
    gradient->color2 = colors.second;
  }
  if (auto* gui = GUIManager::Instance.Get()) gui->CheckLange();
}

void ItemManager::OnTriggerEnter(eng::Collider2D& other) {
  if (other.gameObject().tag != "Untagged" || isCollect) return;
  if (auto* b = assets.tweens.tsWinSpecial.Get()) b->Play();
  if (auto* bank = FXSound::instance) PlayFx(bank->Item);
  PlayTakeEffect();

  const int value = ItemValueOf(_itemType);
  // Kinds with value 0 still play the first banner, the sound and the effect and then vanish, but
  // nothing is stored or counted and the detail banner stays away.
  if (value != 0) {
    isTypeItem = value;
    auto& store = world().store();
    store.SetInt(stored_keys::isItem, value);
    store.Save();
    if (auto* data = DataManager::Instance) switch (_itemType) {
        case ItemType::Diamond1: data->AddDiamond1(1); break;
        case ItemType::Diamond2: data->AddDiamond2(1); break;
        case ItemType::Diamond3: data->AddDiamond3(1); break;
        case ItemType::Discount2: data->AddDiscount2(1); break;
        case ItemType::FreeSpin: data->AddFreeSpin(1); break;
        case ItemType::UnlockMaps: data->AddFreeMaps(1); break;
        default: break;
      }
    if (auto* b = assets.tweens.tsWinMoreDetail.Get()) b->Play();
  }
  gameObject().SetActive(false);
  isCollect = true;
}

void ItemManager::PlayTakeEffect() {
  for (auto& ref : Effects)
    if (auto* e = ref.Get(); e && !e->activeSelf()) {
      e->SetPosition(gameObject().position());
      e->SetActive(true);
      return;
    }
}
