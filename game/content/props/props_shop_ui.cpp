/*
 * Builds the level's prop interface: the layer and template for spot markers, a pool of copies for
 * each prop, and the shop panel with one tile per prop. A prop's index in kProps ties everything
 * together: template and pool n, tile n, its price and its lock animator all share it, and a pick
 * hands the same number to PropsManager. The shop's object stays switched off until its entries,
 * animators and button handlers are in place, and is switched on as the last step.
 */
#include "game/content/props/props_shop_ui.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/tap_gesture.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_world_anchor.h"
#include "game/content/maps/map_builder.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/panel_animations.h"
#include "game/content/props/prop_marker_look.h"
#include "game/content/props/prop_table.h"
#include "game/content/props/prop_templates.h"
#include "game/content/ui_kit.h"
#include "game/play/effects/create_object_pooling.h"
#include "game/play/props/props_manager.h"
#include "game/play/props/props_select_manager.h"

namespace content {

namespace {

constexpr int kCopiesPerProp = 3;
// Narrow enough to stay on a 4:3 screen when the screen-ratio table grows it.
constexpr eng::Vec2 kPanelSize{1400, 820};
// The height holds both rows with their gaps: 2 × 270 + 3 × 16 = 588, within 600. A change to the
// tile size, the gap or the row count has to be checked against it.
constexpr eng::Vec2 kViewSize{1320, 600};
constexpr eng::Vec2 kTileSize{240, 270};
constexpr float kTileGap = 16;
constexpr int kRows = 2;
constexpr eng::Color kCover{0.05f, 0.06f, 0.10f, 0.82f};
constexpr eng::Color kShade{0, 0, 0, 0.55f};

// "poson": the marker pulses once, then rests.
eng::Animator* AddMarkerPulse(eng::GameObject& marker) {
  eng::Ref<eng::GameObject> target = marker.ref();
  eng::AnimatorController c;
  c.AddState("MarkerIdle", 0).SetPose([target](float, float) {
    if (auto* o = target.Get()) o->localScale = {1, 1};
  });
  c.AddState("MarkerPulse", 0.6f).SetPose([target](float n, float) {
    // Half a sine swells the marker from 1 to 1.3 at 0.3 s and back to 1 at 0.6 s, where the idle
    // pose takes over at the same size.
    if (auto* o = target.Get()) o->localScale = eng::Vec2{1, 1} * (1 + 0.3f * std::sin(std::numbers::pi_v<float> * n));
  });
  c.AddAnyStateTransition("MarkerPulse").OnTrigger("poson");
  c.AddTransition("MarkerPulse", "MarkerIdle").AtExitTime();
  auto* a = marker.AddComponent<eng::Animator>();
  a->SetController(std::move(c));
  // Real time, so the pulse plays even while the game's time scale is 0.
  a->updateMode = eng::TimeMode::Unscaled;
  return a;
}

void RegisterMarkerTemplate(eng::World& w) {
  // Makes a second call harmless: the template is registered once per world.
  if (w.HasTemplate(kPropMarkerTemplate)) return;
  w.RegisterTemplate(kPropMarkerTemplate, [&w](eng::GameObject& root) {
    root.tag = "PropsPos";
    auto* rect = root.AddComponent<eng::UIRect>();
    rect->sizeDelta = {110, 110};
    auto* ring = root.AddComponent<eng::UIImage>();
    ring->shape = eng::ImageShape::Circle;
    ring->color = eng::Color(1, 1, 1, 0.85f);
    // Only the marker itself takes the pointer, so a tap on it hits one name.
    auto* plus = MakeLabel(w, &root, "MarkerPlus", Anchor::Stretch(), {0, 0}, {0, 0}, "+", 80, palette::kGreen);
    plus->raycastTarget = false;
    auto* look = root.AddComponent<PropMarkerLook>();
    look->ring = ring;
    look->mark = plus;
    // The look component rewrites the mark's colour on every update, and its freeMarkColor has no
    // colour of its own by default, so the label's green is handed over here; without this the "+"
    // would lose it.
    look->freeMarkColor = plus->color;
    root.AddComponent<eng::UIWorldAnchor>();
    root.AddComponent<eng::TapGesture>();
    AddMarkerPulse(root);
  });
}

// A small drawing of the prop's kind over its avatar colour.
void DrawAvatar(eng::World& w, eng::GameObject* avatar, const PropEntry& p) {
  // Places one shape from the avatar's centre. It takes no pointer, so a press on the drawing is
  // left to the button below it.
  auto part = [&](const char* name, eng::Vec2 at, eng::Vec2 size, eng::Color c, eng::ImageShape shape) {
    auto* img = MakeImage(w, avatar, name, Anchor::At(0.5f, 0.5f), at, size, c);
    img->shape = shape;
    img->raycastTarget = false;
  };
  using S = eng::ImageShape;
  const eng::Color dark{0.12f, 0.12f, 0.14f, 1};
  const eng::Color light{0.95f, 0.92f, 0.85f, 1};
  // The drawing is chosen by words in the shop name, so renaming an entry in the prop table can
  // change its picture.
  std::string_view n = p.name;
  if (n.find("GLOVE") != n.npos) {
    part("GlovePost", {-40, -10}, {14, 60}, dark, S::Rectangle);
    part("GloveFist", {10, 0}, {56, 56}, light, S::Circle);
  } else if (n.find("ROCKET") != n.npos) {
    part("RocketBody", {0, 0}, {18, 64}, light, S::Rectangle);
    part("RocketNose", {0, 36}, {18, 18}, palette::kRed, S::Circle);
  } else if (n.find("GUN") != n.npos) {
    part("GunBarrelTop", {10, 8}, {70, 12}, dark, S::Rectangle);
    part("GunBarrelLow", {10, -8}, {70, 12}, dark, S::Rectangle);
  } else if (n.find("CANNON") != n.npos) {
    part("CannonHub", {-20, -6}, {46, 46}, dark, S::Circle);
    part("CannonBarrel", {12, 4}, {64, 22}, dark, S::Rectangle);
  }
  // Tested apart from the chain above, so a mixed prop gets both: "CANNON + TNT" shows the hub,
  // the barrel and the label. "WALL" counts too, so "GUN + WALL" is labelled as well.
  if (n.find("TNT") != n.npos || n.find("WALL") != n.npos || n.find("PYRAMID") != n.npos) {
    auto* label = MakeLabel(w, avatar, "AvatarTnt", Anchor::At(0.5f, 0.5f), {0, -28}, {160, 40}, "TNT", 30, light);
    label->raycastTarget = false;
  }
}

// Fills column by column, top tile first, around the centre of the list. With 11 columns the width
// is 11 × 256 + 16 = 2832, so tile 0 lies at (-1280, 143), and tile 3, in column 1 and row 1, at
// (-1024, -143).
eng::Vec2 TilePosition(int i, int columns) {
  int col = i / kRows, row = i % kRows;
  float width = float(columns) * (kTileSize.x + kTileGap) + kTileGap;
  return {-width / 2 + kTileGap + kTileSize.x / 2 + float(col) * (kTileSize.x + kTileGap),
          (kTileSize.y + kTileGap) / 2 - float(row) * (kTileSize.y + kTileGap)};
}

// Builds tile i, with its pick button under its unlock button, and returns the lock badge's
// animator for the shop to keep. The tile has to become child i of the list, and its button has to
// be named "btnProps<i>", because BuildPropsShop finds it again by both.
eng::Animator* AddEntry(eng::World& w, eng::GameObject* list, int i, int columns, const PropEntry& p) {
  const std::string n = std::to_string(i);
  auto* tile = MakeRect(w, list, "ItemProps" + n, Anchor::At(0.5f, 0.5f), TilePosition(i, columns), kTileSize);
  auto* entry = tile->AddComponent<itemPropsScripts>();
  // Empty for prop 0, which the table marks as free.
  entry->keyName = std::string(p.keyName);
  auto* choose = MakeButton(w, tile, "btnProps" + n, Anchor::Stretch(), {0, 0}, {0, 0}, "", palette::kPanel);
  auto* avatar = MakeImage(w, &choose->gameObject(), "imgProps" + n, Anchor::At(0.5f, 0.62f), {0, 0}, {180, 110},
                           eng::Color::White());
  avatar->shape = eng::ImageShape::RoundedRectangle;
  avatar->raycastTarget = false;
  entry->imgAvatar = avatar;
  DrawAvatar(w, &avatar->gameObject(), p);

  // The unlock button covers the entry: a locked prop cannot be picked.
  auto* cover = MakeButton(w, tile, "btnUnlockProps" + n, Anchor::Stretch(), {0, 0}, {0, 0}, "", kCover);
  auto* lock = MakeImage(w, &cover->gameObject(), "LockProps" + n, Anchor::At(0.5f, 0.68f), {0, 0}, {80, 80},
                         kLockBadgeIdle);
  lock->shape = eng::ImageShape::Circle;
  lock->raycastTarget = false;
  auto* price = MakeLabel(w, &cover->gameObject(), "txtPriceProps" + n, Anchor::At(0.5f, 0.36f), {0, 0},
                          {kTileSize.x, 60}, "", 40, palette::kGold);
  // The price and the lock lie on the unlock button; with their raycasts off, a press on either
  // counts as a press on the button.
  price->raycastTarget = false;
  entry->txtPrice = price;
  entry->btnUnlock = cover;
  // The table's "prop_name_<n>" holds the name in every language.
  auto* name = MakeLocalizedLabel(w, tile, "txtProps" + n, Anchor::At(0.5f, 0.1f), {0, 0}, {kTileSize.x - 10, 44},
                                  ("prop_name_" + n).c_str(), 26);
  name->raycastTarget = false;
  return AddLockBadgeAnimator(*lock);
}

}  // namespace

eng::GameObject* BuildPropsMarkers(eng::World& w, eng::GameObject& canvas) {
  RegisterMarkerTemplate(w);
  return MakeRect(w, &canvas, "PropsMarkers", Anchor::Stretch(), {0, 0}, {0, 0});
}

// Registers the prop templates first, since each pool refers to its template by name, then makes
// one pool per prop under the manager object.
void BuildPropsPools(eng::World& w) {
  RegisterPropTemplates(w);
  auto* managerObj = w.CreateObject("PropsManager");
  managerObj->AddComponent<PropsManager>();
  auto* pools = managerObj->AddComponent<PropsObjectPoolManager>();
  for (size_t n = 0; n < kProps.size(); ++n) {
    auto* poolObj = w.CreateObject("PropsPool" + std::to_string(n), managerObj);
    auto* pool = poolObj->AddComponent<CreateObjectPooling>();
    // Gives "Prop0" to "Prop21", the names the templates are registered under.
    pool->pref = std::string(kPropTemplatePrefix) + std::to_string(n);
    pool->maxnumOb = kCopiesPerProp;
    // Appended in table order, so _props[n] is the pool of prop n.
    pools->_props.emplace_back(pool);
  }
}

PropsSelectManager* BuildPropsShop(eng::World& w, eng::GameObject& canvas, eng::Animator* done) {
  // A shade over the whole level, its top buttons included, takes every
  // press behind the panel from the first frame of its show.
  auto* holder = MakeRect(w, &canvas, "PropsSelect", Anchor::Stretch(), {0, 0}, {0, 0});
  // The shade is the parent of the popping rect and not a part of it: it fades at full size while
  // only the panel above it scales.
  auto* shade = MakeImage(w, holder, "PropsSelectShade", Anchor::Stretch(), {0, 0}, {0, 0}, kShade);
  // The pop scales the panel in; the screen-ratio table scales the box.
  auto* pop = MakeRect(w, &shade->gameObject(), "PropsSelectPop", Anchor::Stretch(), {0, 0}, {0, 0});
  auto* box = MakeImage(w, pop, "panelPropsSelect", Anchor::At(0.5f, 0.5f), {0, 0}, kPanelSize,
                        eng::Color(0.10f, 0.12f, 0.20f, 0.96f));
  box->shape = eng::ImageShape::RoundedRectangle;
  box->cornerRadius = 36;
  MakeLocalizedLabel(w, &box->gameObject(), "txtPropsTitle", Anchor::At(0.5f, 1), {0, -60}, {900, 80}, "shop_props", 56,
                     palette::kGold);

  auto* view = MakeRect(w, &box->gameObject(), "PropsScrollView", Anchor::At(0.5f, 0.5f), {0, -40}, kViewSize);
  auto* scroll = view->AddComponent<eng::UIScrollView>();
  scroll->horizontal = true;
  scroll->vertical = false;
  // Rounds up, so an odd last prop still gets a column: 22 props give 11 columns, 23 would give
  // 12.
  const int columns = (int(kProps.size()) + kRows - 1) / kRows;
  const float width = float(columns) * (kTileSize.x + kTileGap) + kTileGap;
  // Shifts the list right by half of what overflows, so that the first column shows at the start:
  // (2832 - 1320) / 2 = 756 puts the list's left edge at 756 - 1416 = -660, the view's own left
  // edge.
  auto* list = MakeRect(w, view, "PropsContent", Anchor::At(0.5f, 0.5f), {(width - kViewSize.x) / 2, 0},
                        {width, kViewSize.y});
  scroll->SetContent(list->GetComponent<eng::UIRect>());
  view->AddComponent<eanprop>()->_scroll = scroll;

  // The shop reads its entries when it is created: build it switched off.
  auto* shopObj = w.CreateObject("PropsSelectManager");
  shopObj->SetActive(false);
  auto* shop = shopObj->AddComponent<PropsSelectManager>();
  shop->panelPropsSelect = &box->gameObject();
  shop->content = list;
  shop->Done = done;
  for (size_t i = 0; i < kProps.size(); ++i) {
    // LockAnimator and _Props grow together, one element each per prop, so the same index reads
    // both.
    shop->LockAnimator.emplace_back(AddEntry(w, list, int(i), columns, kProps[i]));
    shop->_Props.push_back({kProps[i].color, kProps[i].price});
  }
  auto* close = MakeButton(w, &box->gameObject(), "btnCloseProps", Anchor::At(1, 1), {-80, -70}, {110, 110}, "X",
                           palette::kRed, 56);
  // Starts hidden. The shade is passed as the cover, and its alpha at this moment, 0.55, becomes
  // the fully shown value, so its colour has to be set before this call. The animator sits on the
  // holder, which is where "PropShow" and "PropHide" are to be set.
  shop->anim = AddShowHideAnimator(*holder, *pop, "PropShow", "PropHide", false, shade);

  eng::Ref<PropsSelectManager> s(shop);
  // Closing without a pick hides the panel and then calls ReActive; a pick below calls only
  // HidePropsSelect. The handlers hold a reference they check, not the bare pointer, so a press
  // does nothing to a shop that is gone.
  close->onClick.Subscribe([s] {
    if (auto* p = s.Get()) {
      p->HidePropsSelect();
      p->ReActive();
    }
  }, shop);
  // Picking places the prop on the tapped spot and closes the shop.
  for (size_t i = 0; i < kProps.size(); ++i) {
    // Relies on the list having no children but the tiles, in table order. The result is used
    // unchecked, so the name has to match the one AddEntry gives the button.
    auto* pick = list->GetChild(int(i))->FindChild("btnProps" + std::to_string(i))->GetComponent<eng::UIButton>();
    // The index is copied into the handler, so each button keeps its own prop number after the
    // loop has moved on.
    pick->onClick.Subscribe([s, n = int(i)] {
      // The prop is changed before the panel hides. With no manager in the level the pick only
      // closes the shop.
      if (auto* m = PropsManager::Instance.Get()) m->ChangeProps(n);
      if (auto* p = s.Get()) p->HidePropsSelect();
    }, shop);
  }
  // Has to stay after the loops and the animator setup: the shop then finds all its tiles, prices
  // and lock animators when it wakes.
  shopObj->SetActive(true);
  return shop;
}

}  // namespace content
