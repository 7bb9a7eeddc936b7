/*
 * Builds the lobby's character panel out of plain UI pieces: a grid of tiles, a redeem row, the
 * buttons that open and close it, and the two managers behind them. The tiles are made first,
 * since their records and lock animators are then copied into the shop component while its object
 * is still switched off. From there the buttons take over: opening starts the show animation and
 * refreshes the shop, and a tile press goes to CharacterManagerPVP. The outlines follow the stored
 * character number, both when the panel is built and after a press.
 */
#include "game/content/duel/lobby_shop.h"

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_input_field.h"
#include "game/content/characters/character_looks.h"
#include "game/content/characters/character_table.h"
#include "game/content/duel/duel_settings.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/lock_animator.h"
#include "game/content/notification_banner_ui.h"
#include "game/content/panel_animations.h"
#include "game/content/ui_kit.h"
#include "game/duel/character_manager_pvp.h"
#include "game/duel/gui_pvp_manager.h"
#include "game/duel/item_character_sripts_pvp.h"
#include "game/screens/screen_sounds.h"
#include "game/state/stored_keys.h"

namespace content {

namespace {

constexpr eng::Vec2 kBoxSize{1560, 880};
constexpr eng::Vec2 kTileSize{232, 240};
constexpr int kColumns = 6;
constexpr eng::Color kBox{0.10f, 0.12f, 0.20f, 1};
constexpr eng::Color kShade{0, 0, 0, 0.55f};
constexpr eng::Color kCover{0.04f, 0.05f, 0.09f, 0.6f};
constexpr float kChosenOutline = 8;

// Columns are centred on the parent's middle: (kColumns - 1) * 0.5 is 2.5 and a step is 232 + 14 =
// 246, so column 0 lies at x = -615 and column 5 at 615. Rows go down by 260 from y = 130. Index 7
// is column 1, row 1, and lands at (-369, -130).
eng::Vec2 TilePosition(int i) {
  int col = i % kColumns, row = i / kColumns;
  return {(float(col) - (kColumns - 1) * 0.5f) * (kTileSize.x + 14), 130 - float(row) * (kTileSize.y + 20)};
}

// Carries a finished tile from AddTile to the builder: the record and the lock go into the shop's
// lists, while the button is kept for its outline and its click handler.
struct Tile {
  ITEM_CHARACTERPVP record;
  eng::Ref<eng::Animator> lock;
  eng::UIButton* choose = nullptr;
};

// The order of creation is the order of layers: the choose button, then the cover with lock and
// price, then the name. While the cover is up it lies over the choose button, so a press means
// unlocking and not choosing.
Tile AddTile(eng::World& w, eng::GameObject& content, int i) {
  const CharacterEntry& entry = kCharacters[size_t(i)];
  const std::string n = std::to_string(i);
  auto* tile = MakeRect(w, &content, "ItemCharacterPVP" + n, Anchor::At(0.5f, 0.5f), TilePosition(i), kTileSize);
  auto* item = tile->AddComponent<itemCharacterSriptsPVP>();
  // The tile itself is the choice; the item's own select button does nothing.
  auto* choose = MakeButton(w, tile, "btnCharacterPVP" + n, Anchor::Stretch(), {0, 0}, {0, 0}, "", palette::kPanel);
  auto* avatar = MakeImage(w, &choose->gameObject(), "imgCharacterPVP" + n, Anchor::At(0.5f, 0.6f), {0, 0},
                           {150, 170}, eng::Color::Clear());
  // The picture, like the lock, price and name below, takes no raycasts, so it can't come between
  // the pointer and the button under it.
  avatar->raycastTarget = false;
  item->imgAvatar = avatar;

  auto* cover = MakeButton(w, tile, "btnUnlockCharacterPVP" + n, Anchor::Stretch(), {0, 0}, {0, 0}, "", kCover);
  auto* lock = MakeImage(w, &cover->gameObject(), "LockCharacterPVP" + n, Anchor::At(1, 1), {-32, -32}, {40, 40},
                         eng::Color::White());
  lock->shape = eng::ImageShape::Circle;
  lock->raycastTarget = false;
  auto* price = MakeLabel(w, &cover->gameObject(), "txtPriceCharacterPVP" + n, Anchor::At(0.5f, 0.27f), {0, 0},
                          {kTileSize.x, 50}, "", 34, palette::kGold);
  price->raycastTarget = false;
  item->txtPrice = price;
  item->btnUnlock = cover;
  // The name lies over the cover, so a locked character still says who it is.
  auto* name = MakeLabel(w, tile, "txtCharacterPVP" + n, Anchor::At(0.5f, 0.09f), {0, 0}, {kTileSize.x - 8, 40}, "", 23);
  name->raycastTarget = false;
  item->txtName = name;
  // The record's name is also the key that a press later hands to ChangeCharacter, so it has to
  // stay the table's name and not become a translated text.
  return {{CharacterPicture(i), std::string(entry.name), entry.price}, AddLockAnimator(*lock), choose};
}

// The redeem box along the panel's foot; its banner comes down over the title.
void BuildRedeemBox(eng::World& w, eng::GameObject& box, GUIPvPManager& gui) {
  // The three parts share the 1400 wide row with gaps of 30: the title spans x -690 to -310, the
  // field -280 to 240 and the button 270 to 570. Widening one means moving its neighbours.
  auto* row = MakeRect(w, &box, "RedeemBox", Anchor::At(0.5f, 0), {0, 100}, {1400, 100});
  MakeLocalizedLabel(w, row, "txtRedeemTitle", Anchor::At(0.5f, 0.5f), {-500, 0}, {380, 70}, "redeem_title", 36,
                     palette::kGold);
  auto* field = MakeImage(w, row, "RedeemcodeInputField", Anchor::At(0.5f, 0.5f), {-20, 0}, {520, 84},
                          eng::Color(1, 1, 1, 0.92f));
  field->shape = eng::ImageShape::RoundedRectangle;
  auto* typed = MakeLabel(w, &field->gameObject(), "txtRedeemCode", Anchor::Stretch(), {0, 0}, {-30, 0}, "", 38,
                          eng::Color(0.1f, 0.1f, 0.15f, 1));
  auto* hint = MakeLocalizedLabel(w, &field->gameObject(), "txtRedeemHint", Anchor::Stretch(), {0, 0}, {-30, 0},
                                  "redeem_placeholder", 32);
  hint->color = eng::Color(0.35f, 0.35f, 0.4f, 1);
  // Both labels cover the field's image, so they let presses through to the object that carries
  // the input component.
  typed->raycastTarget = hint->raycastTarget = false;
  auto* input = field->gameObject().AddComponent<eng::UIInputField>();
  input->SetTextComponent(typed);
  input->SetPlaceholder(hint);
  input->characterLimit = 24;
  auto* confirm = MakeLocalizedButton(w, row, "btnConfirmRedeem", Anchor::At(0.5f, 0.5f), {420, 0}, {300, 84},
                                      "common_confirm", palette::kGreen, 34);
  // The handler holds a plain pointer, so gui must be alive whenever the button can still be
  // pressed.
  confirm->onClick.Subscribe([g = &gui] { g->ConfirmRedeemBtn(); }, &gui);
  gui.RedeemcodeInputField = input;

  gui.NotiAnimator =
      MakeNotificationBanner(w, &box, "RedeemNotification", Anchor::At(0.5f, 1), {0, -60}, {1200, 100}, 36).animator;
}

// Outlines the tile of the character the duel ragdoll will wear.
void MarkChosen(const std::vector<eng::Ref<eng::UIImage>>& tiles, int chosen) {
  for (size_t i = 0; i < tiles.size(); ++i)
    if (auto* t = tiles[i].Get()) {
      // One pass sets the new outline and puts the previous one back to the thin dark line, so no
      // earlier choice has to be remembered. A number outside the list simply leaves no tile gold.
      bool mine = int(i) == chosen;
      t->outlineWidth = mine ? kChosenOutline : 4;
      t->outlineColor = mine ? palette::kGold : eng::Color(0, 0, 0, 0.45f);
    }
}

}  // namespace

// The canvas should already hold the lobby's other widgets: the holder is added as its last child,
// so the shade covers what was there before, and anything added later would lie over it. The
// wallet label is then lifted above it on purpose, which takes coinBox being a child of this
// canvas.
void BuildLobbyCharacterShop(eng::World& w, eng::GameObject& canvas, eng::GameObject& coinBox, GUIPvPManager& gui) {
  auto* manager = w.CreateObject("CharacterManagerPVP")->AddComponent<CharacterManagerPVP>();
  // Beside the wallet, and under the shade like the rest of the lobby.
  auto* open = MakeLocalizedButton(w, &canvas, "btnCharactersPVP", Anchor::At(1, 1), {-650, -70}, {380, 90},
                                   "lobby_shop", palette::kGreen, 32);

  auto* holder = MakeRect(w, &canvas, "CharacterShopPVP", Anchor::Stretch(), {0, 0}, {0, 0});
  auto* shade = MakeImage(w, holder, "CharacterShopPVPShade", Anchor::Stretch(), {0, 0}, {0, 0}, kShade);
  auto* box = MakeImage(w, &shade->gameObject(), "panelCharacterShopPVP", Anchor::At(0.5f, 0.5f), {0, -50}, kBoxSize,
                        kBox);
  box->shape = eng::ImageShape::RoundedRectangle;
  box->cornerRadius = 36;
  MakeLocalizedLabel(w, &box->gameObject(), "txtCharacterShopPVPTitle", Anchor::At(0.5f, 1), {0, -60}, {900, 80},
                     "lobby_shop", 54, palette::kGold);
  auto* close = MakeButton(w, &box->gameObject(), "btnCloseCharactersPVP", Anchor::At(1, 1), {-80, -64}, {110, 110},
                           "X", palette::kRed, 56);

  // Sized to fit two rows exactly: 2 * 240 + 20 = 500 high, with row centres at 130 and -130 and
  // tiles reaching 120 beyond them.
  auto* content = MakeRect(w, &box->gameObject(), "CharacterContentPVP", Anchor::At(0.5f, 0.5f), {0, 40},
                           {kBoxSize.x - 60, 2 * kTileSize.y + 20});
  std::vector<Tile> tiles;
  // Tiles are pushed in index order, so a tile's place in the vector is its character number.
  // MarkChosen relies on that when it compares the place with the stored number.
  for (int i = 0; i < duel::kShopCharacters; ++i) tiles.push_back(AddTile(w, *content, i));
  BuildRedeemBox(w, box->gameObject(), gui);

  // The shop reads its items when it is created: build it switched off.
  auto* shopObj = w.CreateObject("CharacterSelectManagerPVP");
  shopObj->SetActive(false);
  auto* shop = shopObj->AddComponent<CharacterSelectManagerPVP>();
  shop->content = content;
  // _Character and LockAnimator are parallel lists: entry k of both belongs to tile k under
  // content, so they must be filled together and in this order.
  for (const Tile& t : tiles) {
    shop->_Character.push_back(t.record);
    shop->LockAnimator.push_back(t.lock);
  }
  // The trigger names must match those that the open and close handlers below pass to SetTrigger.
  eng::Animator* anim = AddShowHideAnimator(*holder, box->gameObject(), "show", "hide", false, shade);

  std::vector<eng::Ref<eng::UIImage>> chooseImages;
  for (const Tile& t : tiles) chooseImages.emplace_back(t.choose->gameObject().GetComponent<eng::UIImage>());
  // With nothing stored yet the number falls back to 0, so the first tile is outlined.
  MarkChosen(chooseImages, w.store().GetInt(stored_keys::GetCharacterNumber, 0));
  eng::Ref<CharacterManagerPVP> m(manager);
  // Each handler keeps its own copy of the image references and the name, because the local
  // vectors are gone once this function returns.
  for (size_t i = 0; i < tiles.size(); ++i)
    tiles[i].choose->onClick.Subscribe([m, chooseImages, name = tiles[i].record.name] {
      CharacterManagerPVP* c = m.Get();
      if (!c) return;
      PlayClick(0);
      c->ChangeCharacter(name);
      // The number is read back from the store instead of using the pressed tile, so the outline
      // still shows the stored character if the call changed nothing.
      MarkChosen(chooseImages, c->world().store().GetInt(stored_keys::GetCharacterNumber, 0));
    }, manager);

  // Opening refreshes the lock hints, which follow the stored wallet.
  eng::Ref<eng::Animator> a(anim);
  eng::Ref<CharacterSelectManagerPVP> s(shop);
  open->onClick.Subscribe([a, s] {
    PlayClick(0);
    if (auto* p = a.Get()) p->SetTrigger("show");
    if (auto* p = s.Get()) p->NowCheckingBack();
  }, anim, shop);
  close->onClick.Subscribe([a] {
    PlayClick(5);
    if (auto* p = a.Get()) p->SetTrigger("hide");
  }, anim);
  // The wallet lies above the shade.
  coinBox.SetSiblingIndex(canvas.childCount() - 1);
  // Has to come after content and both lists are filled, or the shop would start up without its
  // items.
  shopObj->SetActive(true);
}

}  // namespace content
