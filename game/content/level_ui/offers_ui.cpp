// The item offers: one offer object per language and kind (the level's item
// switches one on), the dialogue panel they run on, the coin burst and the
// bonus pick game.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_grid_layout.h"
#include "game/content/level_ui/level_ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/panel_animations.h"
#include "game/dialogues/dialogue_runner.h"
#include "game/dialogues/offer_objects.h"
#include "game/dialogues/player_dialogue.h"
#include "game/screens/pauanimtion.h"

namespace content {

namespace {

// BuildDialoguePanel registers the button under this name and hands the same name to the runner,
// so the two uses must stay equal.
constexpr const char* kOptionTemplate = "DialogueOption";
constexpr eng::Color kPanelColor{0.98f, 0.96f, 0.90f, 1};
constexpr eng::Color kLineColor = eng::Color::FromRgb8(40, 40, 40);
constexpr eng::Color kOptionColor = eng::Color::FromRgb8(44, 52, 78);

// One option button: a rounded dark bar with a white label (the options'
// colour markup stays readable on it).
void BuildOptionButton(eng::GameObject& root) {
  eng::World& w = root.world();
  root.AddComponent<eng::UIRect>();
  auto* img = root.AddComponent<eng::UIImage>();
  img->color = kOptionColor;
  img->shape = eng::ImageShape::RoundedRectangle;
  img->cornerRadius = 24;
  img->outlineWidth = 4;
  img->outlineColor = eng::Color(0, 0, 0, 0.45f);
  root.AddComponent<eng::UIButton>();
  // With a stretched anchor the size is relative to the parent: -40 makes the label 40 narrower
  // than the bar.
  MakeLabel(w, &root, "Label", Anchor::Stretch(), {0, 0}, {-40, 0}, "", 38);
}

// The panel the offers type on: the line (a tap on it while it types shows
// it whole), the continue button and the options in a column.
DialogueRunner* BuildDialoguePanel(eng::World& w, eng::GameObject& canvas) {
  w.RegisterTemplate(kOptionTemplate, BuildOptionButton);
  auto* panel = MakeImage(w, &canvas, "DialoguePanel", Anchor::At(0.5f, 0), {0, 245}, {1640, 450}, kPanelColor);
  panel->shape = eng::ImageShape::RoundedRectangle;
  panel->cornerRadius = 36;
  panel->outlineWidth = 6;
  panel->outlineColor = eng::Color(0, 0, 0, 0.35f);
  // Alpha 0 leaves this area unseen; it gives the line's button a 1560 by 110 target, however
  // short the text is.
  auto* lineArea = MakeImage(w, &panel->gameObject(), "DialogueLine", Anchor::At(0.5f, 1), {0, -70}, {1560, 110},
                             eng::Color(1, 1, 1, 0));
  auto* lineButton = lineArea->gameObject().AddComponent<eng::UIButton>();
  auto* line = MakeLabel(w, &lineArea->gameObject(), "txtDialogue", Anchor::Stretch(), {0, 0}, {0, 0}, "", 46, kLineColor);
  auto* cont = MakeLocalizedButton(w, &panel->gameObject(), "btnContinue", Anchor::At(1, 0), {-210, 75}, {340, 100},
                                   "common_continue", palette::kGreen, 38);
  // Three options fill the height: 3 rows of 86 and 2 gaps of 14 make 286, so a fourth row or a
  // taller cell needs a taller rect. Shifted 170 left of the middle, the column ends 1230 into the
  // panel's 1640 and leaves the right side to the continue button.
  auto* options = MakeRect(w, &panel->gameObject(), "DialogueOptions", Anchor::At(0.5f, 0), {-170, 165}, {1160, 286});
  auto* grid = options->AddComponent<eng::UIGridLayout>();
  grid->cellSize = {1160, 86};
  grid->spacing = {0, 14};
  grid->columnCount = 1;

  // The runner lives on an object of its own, not under the panel, so switching the panel off
  // below does not switch the runner off with it.
  auto* runner = w.CreateObject("DialogueRunner")->AddComponent<DialogueRunner>();
  runner->dialoguePanel = &panel->gameObject();
  runner->lineText = line;
  runner->lineButton = lineButton;
  runner->continueButton = cont;
  runner->optionsPanel = options;
  runner->optionTemplate = kOptionTemplate;
  panel->gameObject().SetActive(false);
  return runner;
}

}  // namespace

OffersUI BuildOffers(eng::World& w, eng::GameObject& canvas) {
  OffersUI ui;
  auto* offers = w.CreateObject("Offers");
  // The index `l` serves both the language list and `ui.offers`, so an offer is found by its
  // language's place in the list and its kind, 0 to 5.
  for (size_t l = 0; l < kOfferLanguages.size(); ++l) {
    auto* language = w.CreateObject(kOfferLanguages[l], offers);
    for (int kind = 0; kind < 6; ++kind) {
      auto* o = w.CreateObject(std::string("Offer") + kOfferLanguages[l] + std::to_string(kind), language);
      o->AddComponent<DialogueSpeaker>()->SetScript(MakeOfferScript(kind, kOfferLanguages[l]));
      o->SetActive(false);
      ui.offers[l][size_t(kind)] = o;
    }
  }
  ui.runner = BuildDialoguePanel(w, canvas);

  auto* burst = MakeRect(w, &canvas, "CoinBurst", Anchor::At(1, 1), {-230, -170}, {260, 120});
  for (int i = 0; i < 5; ++i) {
    // Five coins 50 apart run from x = -100 to 100, even ones at y = -15 and odd ones at 25. Being
    // 50 wide they reach 125 from the middle, inside the burst's half width of 130.
    auto* coin = MakeImage(w, burst, "BurstCoin" + std::to_string(i), Anchor::At(0.5f, 0.5f),
                           {-100.0f + 50.0f * float(i), (i % 2) ? 25.0f : -15.0f}, {50, 50}, palette::kGold);
    coin->shape = eng::ImageShape::Circle;
    coin->raycastTarget = false;
  }
  burst->AddComponent<pauanimtion>();
  AddBurstAnimator(*burst, 0.8f);
  burst->SetActive(false);
  ui.playerDialogue = w.CreateObject("PlayerDialogue")->AddComponent<PlayerDialogue>();
  ui.playerDialogue->Coins = burst;

  // Called last, so it gets `ui` with the offers, the runner and the player dialogue already set.
  BuildBonusGame(w, canvas, ui);
  return ui;
}

}  // namespace content
