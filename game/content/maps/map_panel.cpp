#include "game/content/maps/map_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/lock_animator.h"
#include "game/content/maps/map_layouts.h"
#include "game/content/panel_animations.h"
#include "game/content/screen_fit/map_view_fit_table.h"
#include "game/content/screen_fit/screen_ratio_rows.h"
#include "game/content/ui_kit.h"
#include "game/screens/button_choose_map.h"
#include "game/screens/home_scripts.h"
#include "game/screens/scroll_view_map.h"
#include "game/screens/select_map_manager.h"
#include "game/state/check_show_coin.h"

namespace content {

namespace {

// The maps lie in two rows, column by column. A column is about kSlot wide;
// the view shows a whole number of them (its width divided evenly), so the
// panel opens, and ends, on whole cards.
constexpr int kRows = 2;
constexpr float kSlot = 446, kGapX = 36, kGapY = 24, kButtonHeight = 255;
// The panel around the view: the title row above it, the level editor's
// row below it (its entry stands 14 to 78 above the panel's bottom) and
// margins at the sides. The footer grew from a 30-unit margin downwards, so
// the panel's top stays where it was.
constexpr float kHeader = 140, kFooter = 92, kSideMargin = 80, kFooterBefore = 30;
constexpr eng::Color kCover{0.05f, 0.06f, 0.10f, 0.82f};
constexpr eng::Color kLockIdle{0.55f, 0.55f, 0.60f, 1};

// The pictures of the maps, by map number: each map's ground colour.
const UISprite kMapPictures[] = {
    {{0.36f, 0.62f, 0.34f, 1}}, {{0.86f, 0.56f, 0.22f, 1}}, {{0.42f, 0.46f, 0.78f, 1}}, {{0.72f, 0.32f, 0.30f, 1}},
    {{0.30f, 0.30f, 0.36f, 1}}, {{0.55f, 0.40f, 0.70f, 1}}, {{0.82f, 0.72f, 0.36f, 1}}, {{0.28f, 0.60f, 0.66f, 1}},
    {{0.50f, 0.72f, 0.86f, 1}}, {{0.88f, 0.88f, 0.92f, 1}}, {{0.64f, 0.48f, 0.30f, 1}}, {{0.46f, 0.50f, 0.46f, 1}},
    {{0.80f, 0.26f, 0.46f, 1}}};

// Columns of kRows maps each; the last may be part full.
int Columns(int count) { return std::max(1, (count + kRows - 1) / kRows); }

// A column's width in the maps group: the view, in the group's units, holds
// the whole columns nearest to what kSlot would give.
float ColumnPitch(const screen_fit::MapViewFitRow& fit, int count) {
  const float visible = fit.viewSize.x / std::max(0.01f, fit.groupScale.x);
  const int shown = std::clamp(int(std::lround(visible / kSlot)), 1, Columns(count));
  return visible / float(shown);
}

// Map i's centre in the maps group (x from the group's left edge): each card
// sits in the middle of its column, half a gap from the column's sides.
eng::Vec2 MapButtonPlace(int i, float pitch) {
  const float row = float(i % kRows);
  return {pitch * (float(i / kRows) + 0.5f), (kButtonHeight + kGapY) * ((kRows - 1) / 2.0f - row)};
}

ButtonChooseMap* AddMapButton(eng::World& w, eng::GameObject* list, int i, float pitch, eng::Animator*& lockAnimator) {
  const float width = pitch - kGapX;
  auto* button = MakeButton(w, list, "btnMap" + std::to_string(i), Anchor::At(0, 0.5f), MapButtonPlace(i, pitch),
                            {width, kButtonHeight}, "", palette::kPanel);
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
                          {width, 70}, "", 52, palette::kGold);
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
  // Like every panel, the offer shades the screen and takes every press
  // behind it (the map panel's BACK included) until LATER or USE.
  auto* shade = MakeImage(w, &canvas, "DiscountOfferShade", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0.55f));
  auto* holder = MakeRect(w, &canvas, "DiscountOffer", Anchor::At(0.5f, 0.5f), {0, 0}, {900, 420});
  auto* box = MakeImage(w, holder, "DiscountPanel", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0.12f, 0.14f, 0.22f, 0.97f));
  box->shape = eng::ImageShape::RoundedRectangle;
  box->cornerRadius = 36;
  MakeLocalizedLabel(w, &box->gameObject(), "txtDiscount", Anchor::At(0.5f, 0.72f), {0, 0}, {820, 160},
                     "map_coupon_question", 50, palette::kGold);
  auto* use = MakeLocalizedButton(w, &box->gameObject(), "btnUseCoupon", Anchor::At(0.5f, 0.25f), {-200, 0}, {320, 110},
                                  "map_coupon_use", palette::kGreen, 48);
  auto* later = MakeLocalizedButton(w, &box->gameObject(), "btnLater", Anchor::At(0.5f, 0.25f), {200, 0}, {320, 110},
                                    "common_later", palette::kRed, 48);
  eng::Ref<SelectMapManager> m(&manager);
  use->onClick.Subscribe([m] { if (auto* p = m.Get()) p->ClickDiscount(); }, &manager);
  later->onClick.Subscribe([m] { if (auto* p = m.Get()) p->ClickLater(); }, &manager);

  // The coupons the player owns, on a ticket at the offer's top right corner,
  // counted again each time the offer opens.
  auto* ticket = MakeImage(w, &box->gameObject(), "DiscountTicket", Anchor::At(1, 1), {-90, 0}, {150, 76},
                           palette::kGold);
  ticket->shape = eng::ImageShape::RoundedRectangle;
  ticket->cornerRadius = 18;
  ticket->raycastTarget = false;
  auto* count = MakeLabel(w, &ticket->gameObject(), "txtDiscountNum", Anchor::Stretch(), {0, 0}, {0, 0}, "", 48,
                          eng::Color(0.12f, 0.14f, 0.22f, 1));
  count->raycastTarget = false;
  holder->AddComponent<CheckdiscountNum>()->InfoDiscountTxt = count;

  PanelClips clips;
  clips.onTrigger = "pauseon";
  clips.offTrigger = "pauseoff";
  clips.showEvents = {{0, "AcheckNumber", {}}};
  clips.cover = shade;
  return AddPanelAnimator(*holder, box->gameObject(), std::move(clips));
}

}  // namespace

SelectMapManager* BuildMapPanel(eng::World& w, eng::GameObject& canvas, eng::GameObject& box, HomeScripts& home) {
  // The panel wraps the view that the screen-ratio table places: the view's
  // parent has the table's origin, the panel is centred on the view.
  const screen_fit::MapViewFitRow& fit = screen_fit::MapViewFitFor(screen_fit::StoredScreenRatio());
  if (auto* holder = box.parent() ? box.parent()->GetComponent<eng::UIRect>() : nullptr) {
    holder->sizeDelta = {fit.viewSize.x + 2 * kSideMargin, fit.viewSize.y + kHeader + kFooter};
    holder->anchoredPosition.y -= (kFooter - kFooterBefore) / 2;  // the top stays below the title
  }
  auto* frame = MakeRect(w, &box, "MapViewFrame", Anchor::At(0.5f, 0.5f),
                         {-fit.viewPosition.x, -fit.viewPosition.y - (kHeader - kFooter) / 2}, {0, 0});
  auto* coin = MakeLabel(w, &box, "txtMapCoin", Anchor::At(1, 1), {-150, -60}, {260, 70}, "", 44, palette::kGold);

  auto* view = MakeRect(w, frame, "MapScrollView", Anchor::At(0.5f, 0.5f), fit.viewPosition, fit.viewSize);
  auto* scroll = view->AddComponent<eng::UIScrollView>();
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->clampContent = false;  // the list's own clamp keeps it in
  // The list moves; the maps group inside it is scaled by the table. Both
  // start at the view's left edge, which the list's limits keep in reach.
  const int count = int(MapOffers().size());
  const float pitch = ColumnPitch(fit, count);
  const float span = pitch * float(Columns(count));
  const float height = kRows * kButtonHeight + (kRows - 1) * kGapY;
  const eng::Vec2 pivot{0, 0.5f};
  auto* list = MakeRect(w, view, "MapList", Anchor::At(pivot.x, pivot.y), {0, 0}, {span, height});
  auto* listRect = list->GetComponent<eng::UIRect>();
  listRect->pivot = pivot;
  scroll->SetContent(listRect);
  auto* maps = MakeRect(w, list, "btnMaps", Anchor::At(pivot.x, pivot.y), {0, 0}, {span, height});
  maps->GetComponent<eng::UIRect>()->pivot = pivot;

  auto* manager = box.AddComponent<SelectMapManager>();
  manager->btnMaps = maps;
  manager->txtCoin = coin;
  for (int i = 0; i < count; ++i) {
    eng::Animator* lock = nullptr;
    ButtonChooseMap* map = AddMapButton(w, maps, i, pitch, lock);
    map->_HomeScripts = &home;
    manager->imgMaps.push_back(kMapPictures[size_t(i) % std::size(kMapPictures)]);
    manager->prices.push_back(MapOffers()[size_t(i)].price);
    manager->LockAnimator.emplace_back(lock);
  }
  auto* clamp = view->AddComponent<ScrollViewMap>();
  clamp->rectContent = listRect;
  clamp->FixedScaleMaps = maps;
  clamp->EnableCamera();  // again each time the panel opens

  eng::Animator* offer = BuildCouponOffer(w, canvas, *manager);
  for (auto& b : maps->children())
    if (auto* map = b->GetComponent<ButtonChooseMap>()) map->DiscountAnimator = offer;

  // The bought-maps badge sits on the panel's top left corner, above the
  // back button that fills the header's left end.
  auto* badge = MakeImage(w, &box, "MapUnlockBadge", Anchor::At(0, 1), {14, 30}, {72, 72}, palette::kRed);
  badge->shape = eng::ImageShape::Circle;
  badge->raycastTarget = false;
  home.MapUnlockOBJ = &badge->gameObject();
  home.MapUnlockTxt = MakeLabel(w, &badge->gameObject(), "txtMapUnlock", Anchor::Stretch(), {0, 0}, {0, 0}, "", 38);
  badge->gameObject().SetActive(false);
  return manager;
}

}  // namespace content
