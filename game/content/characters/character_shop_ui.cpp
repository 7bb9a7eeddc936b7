#include "game/content/characters/character_shop_ui.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/characters/character_looks.h"
#include "game/content/characters/character_table.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/lock_animator.h"
#include "game/content/panel_animations.h"
#include "game/content/screen_fit/screen_ratio_rows.h"
#include "game/content/shop_grid.h"
#include "game/content/ui_kit.h"
#include "game/progression/character_select_manager.h"
#include "game/progression/character_select_manager_ui.h"
#include "game/screens/optimise_main.h"

namespace content {

namespace {

// Cells of the scrolling grid; a tile's contents keep a gap inside their cell.
constexpr eng::Vec2 kCellSize{300, 290};
constexpr float kGap = 14;
constexpr eng::Vec2 kTileSize{kCellSize.x - kGap, kCellSize.y - kGap};
constexpr float kVisibleRows = 2.2f;  // a part of the next row shows there is more
constexpr float kHeader = 150, kFooter = 40, kSides = 50;
// The header's two ends hold the wallet (home) and the close button; the
// title keeps to the middle between them, so a narrow panel shrinks it rather
// than letting the wallet cover it.
constexpr float kCoinBoxLeft = 25, kCoinBoxWidth = 270, kHeaderEnd = kCoinBoxLeft + kCoinBoxWidth + 10;
constexpr eng::Color kBox{0.10f, 0.12f, 0.20f, 0.97f};
constexpr eng::Color kShade{0, 0, 0, 0.55f};
// Dim enough to read as locked, light enough to show who is for sale.
constexpr eng::Color kCover{0.04f, 0.05f, 0.09f, 0.6f};

struct Grid {
  eng::GameObject* content = nullptr;
  std::vector<ITEM_CHARACTER> records;
  std::vector<eng::Ref<eng::Animator>> locks;
  std::vector<eng::UIButton*> choose;  ///< one per character
};

void AddTile(eng::World& w, Grid& grid, int i) {
  const CharacterEntry& entry = kCharacters[size_t(i)];
  const std::string n = std::to_string(i);
  // The grid places the cell; the tile's contents fill it less the gap.
  auto* cell = MakeRect(w, grid.content, "ItemCharacter" + n, Anchor::At(0.5f, 0.5f), {0, 0}, kCellSize);
  auto* item = cell->AddComponent<itemCharacterScripts>();
  item->keyName = std::string(entry.keyName);
  auto* tile = MakeRect(w, cell, "TileCharacter" + n, Anchor::Stretch(), {0, 0}, {-kGap, -kGap});
  auto* choose = MakeButton(w, tile, "btnCharacter" + n, Anchor::Stretch(), {0, 0}, {0, 0}, "", palette::kPanel);
  auto* avatar = MakeImage(w, &choose->gameObject(), "imgCharacter" + n, Anchor::At(0.5f, 0.6f), {0, 0}, {170, 190},
                           eng::Color::Clear());
  avatar->raycastTarget = false;
  item->imgAvatar = avatar;
  grid.choose.push_back(choose);

  auto* cover = MakeButton(w, tile, "btnUnlockCharacter" + n, Anchor::Stretch(), {0, 0}, {0, 0}, "", kCover);
  auto* lock = MakeImage(w, &cover->gameObject(), "LockCharacter" + n, Anchor::At(1, 1), {-34, -34}, {44, 44},
                         eng::Color::White());
  lock->shape = eng::ImageShape::Circle;
  lock->raycastTarget = false;
  auto* price = MakeLabel(w, &cover->gameObject(), "txtPriceCharacter" + n, Anchor::At(0.5f, 0.27f), {0, 0},
                          {kTileSize.x, 50}, "", 36, palette::kGold);
  price->raycastTarget = false;
  item->txtPrice = price;
  item->btnUnlock = cover;
  // The name shows over the cover too, so a locked character still says who it is.
  auto* name = MakeLabel(w, tile, "txtCharacter" + n, Anchor::At(0.5f, 0.09f), {0, 0}, {kTileSize.x - 8, 40},
                         std::string(entry.name), 24);
  name->raycastTarget = false;
  grid.locks.emplace_back(AddLockAnimator(*lock));
  grid.records.push_back({CharacterPicture(i), entry.price});
}

// The grid in a scroll view that its panel's clips switch on and off.
Grid BuildGrid(eng::World& w, eng::GameObject& box, PanelClips& clips) {
  ShopGrid view = MakeShopGrid(w, &box, "Character", Anchor::At(0.5f, 1), {0, -kHeader}, kCellSize, kVisibleRows);
  Grid grid;
  grid.content = view.content;
  for (int i = 0; i < kCharacterCount; ++i) AddTile(w, grid, i);
  // The clips' events reach the components on the panel's holder.
  clips.showEvents.push_back({clips.showLength, "EnableThisScript", {}});
  clips.hideEvents.push_back({0, "DisableThisScript", {}});
  return grid;
}

// The panel fits the grid the screen's shape gives.
eng::Vec2 PanelSize() {
  const int columns = OptimiseMain::ColumnsFor(screen_fit::StoredScreenRatio());
  return {kCellSize.x * float(columns) + 2 * kSides, kHeader + kCellSize.y * kVisibleRows + kFooter};
}

eng::UIImage* MakeBox(eng::World& w, eng::GameObject* parent, const std::string& name) {
  auto* box = MakeImage(w, parent, name, Anchor::At(0.5f, 0.5f), {0, 0}, PanelSize(), kBox);
  box->shape = eng::ImageShape::RoundedRectangle;
  box->cornerRadius = 36;
  MakeLocalizedLabel(w, &box->gameObject(), name + "Title", Anchor::At(0.5f, 1), {0, -56},
                     {PanelSize().x - 2 * kHeaderEnd, 80},
                     "shop_characters", 56, palette::kGold);
  return box;
}

// The grid, its scroll switch on the holder (where the clips' events land) and the close button.
struct ShopBody {
  Grid grid;
  eng::UIButton* close = nullptr;
};

ShopBody BuildBody(eng::World& w, eng::GameObject& holder, eng::GameObject& box, PanelClips& clips) {
  ShopBody body{BuildGrid(w, box, clips)};
  holder.AddComponent<checkStatusCharacters>()->_scroll = body.grid.content->parent()->GetComponent<eng::UIScrollView>();
  body.close = MakeButton(w, &box, "btnCloseCharacters", Anchor::At(1, 1), {-80, -64}, {110, 110}, "X", palette::kRed,
                          56);
  return body;
}

template <class Shop>
void WireOpenClose(eng::UIButton& open, eng::UIButton& close, Shop& shop) {
  eng::Ref<Shop> s(&shop);
  open.onClick.Subscribe([s] {
    if (auto* p = s.Get()) p->ShowCharacterSelect();
  }, &shop);
  close.onClick.Subscribe([s] {
    if (auto* p = s.Get()) p->HideCharacterSelect();
  }, &shop);
}

}  // namespace

CharacterSelectManager* BuildLevelCharacterShop(eng::World& w, eng::GameObject& canvas, eng::GameObject& poseButtons,
                                                eng::Animator* startAnimator, eng::Animator* boosterAnimator) {
  auto* manager = w.CreateObject("CharacterManager")->AddComponent<CharacterManager>();

  // A shade over the whole level, its top buttons included, takes every
  // press behind the panel from the first frame of its show.
  auto* holder = MakeRect(w, &canvas, "CharacterSelect", Anchor::Stretch(), {0, 0}, {0, 0});
  auto* shade = MakeImage(w, holder, "CharacterSelectShade", Anchor::Stretch(), {0, 0}, {0, 0}, kShade);
  // The pop scales the panel in; the screen-ratio table scales the box.
  auto* pop = MakeRect(w, &shade->gameObject(), "CharacterSelectPop", Anchor::Stretch(), {0, 0}, {0, 0});
  eng::UIImage* box = MakeBox(w, pop, "panelCharacterSelect");
  box->gameObject().GetComponent<eng::UIRect>()->anchoredPosition = {0, -20};
  PanelClips clips;
  clips.onTrigger = "show";
  clips.offTrigger = "hide";
  ShopBody body = BuildBody(w, *holder, box->gameObject(), clips);
  const Grid& grid = body.grid;

  // The shop reads its items when it is created: build it switched off.
  auto* shopObj = w.CreateObject("CharacterSelectManager");
  shopObj->SetActive(false);
  auto* shop = shopObj->AddComponent<CharacterSelectManager>();
  shop->panelCharacterSelect = &box->gameObject();
  shop->content = grid.content;
  shop->_Character = grid.records;
  shop->LockAnimator = grid.locks;
  shop->StartAnimator = startAnimator;
  shop->BoosterAnimator = boosterAnimator;
  clips.cover = shade;
  shop->anim = AddPanelAnimator(*holder, *pop, std::move(clips));

  auto* open = MakeLocalizedButton(w, &poseButtons, "btnCharacters", Anchor::At(0.5f, 1), {60, 310}, {260, 100},
                                   "shop_characters", palette::kGreen, 32);
  WireOpenClose(*open, *body.close, *shop);
  // Choosing starts the new try and closes the shop.
  eng::Ref<CharacterManager> m(manager);
  eng::Ref<CharacterSelectManager> s(shop);
  for (int i = 0; i < kCharacterCount; ++i)
    grid.choose[size_t(i)]->onClick.Subscribe([m, s, i] {
      if (auto* c = m.Get()) c->ChangeCharacter(i);
      if (auto* p = s.Get()) p->HideCharacterSelect();
    }, manager, shop);
  shopObj->SetActive(true);
  return shop;
}

CharacterSelectManagerUI* BuildHomeCharacterShop(eng::World& w, eng::GameObject& panels, eng::GameObject& startBox) {
  // A shade that takes every touch behind the panel from the first frame of its show.
  auto* holder = MakeRect(w, &panels, "CharacterPanel", Anchor::Stretch(), {0, 0}, {0, 0});
  auto* shade = MakeImage(w, holder, "CharacterPanelShade", Anchor::Stretch(), {0, 0}, {0, 0}, kShade);
  eng::UIImage* box = MakeBox(w, &shade->gameObject(), "panelCharacterSelect");
  PanelClips clips;
  clips.onTrigger = "show";
  clips.offTrigger = "hide";
  ShopBody body = BuildBody(w, *holder, box->gameObject(), clips);
  const Grid& grid = body.grid;
  // The wallet, at the panel's top left.
  auto* coinBox = MakeImage(w, &box->gameObject(), "CharacterCoinBox", Anchor::At(0, 1),
                            {kCoinBoxLeft + kCoinBoxWidth / 2, -64}, {kCoinBoxWidth, 84},
                            palette::kPanel);
  coinBox->shape = eng::ImageShape::RoundedRectangle;
  auto* coinIcon = MakeImage(w, &coinBox->gameObject(), "CharacterCoinIcon", Anchor::At(0, 0.5f), {46, 0}, {54, 54},
                             palette::kGold);
  coinIcon->shape = eng::ImageShape::Circle;
  auto* coins = MakeLabel(w, &coinBox->gameObject(), "txtCharacterCoin", Anchor::Stretch(), {30, 0}, {-80, 0}, "", 44);

  // The start panel's button shows the chosen character.
  auto* open = MakeButton(w, &startBox, "btnCharacters", Anchor::At(0.5f, 1), {-460, -110}, {250, 150}, "",
                          palette::kGreen);
  auto* skin = MakeImage(w, &open->gameObject(), "CurrentSkin", Anchor::At(0, 0.5f), {56, 0}, {90, 136},
                         eng::Color::Clear());
  skin->raycastTarget = false;
  MakeLocalizedLabel(w, &open->gameObject(), "txtCharactersCaption", Anchor::At(0.5f, 0.5f), {44, 0}, {150, 60},
                     "shop_characters", 24)->raycastTarget = false;

  // Covers the screen while home reloads with the new character.
  auto* loading = MakeImage(w, holder, "CharacterLoading", Anchor::Stretch(), {0, 0}, {0, 0},
                            eng::Color(0.05f, 0.06f, 0.1f, 1));
  loading->gameObject().SetActive(false);

  auto* shopObj = w.CreateObject("CharacterSelectManagerUI");
  shopObj->SetActive(false);
  auto* shop = shopObj->AddComponent<CharacterSelectManagerUI>();
  shop->panelCharacterSelect = &box->gameObject();
  shop->content = grid.content;
  shop->character = grid.records;
  shop->lockAnimator = grid.locks;
  shop->currentSkin = skin;
  shop->_loadingScript = &loading->gameObject();
  shop->txtCoinmain = coins;
  clips.cover = shade;
  shop->anim = AddPanelAnimator(*holder, box->gameObject(), std::move(clips));

  WireOpenClose(*open, *body.close, *shop);
  eng::Ref<CharacterSelectManagerUI> s(shop);
  for (int i = 0; i < kCharacterCount; ++i)
    grid.choose[size_t(i)]->onClick.Subscribe([s, i] {
      if (auto* p = s.Get()) p->ChangeCharacter(i);
    }, shop);
  shopObj->SetActive(true);
  return shop;
}

}  // namespace content
