#include "game/content/vehicles/vehicle_shop_ui.h"

#include <cctype>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/panel_animations.h"
#include "game/content/screen_fit/screen_ratio_rows.h"
#include "game/content/shop_grid.h"
#include "game/content/ui_kit.h"
#include "game/content/vehicles/vehicle_table.h"
#include "game/play/vehicles/vehicle_shop.h"
#include "game/screens/optimise_main.h"

namespace content {

namespace {

// The shown name is the table's text for the vehicle: "vehicle_name_" and its name in lower case.
std::string VehicleNameKey(const VehicleEntry& v) {
  std::string key = "vehicle_name_";
  for (char c : v.name) key += char(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// Cells of the scrolling grid; a tile's contents keep a gap inside their cell.
constexpr eng::Vec2 kCellSize{280, 290};
constexpr float kGap = 16;
constexpr eng::Vec2 kTileSize{kCellSize.x - kGap, kCellSize.y - kGap};
constexpr float kVisibleRows = 2.2f;  // a part of the next row shows there is more
constexpr float kHeader = 150, kFooter = 40, kSides = 50;
constexpr eng::Color kCover{0.05f, 0.06f, 0.10f, 0.82f};
constexpr eng::Color kShade{0, 0, 0, 0.55f};

eng::Animator* AddEntry(eng::World& w, eng::GameObject* list, int i, const VehicleEntry& v, VehiclesManager& select) {
  // The grid places the cell; the tile's contents fill it less the gap.
  auto* cell = MakeRect(w, list, "ItemVehicle" + std::to_string(i), Anchor::At(0.5f, 0.5f), {0, 0}, kCellSize);
  auto* entry = cell->AddComponent<ItemVehicleScript>();
  auto* tile = MakeRect(w, cell, "TileVehicle" + std::to_string(i), Anchor::Stretch(), {0, 0}, {-kGap, -kGap});
  entry->keyName = std::string(v.keyName);
  auto* choose = MakeButton(w, tile, "btnVehicle" + std::to_string(i), Anchor::Stretch(), {0, 0}, {0, 0}, "",
                            palette::kPanel);
  auto* avatar = MakeImage(w, &choose->gameObject(), "imgVehicle" + std::to_string(i), Anchor::At(0.5f, 0.62f),
                           {0, 0}, {180, 90}, eng::Color::White());
  avatar->shape = eng::ImageShape::RoundedRectangle;
  avatar->raycastTarget = false;
  entry->imgAvatar = avatar;
  eng::Ref<VehiclesManager> manager(&select);
  choose->onClick.Subscribe([manager, i] {
    if (auto* m = manager.Get()) m->ChangeVehicle(i);
  }, &select);

  // The unlock button covers the entry: a locked vehicle cannot be chosen.
  auto* cover = MakeButton(w, tile, "btnUnlockVehicle" + std::to_string(i), Anchor::Stretch(), {0, 0}, {0, 0}, "",
                           kCover);
  auto* lock = MakeImage(w, &cover->gameObject(), "LockVehicle" + std::to_string(i), Anchor::At(0.5f, 0.68f), {0, 0},
                         {80, 80}, kLockBadgeIdle);
  lock->shape = eng::ImageShape::Circle;
  lock->raycastTarget = false;
  auto* price = MakeLabel(w, &cover->gameObject(), "txtPriceVehicle" + std::to_string(i), Anchor::At(0.5f, 0.34f),
                          {0, 0}, {kTileSize.x, 60}, "", 40, palette::kGold);
  price->raycastTarget = false;
  entry->txtPrice = price;
  entry->btnUnlock = cover;
  // The name shows over the cover too, so a locked vehicle still says what it is.
  auto* name = MakeLocalizedLabel(w, tile, "txtVehicle" + std::to_string(i), Anchor::At(0.5f, 0.1f), {0, 0},
                                  {kTileSize.x, 44}, VehicleNameKey(v).c_str(), 28);
  name->raycastTarget = false;
  return AddLockBadgeAnimator(*lock);
}

}  // namespace

VehicleSelectManager* BuildVehicleShop(eng::World& w, eng::GameObject& canvas, eng::GameObject& poseButtons,
                                       eng::Animator* startAnimator, eng::Animator* boosterAnimator) {
  auto* select = w.CreateObject("VehiclesManager")->AddComponent<VehiclesManager>();

  const int columns = OptimiseMain::ColumnsFor(screen_fit::StoredScreenRatio());
  const eng::Vec2 panelSize{kCellSize.x * float(columns) + 2 * kSides, kHeader + kCellSize.y * kVisibleRows + kFooter};
  // A shade over the whole level, its top buttons included, takes every
  // press behind the panel from the first frame of its show.
  auto* holder = MakeRect(w, &canvas, "VehicleSelect", Anchor::Stretch(), {0, 0}, {0, 0});
  auto* shade = MakeImage(w, holder, "VehicleSelectShade", Anchor::Stretch(), {0, 0}, {0, 0}, kShade);
  // The pop scales the panel in; the screen-ratio table scales the box.
  auto* pop = MakeRect(w, &shade->gameObject(), "VehicleSelectPop", Anchor::Stretch(), {0, 0}, {0, 0});
  auto* box = MakeImage(w, pop, "panelVehicleSelect", Anchor::At(0.5f, 0.5f), {0, -20}, panelSize,
                        eng::Color(0.10f, 0.12f, 0.20f, 0.96f));
  box->shape = eng::ImageShape::RoundedRectangle;
  box->cornerRadius = 36;
  MakeLocalizedLabel(w, &box->gameObject(), "txtVehicleTitle", Anchor::At(0.5f, 1), {0, -60}, {900, 80}, "shop_vehicles",
                     56, palette::kGold);
  ShopGrid grid = MakeShopGrid(w, &box->gameObject(), "Vehicle", Anchor::At(0.5f, 1), {0, -kHeader}, kCellSize,
                               kVisibleRows);
  eng::GameObject* list = grid.content;

  // The shop reads its entries when it is created: build it switched off.
  auto* shopObj = w.CreateObject("VehicleSelectManager");
  shopObj->SetActive(false);
  auto* shop = shopObj->AddComponent<VehicleSelectManager>();
  shop->panelVehicleSelect = &box->gameObject();
  shop->content = list;
  shop->StartAnimator = startAnimator;
  shop->BoosterAnimator = boosterAnimator;
  for (size_t i = 0; i < kVehicles.size(); ++i) {
    const VehicleEntry& v = kVehicles[i];
    shop->LockAnimator.emplace_back(AddEntry(w, list, int(i), v, *select));
    shop->_Vehicle.push_back({v.color, v.price});
  }

  // The last tile goes back to the ragdoll on foot.
  auto* onFootCell = MakeRect(w, list, "OnFootCell", Anchor::At(0.5f, 0.5f), {0, 0}, kCellSize);
  auto* onFoot = MakeLocalizedButton(w, onFootCell, "btnOnFoot", Anchor::Stretch(), {0, 0}, {-kGap, -kGap},
                                     "vehicle_on_foot", palette::kBlue, 40);
  auto* close = MakeButton(w, &box->gameObject(), "btnCloseVehicles", Anchor::At(1, 1), {-80, -70}, {110, 110}, "X",
                           palette::kRed, 56);
  shop->anim = AddShowHideAnimator(*holder, *pop, "show", "hide", false, shade);

  // With the pose buttons: both belong to the try before its launch.
  auto* open = MakeLocalizedButton(w, &poseButtons, "btnVehicles", Anchor::At(0.5f, 1), {60, 200}, {260, 100},
                                   "shop_vehicles", palette::kGreen, 40);
  eng::Ref<VehicleSelectManager> s(shop);
  open->onClick.Subscribe([s] {
    if (auto* p = s.Get()) p->ShowVehicleSelect();
  }, shop);
  close->onClick.Subscribe([s] {
    if (auto* p = s.Get()) p->HideVehicleSelect();
  }, shop);
  // Choosing rebuilds the try and closes the shop.
  for (auto* b : list->GetComponentsInChildren<eng::UIButton>(true))
    if (b->gameObject().name.rfind("btnVehicle", 0) == 0)
      b->onClick.Subscribe([s] {
        if (auto* p = s.Get()) p->HideVehicleSelect();
      }, shop);
  onFoot->onClick.Subscribe([s] {
    if (auto* p = s.Get()) {
      if (auto* first = p->itemVehicles.empty() ? nullptr : p->itemVehicles[0].Get()) first->SelectVehicle00();
      p->HideVehicleSelect();
    }
  }, shop);
  shopObj->SetActive(true);
  return shop;
}

}  // namespace content
