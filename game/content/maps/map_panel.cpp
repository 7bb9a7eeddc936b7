#include "game/content/maps/map_panel.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/lock_animator.h"
#include "game/content/maps/map_layouts.h"
#include "game/content/panel_animations.h"
#include "game/content/ui_kit.h"
#include "game/screens/button_choose_map.h"
#include "game/screens/home_scripts.h"
#include "game/screens/scroll_view_map.h"
#include "game/screens/select_map_manager.h"

namespace content {

namespace {

constexpr float kButtonWidth = 300, kButtonGap = 24, kListHeight = 250;
constexpr eng::Vec2 kViewSize{1120, 260};
constexpr eng::Color kCover{0.05f, 0.06f, 0.10f, 0.82f};
constexpr eng::Color kLockIdle{0.55f, 0.55f, 0.60f, 1};

// The pictures of the maps, by map number: each map's ground colour.
const UISprite kMapPictures[] = {
    {{0.36f, 0.62f, 0.34f, 1}}, {{0.86f, 0.56f, 0.22f, 1}}, {{0.42f, 0.46f, 0.78f, 1}}, {{0.72f, 0.32f, 0.30f, 1}},
    {{0.30f, 0.30f, 0.36f, 1}}, {{0.55f, 0.40f, 0.70f, 1}}, {{0.82f, 0.72f, 0.36f, 1}}, {{0.28f, 0.60f, 0.66f, 1}},
    {{0.50f, 0.72f, 0.86f, 1}}, {{0.88f, 0.88f, 0.92f, 1}}, {{0.64f, 0.48f, 0.30f, 1}}, {{0.46f, 0.50f, 0.46f, 1}},
    {{0.80f, 0.26f, 0.46f, 1}}};

ButtonChooseMap* AddMapButton(eng::World& w, eng::GameObject* list, int i, float x, eng::Animator*& lockAnimator) {
  auto* button = MakeButton(w, list, "btnMap" + std::to_string(i), Anchor::At(0, 0.5f), {x, 0},
                            {kButtonWidth, kListHeight - 20}, "", palette::kPanel);
  eng::GameObject& root = button->gameObject();
  auto* picture = MakeImage(w, &root, "imgMap" + std::to_string(i), Anchor::Stretch(), {0, 0}, {-24, -24},
                            eng::Color::White());
  picture->raycastTarget = false;
  auto* number = MakeLabel(w, &root, "txtMap" + std::to_string(i), Anchor::Stretch(), {0, 0}, {0, 0},
                           std::to_string(i + 1), 100);
  number->raycastTarget = false;

  // The lock cover is a button of its own over the map: taps on a locked map reach it.
  auto* cover = MakeButton(w, &root, "btnUnlockMap" + std::to_string(i), Anchor::Stretch(), {0, 0}, {0, 0}, "",
                           kCover);
  auto* lock = MakeImage(w, &cover->gameObject(), "Lock" + std::to_string(i), Anchor::At(0.5f, 0.62f), {0, 0},
                         {90, 90}, kLockIdle);
  lock->shape = eng::ImageShape::Circle;
  lock->raycastTarget = false;
  lockAnimator = AddLockAnimator(*lock);
  auto* price = MakeLabel(w, &cover->gameObject(), "txtPriceMap" + std::to_string(i), Anchor::At(0.5f, 0.22f), {0, 0},
                          {kButtonWidth, 70}, "", 52, palette::kGold);
  price->raycastTarget = false;

  auto* map = root.AddComponent<ButtonChooseMap>();
  map->key = std::string(MapOffers()[size_t(i)].key);
  map->panelBlock = &cover->gameObject();
  map->txtPrice = price;
  map->imgMap = picture;
  button->onClick.Subscribe([m = eng::Ref<ButtonChooseMap>(map)] {
    if (auto* p = m.Get()) p->clickChooseMap();
  }, map);
  cover->onClick.Subscribe([m = eng::Ref<ButtonChooseMap>(map)] {
    if (auto* p = m.Get()) p->clickUnlock();
  }, map);
  return map;
}

eng::Animator* BuildCouponOffer(eng::World& w, eng::GameObject& canvas, SelectMapManager& manager) {
  auto* holder = MakeRect(w, &canvas, "DiscountOffer", Anchor::At(0.5f, 0.5f), {0, 0}, {900, 420});
  auto* box = MakeImage(w, holder, "DiscountPanel", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0.12f, 0.14f, 0.22f, 0.97f));
  box->shape = eng::ImageShape::RoundedRectangle;
  box->cornerRadius = 36;
  MakeLabel(w, &box->gameObject(), "txtDiscount", Anchor::At(0.5f, 0.72f), {0, 0}, {820, 160},
            "Use a half-price coupon for this map?", 50, palette::kGold);
  auto* use = MakeButton(w, &box->gameObject(), "btnUseCoupon", Anchor::At(0.5f, 0.25f), {-200, 0}, {320, 110},
                         "USE", palette::kGreen, 48);
  auto* later = MakeButton(w, &box->gameObject(), "btnLater", Anchor::At(0.5f, 0.25f), {200, 0}, {320, 110},
                           "LATER", palette::kRed, 48);
  eng::Ref<SelectMapManager> m(&manager);
  use->onClick.Subscribe([m] { if (auto* p = m.Get()) p->ClickDiscount(); }, &manager);
  later->onClick.Subscribe([m] { if (auto* p = m.Get()) p->ClickLater(); }, &manager);
  return AddShowHideAnimator(*holder, box->gameObject(), "pauseon", "pauseoff", false);
}

}  // namespace

SelectMapManager* BuildMapPanel(eng::World& w, eng::GameObject& canvas, eng::GameObject& box, HomeScripts& home) {
  auto* coin = MakeLabel(w, &box, "txtMapCoin", Anchor::At(1, 1), {-150, -60}, {260, 70}, "", 44, palette::kGold);

  auto* view = MakeRect(w, &box, "MapScrollView", Anchor::At(0.5f, 0.5f), {0, -40}, kViewSize);
  auto* scroll = view->AddComponent<eng::UIScrollView>();
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->clampContent = false;  // the list's own clamp keeps it in
  const int count = int(MapOffers().size());
  const float width = count * kButtonWidth + (count + 1) * kButtonGap;
  auto* list = MakeRect(w, view, "btnMaps", Anchor::At(0.5f, 0.5f), {0, 0}, {width, kListHeight});
  auto* listRect = list->GetComponent<eng::UIRect>();
  scroll->SetContent(listRect);

  auto* manager = box.AddComponent<SelectMapManager>();
  manager->btnMaps = list;
  manager->txtCoin = coin;
  for (int i = 0; i < count; ++i) {
    float x = kButtonGap + kButtonWidth / 2 + float(i) * (kButtonWidth + kButtonGap);
    eng::Animator* lock = nullptr;
    ButtonChooseMap* map = AddMapButton(w, list, i, x, lock);
    map->_HomeScripts = &home;
    manager->imgMaps.push_back(kMapPictures[size_t(i) % std::size(kMapPictures)]);
    manager->prices.push_back(MapOffers()[size_t(i)].price);
    manager->LockAnimator.emplace_back(lock);
  }
  // The list's centre may move by the overflow on either side, no further.
  auto* clamp = view->AddComponent<ScrollViewMap>();
  clamp->rectContent = listRect;
  clamp->maxX = std::max(0.0f, (width - kViewSize.x) / 2);
  clamp->minX = -clamp->maxX;
  listRect->anchoredPosition.x = clamp->maxX;  // the first map in view

  eng::Animator* offer = BuildCouponOffer(w, canvas, *manager);
  for (auto& b : list->children())
    if (auto* map = b->GetComponent<ButtonChooseMap>()) map->DiscountAnimator = offer;

  auto* badge = MakeImage(w, &box, "MapUnlockBadge", Anchor::At(0, 1), {60, -60}, {80, 80}, palette::kRed);
  badge->shape = eng::ImageShape::Circle;
  badge->raycastTarget = false;
  home.MapUnlockOBJ = &badge->gameObject();
  home.MapUnlockTxt = MakeLabel(w, &badge->gameObject(), "txtMapUnlock", Anchor::Stretch(), {0, 0}, {0, 0}, "", 40);
  badge->gameObject().SetActive(false);
  return manager;
}

}  // namespace content
