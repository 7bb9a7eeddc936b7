// The booster bar's buttons (free coins, vane, magnet) with their status
// marks, and the six panels the bar opens.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/boosters/booster_prices.h"
#include "game/content/level_ui/level_ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/panel_animations.h"
#include "game/progression/booster_manager.h"
#include "game/progression/free_coin_in_main.h"

namespace content {

namespace {

// Labels do not wrap, so the panel is wide enough for the longest info line.
constexpr eng::Vec2 kPanelSize{1500, 460};

// What MakePanel hands back: `body` is the parent for a panel's labels and buttons, `animator`
// plays its show and hide clips. BuildBoosterUI keeps the animator in BoosterUI and needs `body`
// just while it adds the contents.
struct Panel {
  eng::GameObject* body = nullptr;
  eng::Animator* animator = nullptr;
};

// Nests three objects: a holder over the whole canvas that is passed to AddPanelAnimator, the
// clear cover inside it, and the visible body inside the cover. `on` and `off` become the trigger
// names of the two clips. Child names are built from `name`, so a distinct one per panel keeps
// them distinct as well.
Panel MakePanel(eng::World& w, eng::GameObject& canvas, const std::string& name, const char* titleKey,
                const char* infoKey, const std::string& on, const std::string& off,
                std::vector<eng::AnimationEvent> showEvents = {}) {
  auto* holder = MakeRect(w, &canvas, name, Anchor::Stretch(), {0, 0}, {0, 0});
  // An open panel takes the presses around it too: what lies under it (the
  // map preview's button) waits until it is closed. It shows and hides with
  // the panel; the labels and buttons drawn later stay in reach.
  auto* cover = MakeImage(w, holder, name + "Cover", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0));
  // The body is a child of the cover, so it is drawn over it and its own buttons can still be
  // pressed.
  auto* body = MakeImage(w, &cover->gameObject(), name + "Body", Anchor::At(0.5f, 0.5f), {0, -20}, kPanelSize,
                         palette::kPanel);
  body->shape = eng::ImageShape::RoundedRectangle;
  MakeLocalizedLabel(w, &body->gameObject(), name + "Title", Anchor::At(0.5f, 1), {0, -60}, {900, 70}, titleKey, 52);
  // At 1440 wide in a 1500 body, the info line leaves 30 at either side.
  MakeLocalizedLabel(w, &body->gameObject(), name + "Info", Anchor::At(0.5f, 0.5f), {0, 70}, {1440, 60}, infoKey, 30);
  PanelClips clips;
  clips.onTrigger = on;
  clips.offTrigger = off;
  // `showEvents` was taken by value, so its list can be moved on instead of copied; it is empty
  // for a panel that needs no events.
  clips.showEvents = std::move(showEvents);
  clips.cover = cover;
  return {&body->gameObject(), AddPanelAnimator(*holder, body->gameObject(), std::move(clips))};
}

// `x` counts from the middle of the panel's bottom edge. A lone button passes 0; a pair passes
// -170 and 170, which puts the centres 340 apart and, at 280 wide, leaves a gap of 60.
eng::UIButton* ActionButton(eng::World& w, Panel& p, const std::string& name, const char* key, float x,
                            eng::Color color) {
  return MakeLocalizedButton(w, p.body, name, Anchor::At(0.5f, 0), {x, 100}, {280, 110}, key, color, 38);
}

// Anchored to the panel's top right corner, so the negative offsets pull it inward. It makes the
// button without any action; WireBoosters adds the handlers.
eng::UIButton* CloseButton(eng::World& w, Panel& p, const std::string& name) {
  return MakeLocalizedButton(w, p.body, name, Anchor::At(1, 1), {-110, -50}, {180, 70}, "common_close",
                             palette::kRed, 30);
}

/// The price under a buy button.
void PriceTag(eng::World& w, Panel& p, const std::string& name, float x) {
  // The text is made once, when the panel is built. Using the same `x` as the buy button keeps the
  // two in one column; y 185 against the button's 100 sets the centres 85 apart, 5 more than half
  // of both heights (25 + 55).
  MakeLabel(w, p.body, name, Anchor::At(0.5f, 0), {x, 185}, {280, 50}, std::to_string(boosters::kBoosterPrice), 32,
            palette::kGold);
}

// One `size` serves as width and height, so the circle stays round. It returns the game object
// rather than the image because callers switch it on and off or hang a label on it.
eng::GameObject* Dot(eng::World& w, eng::GameObject* parent, const std::string& name, eng::Vec2 pos, float size,
                     eng::Color color) {
  auto* dot = MakeImage(w, parent, name, Anchor::At(0.5f, 0.5f), pos, {size, size}, color);
  dot->shape = eng::ImageShape::Circle;
  // Marks lie on top of buttons; as a raycast target the dot would take the press meant for the
  // button below.
  dot->raycastTarget = false;
  return &dot->gameObject();
}

eng::UIImage* IconPart(eng::World& w, eng::GameObject* button, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                       eng::Color color, eng::ImageShape shape = eng::ImageShape::RoundedRectangle) {
  auto* part = MakeImage(w, button, name, Anchor::At(0.5f, 0.5f), pos, size, color);
  part->shape = shape;
  // Half the shorter side rounds the ends completely: the 66 by 16 blades get a radius of 8 and
  // become a pill.
  part->cornerRadius = std::min(size.x, size.y) / 2;
  part->raycastTarget = false;
  return part;
}

// The bar's buttons say what they sell: a propeller (blades on a hub and its
// shaft) and a horseshoe magnet with its silver poles.
void DrawPropellerIcon(eng::World& w, eng::GameObject* button) {
  const eng::Color blade = eng::Color::White(), hub{0.15f, 0.2f, 0.3f, 1};
  // Parts are added back to front: the shaft, then the blades, then the hub, which shares the
  // blades' centre at {0, 6} and has to come last to cover their middle.
  IconPart(w, button, "VaneIconShaft", {0, -14}, {10, 30}, hub);
  IconPart(w, button, "VaneIconBlades", {0, 6}, {66, 16}, blade);
  IconPart(w, button, "VaneIconHub", {0, 6}, {20, 20}, hub, eng::ImageShape::Circle);
}

void DrawMagnetIcon(eng::World& w, eng::GameObject* button) {
  const eng::Color red{0.85f, 0.15f, 0.15f, 1}, pole{0.88f, 0.88f, 0.92f, 1};
  // The bend is 48 wide, so it runs from -24 to 24 and ends flush with the outer edges of the two
  // arms (centres at 16, half width 8).
  IconPart(w, button, "MagnetIconBend", {0, -14}, {48, 18}, red);
  IconPart(w, button, "MagnetIconLeft", {-16, 2}, {16, 36}, red, eng::ImageShape::Rectangle);
  IconPart(w, button, "MagnetIconRight", {16, 2}, {16, 36}, red, eng::ImageShape::Rectangle);
  // The poles start at 16 while the arms reach up to 20, so they must be added after the arms for
  // the silver to show over the red.
  IconPart(w, button, "MagnetIconLeftPole", {-16, 22}, {16, 12}, pole, eng::ImageShape::Rectangle);
  IconPart(w, button, "MagnetIconRightPole", {16, 22}, {16, 12}, pole, eng::ImageShape::Rectangle);
}

}  // namespace

// Puts the buttons in `bar` but the six panels on `canvas`, and returns pointers to the parts that
// are needed later. Nothing reacts to a click until WireBoosters has been given the result.
BoosterUI BuildBoosterUI(eng::World& w, eng::GameObject& canvas, eng::GameObject& bar) {
  BoosterUI ui;
  // The three buttons sit 105 apart and are 90 high, which leaves 15 between them.
  auto barButton = [&](const std::string& name, const char* caption, float y, eng::Color color) {
    return MakeButton(w, &bar, name, Anchor::At(0.5f, 0.5f), {0, y}, {100, 90}, caption, color, 34);
  };
  ui.freeCoinsBtn = barButton("FreeCoinsBtn", "$", 105, palette::kGreen);
  ui.vaneBtn = barButton("VaneBtn", "", 0, palette::kBlue);
  ui.magnetBtn = barButton("MagnetBtn", "", -105, palette::kGold);
  // The icons are drawn before the status marks are added, so a mark that overlaps an icon appears
  // on top. They also stand in for the empty captions above.
  DrawPropellerIcon(w, &ui.vaneBtn->gameObject());
  DrawMagnetIcon(w, &ui.magnetBtn->gameObject());

  eng::GameObject* vane = &ui.vaneBtn->gameObject();
  ui.vaneStatus = Dot(w, vane, "VaneStatus", {40, 35}, 44, palette::kRed);
  // The number is a child of the red dot and fills it, so switching the dot off hides the number
  // too.
  ui.vaneNumberTxt = MakeLabel(w, ui.vaneStatus, "VaneNumberTxt", Anchor::Stretch(), {0, 0}, {0, 0}, "", 28);
  ui.vaneStatus->SetActive(false);
  // On the button's lower corner, inside the bar: beside it lie the level's shop buttons.
  ui.upgradeBtn = MakeButton(w, vane, "UpgradeBtn", Anchor::At(0.5f, 0.5f), {38, -30}, {48, 48}, "+", palette::kOrange,
                             34);
  // The button starts hidden but still exists: WireBoosters subscribes to its click and passes its
  // object to the manager.
  ui.upgradeBtn->gameObject().SetActive(false);
  ui.tickIcon = Dot(w, vane, "TickIcon", {-40, 35}, 36, palette::kGreen);
  ui.tickIcon->SetActive(false);
  ui.tickIconMagnet = Dot(w, &ui.magnetBtn->gameObject(), "TickIconMagnet", {-40, 35}, 36, palette::kGreen);
  ui.tickIconMagnet->SetActive(false);

  // Panels lie above the launch menu, which every opening hides.
  // The opening clip draws the gift as it starts and reveals it once the panel is up.
  Panel freeCoins = MakePanel(w, canvas, "FreeCoinsPanel", "common_free_coins", "booster_free_coins_info",
                              "FreeCoinOn", "FreeCoinOff",
                              {{0, "AGetRandomCoinEvents", {}}, {PanelClips{}.showLength, "CallCoinValue", {}}});
  ui.freeCoins = freeCoins.animator;
  ui.freeCoinsWatch = ActionButton(w, freeCoins, "FreeCoinsWatchBtn", "common_watch_ad", 0, palette::kGreen);
  ui.freeCoinsClose = CloseButton(w, freeCoins, "FreeCoinsClose");
  // Added to the animator's own object, the one that plays the clip carrying the two events named
  // above.
  auto* gift = freeCoins.animator->gameObject().AddComponent<FreeCoinInMain>();
  gift->rewardText = MakeLabel(w, freeCoins.body, "FreeCoinsRewardTxt", Anchor::At(0.5f, 0.5f), {0, -5}, {400, 80},
                               "+000", 64, palette::kGold);
  // Takes the button's object, while `ui.freeCoinsWatch` keeps the button itself for its click
  // handler.
  gift->WatchVideo = &ui.freeCoinsWatch->gameObject();

  Panel vaneTut = MakePanel(w, canvas, "VaneTutorialPanel", "booster_propeller_title", "booster_propeller_tutorial",
                            "VaneTutOn", "VaneTutOff");
  ui.vaneTutorial = vaneTut.animator;
  ui.vaneTutDone = ActionButton(w, vaneTut, "VaneTutDoneBtn", "common_got_it", 0, palette::kGreen);
  ui.vaneTutClose = CloseButton(w, vaneTut, "VaneTutClose");

  Panel vaneBuy = MakePanel(w, canvas, "VaneBuyPanel", "booster_propeller_title", "booster_propeller_buy_info",
                            "VaneBuyOn", "VaneBuyOff");
  ui.vaneBuy = vaneBuy.animator;
  // Buying is on the left and watching an ad on the right; the price tag repeats -170 so that it
  // belongs to the buy button alone.
  ui.vaneBuyBtn = ActionButton(w, vaneBuy, "VaneBuyBtn", "common_buy", -170, palette::kOrange);
  PriceTag(w, vaneBuy, "VaneBuyPrice", -170);
  ui.vaneWatch = ActionButton(w, vaneBuy, "VaneWatchBtn", "common_watch_ad", 170, palette::kGreen);
  ui.vaneBuyClose = CloseButton(w, vaneBuy, "VaneBuyClose");

  Panel upgrade = MakePanel(w, canvas, "VaneUpgradePanel", "booster_propeller_title", "booster_propeller_upgrade_info",
                            "UpgradeOn", "UpgradeOff");
  ui.vaneUpgrade = upgrade.animator;
  ui.levelImg = MakeImage(w, upgrade.body, "LevelIMG", Anchor::At(0.5f, 0.5f), {-300, -50}, {100, 100}, palette::kBlue);
  ui.levelImg->shape = eng::ImageShape::Circle;
  ui.levelTxt = MakeLabel(w, upgrade.body, "lvtxt", Anchor::At(0.5f, 0.5f), {-300, -130}, {300, 50}, "", 34);
  // The row groups the coin and the price and shares x 170 with the upgrade button. The two are
  // still returned separately, so the coin can be switched off without the text.
  auto* priceRow = MakeRect(w, upgrade.body, "PriceRow", Anchor::At(0.5f, 0), {170, 190}, {300, 56});
  ui.coinIcon = Dot(w, priceRow, "CoinIconIMG", {-110, 0}, 44, palette::kGold);
  ui.priceUpgrade = MakeLabel(w, priceRow, "PriceUpgardeTxt", Anchor::At(0.5f, 0.5f), {30, 0}, {240, 56}, "", 34,
                              palette::kGold);
  ui.upgradeVaneBtn = ActionButton(w, upgrade, "UpgradeVaneBtn", "common_upgrade", 170, palette::kOrange);
  ui.upgradeClose = CloseButton(w, upgrade, "UpgradeClose");

  Panel magnetTut = MakePanel(w, canvas, "MagnetTutorialPanel", "booster_magnet_title", "booster_magnet_tutorial",
                              "MagnetTutOn", "MagnetTutOff");
  ui.magnetTutorial = magnetTut.animator;
  // Unlike the propeller's tutorial, which has a single button to acknowledge it, this one already
  // offers the magnet for coins or for an ad.
  ui.magnetTutBuy = ActionButton(w, magnetTut, "MagnetTutorialBuyBtn", "common_buy", -170, palette::kOrange);
  PriceTag(w, magnetTut, "MagnetTutorialPrice", -170);
  ui.magnetTutWatch = ActionButton(w, magnetTut, "MagnetTutorialWatchBtn", "common_watch_ad", 170, palette::kGreen);
  ui.magnetTutClose = CloseButton(w, magnetTut, "MagnetTutorialClose");

  Panel magnetBuy = MakePanel(w, canvas, "MagnetBuyPanel", "booster_magnet_title", "booster_magnet_buy_info",
                              "MagnetBuyOn", "MagnetBuyOff");
  ui.magnetBuy = magnetBuy.animator;
  ui.magnetBuyBtn = ActionButton(w, magnetBuy, "MagnetBuyBtn", "common_buy", -170, palette::kOrange);
  PriceTag(w, magnetBuy, "MagnetBuyPrice", -170);
  ui.magnetBuyWatch = ActionButton(w, magnetBuy, "MagnetBuyWatchBtn", "common_watch_ad", 170, palette::kGreen);
  ui.magnetBuyClose = CloseButton(w, magnetBuy, "MagnetBuyClose");
  return ui;
}

// Copies the widget pointers into the manager first and subscribes the clicks afterwards, so the
// manager's fields are filled before a handler can run. `launch` must already hold the result of
// BuildBoosterUI.
void WireBoosters(BoosterManager& b, const LaunchUI& launch, eng::Animator* notiAnimator) {
  const BoosterUI& ui = launch.booster;
  b.BoosterAnimator = launch.boosterAnimator;
  b.StartAnimator = launch.startAnimator;
  b.NotiAnimator = notiAnimator;
  b.FreeCoins = ui.freeCoins;
  b.VaneTutorial = ui.vaneTutorial;
  b.VaneBambooBuy = ui.vaneBuy;
  b.VaneUpgradeAnimator = ui.vaneUpgrade;
  b.MagnetTutorial = ui.magnetTutorial;
  b.MagnetBuy = ui.magnetBuy;
  b.VaneStatus = ui.vaneStatus;
  // Dereferenced directly, so this button must exist, whereas `bind` below skips a null one.
  b.UpgradeBtn = &ui.upgradeBtn->gameObject();
  b.VaneNumberTxt = ui.vaneNumberTxt;
  b.TickIcon = ui.tickIcon;
  b.MagnetBtn = ui.magnetBtn;
  b.TickIconMagnet = ui.tickIconMagnet;
  b.FreeCoinsWatchBtn = ui.freeCoinsWatch;
  b.VaneWatchBtn = ui.vaneWatch;
  b.MagnetTutorialWatchBtn = ui.magnetTutWatch;
  b.MagnetBuyWatchBtn = ui.magnetBuyWatch;
  b.PriceUpgardeTxt = ui.priceUpgrade;
  b.lvtxt = ui.levelTxt;
  b.LevelIMG = ui.levelImg;
  b.CoinIconIMG = ui.coinIcon;
  // The five level pictures: the vane's colour warms as it is upgraded.
  b.spriteLevel = {palette::kBlue, palette::kGreen, palette::kGold, palette::kOrange, palette::kRed};

  // Takes a member function without arguments. The handler stores the manager's address and `op`
  // by value, because it stays in use after this function and `bind` itself are gone.
  auto bind = [&b](eng::UIButton* button, void (BoosterManager::*op)()) {
    if (button) button->onClick.Subscribe([p = &b, op] { (p->*op)(); }, &b);
  };
  bind(ui.freeCoinsBtn, &BoosterManager::ClickedFreeCoins);
  bind(ui.vaneBtn, &BoosterManager::ClickedVaneBamboo);
  // The small plus button runs the same handler as the vane button it sits on, so the handler is
  // not told which of the two was pressed.
  bind(ui.upgradeBtn, &BoosterManager::ClickedVaneBamboo);
  bind(ui.magnetBtn, &BoosterManager::ClickedMagnet);

  // Close buttons get more than one handler: the click sound here, and further down the one that
  // hides their own panel.
  for (eng::UIButton* close : {ui.freeCoinsClose, ui.vaneTutClose, ui.vaneBuyClose, ui.upgradeClose,
                               ui.magnetTutClose, ui.magnetBuyClose})
    bind(close, &BoosterManager::SoundClicked);
  bind(ui.freeCoinsWatch, &BoosterManager::WatchVideoForFreeCoins);
  bind(ui.freeCoinsClose, &BoosterManager::HideFreeCoinPanel);
  // Acknowledging and closing the vane tutorial are separate operations, unlike the magnet's,
  // where the close button also runs MagnetTutDone.
  bind(ui.vaneTutDone, &BoosterManager::VaneTutDone);
  bind(ui.vaneTutClose, &BoosterManager::HideVaneBambooPanelTutorial);
  bind(ui.vaneBuyBtn, &BoosterManager::BuyVane);
  bind(ui.vaneWatch, &BoosterManager::WatchVideoForVaneBamboo);
  bind(ui.vaneBuyClose, &BoosterManager::HideVaneBambooPanelBuy);
  bind(ui.upgradeVaneBtn, &BoosterManager::UpgradeVane);
  bind(ui.upgradeClose, &BoosterManager::HideVaneBambooPanelUpgrade);
  // Any answer to the magnet tutorial means it has been seen.
  for (eng::UIButton* seen : {ui.magnetTutBuy, ui.magnetTutWatch, ui.magnetTutClose})
    bind(seen, &BoosterManager::MagnetTutDone);
  // These come on top of MagnetTutDone, subscribed just above. The tutorial's close button ends up
  // with three handlers: SoundClicked, MagnetTutDone and HideMagnetPanelTutorial.
  bind(ui.magnetTutBuy, &BoosterManager::BuyMagnetTutorial);
  bind(ui.magnetTutWatch, &BoosterManager::WatchVideoForMagnetTutorial);
  bind(ui.magnetTutClose, &BoosterManager::HideMagnetPanelTutorial);
  // The buy panel has its own buy and watch handlers, apart from the tutorial's, although both
  // panels show the same price.
  bind(ui.magnetBuyBtn, &BoosterManager::BuyMagnet);
  bind(ui.magnetBuyWatch, &BoosterManager::WatchVideoForMagnetBuy);
  bind(ui.magnetBuyClose, &BoosterManager::HideMagnetPanelBuy);
}

}  // namespace content
