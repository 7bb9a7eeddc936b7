// The bonus pick game's screen: six chests in two rows, each drawn closed,
// open and empty, or open and full of coins; three prizes that show their
// amount at the chest that held them; the picks made and given; the rounds
// label and a close control for when no free pick is left.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/level_ui/level_ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/screens/bonus/mini_game_controller.h"
#include "game/screens/bonus/mini_game_reward.h"
#include "game/screens/bonus/treasure_hunt.h"
#include "game/screens/bonus/treasure_hunt_slot.h"

namespace content {

namespace {

// ChestPlace has room for exactly six. A seventh chest, index 6, would get column 0 of the lower
// row and lie on top of chest 3.
constexpr int kChests = 6;
constexpr int kPrizes = 3;
constexpr float kTimeCollectReward = 0.5f;  // real s
constexpr float kTimeNewRound = 0.5f;       // real s
constexpr eng::Vec2 kChestSize{300, 230};
constexpr eng::Color kWood = eng::Color::FromRgb8(139, 84, 40);
constexpr eng::Color kWoodDark = eng::Color::FromRgb8(70, 40, 20);
constexpr eng::Color kBand = eng::Color::FromRgb8(230, 180, 60);

// Three columns 480 apart and two rows. Chest 4 is in column 1 of the lower row, at (0, -170).
eng::Vec2 ChestPlace(int i) { return {-480.0f + 480.0f * float(i % 3), i < 3 ? 120.0f : -170.0f}; }

// Makes one decorative piece, placed from its parent's centre.
eng::UIImage* Part(eng::World& w, eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                   eng::Color color, eng::ImageShape shape = eng::ImageShape::RoundedRectangle) {
  auto* img = MakeImage(w, parent, name, Anchor::At(0.5f, 0.5f), pos, size, color);
  img->shape = shape;
  img->cornerRadius = 14;
  // The pieces let presses through, so a tap on any part of the drawing reaches the chest's own
  // hit area.
  img->raycastTarget = false;
  return img;
}

// A chest's three looks, drawn from shapes.
void BuildChestLooks(eng::World& w, eng::GameObject& chest, TreasureHunt_Slot& slot) {
  // Each look hangs under its own holder stretched over the chest, so switching one object shows
  // or hides a whole look.
  auto* closed = MakeRect(w, &chest, "Closed", Anchor::Stretch(), {0, 0}, {0, 0});
  Part(w, closed, "Body", {0, -30}, {280, 150}, kWood);
  Part(w, closed, "Lid", {0, 65}, {290, 70}, kWood)->outlineWidth = 4;
  Part(w, closed, "Band", {0, 0}, {300, 22}, kBand);
  Part(w, closed, "Lock", {0, -5}, {46, 56}, kBand);

  auto* empty = MakeRect(w, &chest, "OpenEmpty", Anchor::Stretch(), {0, 0}, {0, 0});
  Part(w, empty, "Lid", {0, 95}, {290, 50}, kWood);
  Part(w, empty, "Inside", {0, 10}, {260, 50}, kWoodDark);
  Part(w, empty, "Body", {0, -50}, {280, 110}, kWood);

  auto* full = MakeRect(w, &chest, "OpenFull", Anchor::Stretch(), {0, 0}, {0, 0});
  Part(w, full, "Lid", {0, 95}, {290, 50}, kWood);
  Part(w, full, "Inside", {0, 10}, {260, 50}, kWoodDark);
  // Coins stand 45 apart, and the odd ones sit 18 higher: coin 3 is at (45, 38).
  for (int c = 0; c < 5; ++c)
    Part(w, full, "Coin" + std::to_string(c), {-90.0f + 45.0f * float(c), 20.0f + float((c % 2) * 18)}, {56, 56},
         palette::kGold, eng::ImageShape::Circle);
  // Drawn after the coins so that it hides their feet. Its top edge is at 5, while the lower coins
  // reach down to -8, which makes them look as if they lie inside.
  Part(w, full, "Body", {0, -50}, {280, 110}, kWood);
  auto* glow = Part(w, full, "Glow", {0, 20}, {320, 120}, eng::Color(1, 0.9f, 0.4f, 0.35f), eng::ImageShape::Circle);

  slot._ClosedState = closed;
  slot._OpenState_Empty = empty;
  slot._OpenState_Full = full;
  slot._TimeCollectReward = kTimeCollectReward;
  slot._TimeNewRound = kTimeNewRound;
  // The full chest's reaction: it glows.
  eng::GameObject* glowObject = &glow->gameObject();
  // The glow has its own switch inside the full look. A reset turns it off, so in the next round
  // it waits for the chest to open full again.
  slot._OnOpenFull.Subscribe([glowObject] { glowObject->SetActive(true); }, &slot, glowObject);
  slot._OnReset.Subscribe([glowObject] { glowObject->SetActive(false); }, &slot, glowObject);
  // Leaves the closed look as the only one showing at the start.
  empty->SetActive(false);
  full->SetActive(false);
}

}  // namespace

// Builds the bonus screen under one canvas object and fills the bonus fields of `ui`, which
// GUIManager and WireButtons read later.
void BuildBonusGame(eng::World& w, eng::GameObject& canvas, OffersUI& ui) {
  auto* bonus = MakeImage(w, &canvas, "CanvasBonus", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0.05f, 0.05f, 0.1f, 0.97f));
  ui.canvasBonus = &bonus->gameObject();
  MakeLocalizedLabel(w, ui.canvasBonus, "txtBonusTitle", Anchor::At(0.5f, 0.88f), {0, 0}, {1200, 110}, "bonus_title", 72,
                     palette::kGold);
  MakeLocalizedLabel(w, ui.canvasBonus, "txtBonusPicks", Anchor::At(0.5f, 0.77f), {-110, 0}, {300, 70}, "bonus_picks", 46);
  // This label and the next are 100 wide and meet at x = 110. Right alignment here and left
  // alignment there keep the two numbers side by side however many digits they have.
  ui.bonusInfo = MakeLabel(w, ui.canvasBonus, "BonusInfo", Anchor::At(0.5f, 0.77f), {60, 0}, {100, 70}, "0", 46);
  ui.bonusInfo->alignment = eng::TextAlign::Right;
  ui.bonusInfoRemaining = MakeLabel(w, ui.canvasBonus, "BonusInfoRemaing", Anchor::At(0.5f, 0.77f), {160, 0}, {100, 70},
                                    "", 46);
  ui.bonusInfoRemaining->alignment = eng::TextAlign::Left;
  ui.bonusRounds = MakeLabel(w, ui.canvasBonus, "txtBonusRounds", Anchor::At(0.5f, 0.69f), {0, 0}, {1000, 60}, "", 38,
                             eng::Color(0.85f, 0.88f, 1, 1));

  auto* gameObject = w.CreateObject("TreasureHunt", ui.canvasBonus);
  auto* hunt = gameObject->AddComponent<TreasureHunt>();
  auto* controller = gameObject->AddComponent<MiniGame_Controller>();
  // The hunt and its controller live on one object and point at each other, so both links have to
  // be set.
  hunt->_Controller = controller;
  controller->_Game = hunt;
  // The game starts on enable, so showing the bonus canvas is what begins it, with no wait before
  // the first round.
  controller->_StartGameOnEnable = true;
  controller->_TimeBeforeStartRound = 0;

  auto* slots = MakeRect(w, ui.canvasBonus, "Slots", Anchor::At(0.5f, 0.4f), {0, 0}, {1500, 600});
  for (int i = 0; i < kChests; ++i) {
    // Fully transparent: it draws nothing and serves as the area that takes the tap, as the
    // chest's parts do not.
    auto* hit = MakeImage(w, slots, "Chest" + std::to_string(i), Anchor::At(0.5f, 0.5f), ChestPlace(i), kChestSize,
                          eng::Color(1, 1, 1, 0));
    eng::GameObject* chest = &hit->gameObject();
    auto* slot = chest->AddComponent<TreasureHunt_Slot>();
    BuildChestLooks(w, *chest, *slot);
    auto* button = chest->AddComponent<eng::UIButton>();
    // Each button passes its own slot, so the hunt knows which chest was picked without an index.
    button->onClick.Subscribe([hunt, slot] { hunt->OnSlotSelected(slot); }, hunt, slot);
  }
  hunt->_Slots = slots;

  // Has the same anchor, offset and size as Slots, so a local position means the same spot in both
  // and a prize can be put exactly on a chest. Being made later, it is also drawn over the chests.
  auto* rewards = MakeRect(w, ui.canvasBonus, "Rewards", Anchor::At(0.5f, 0.4f), {0, 0}, {1500, 600});
  for (int i = 0; i < kPrizes; ++i) {
    auto* prize = MakeRect(w, rewards, "Prize" + std::to_string(i + 1), Anchor::At(0.5f, 0.5f), {0, 0}, {260, 120});
    auto* reward = prize->AddComponent<MiniGame_Reward>();
    auto* badge = Part(w, prize, "Badge", {0, -55}, {240, 84}, eng::Color::FromRgb8(40, 30, 10));
    badge->outlineWidth = 4;
    badge->outlineColor = palette::kGold;
    Part(w, &badge->gameObject(), "Coin", {-80, 0}, {52, 52}, palette::kGold, eng::ImageShape::Circle);
    auto* amount = MakeLabel(w, &badge->gameObject(), "txtBonusAmount", Anchor::Stretch(), {30, 0}, {-60, 0}, "", 50,
                             palette::kGold);
    // The two fields have nearly the same name but differ: _txtBonus is the amount label, while
    // txtBonus is the whole badge with its coin.
    reward->_txtBonus = amount;
    reward->txtBonus = &badge->gameObject();
    // The same value for each prize, so this field favours none of them.
    reward->Probability = 1;
    prize->SetActive(false);
  }
  hunt->_Rewards = rewards;

  ui.bonusClose = MakeLocalizedButton(w, ui.canvasBonus, "btnBonusClose", Anchor::At(0.5f, 0.08f), {0, 0}, {340, 100},
                                      "common_close", palette::kBlue, 40);
  // Stays hidden until the controller's round-cost or game-over event asks GUIManager to show it.
  ui.bonusClose->gameObject().SetActive(false);
  ui.bonusController = controller;
  // Switched off last, when all its contents are in place.
  ui.canvasBonus->SetActive(false);
}

}  // namespace content
