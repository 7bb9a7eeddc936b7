// The item offers: one stand-in offer object per language and kind (the
// level's item switches one on), the dialogue panel they run on, the coin
// burst and the bonus pick game's stand-in.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/level_ui/level_ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/panel_animations.h"
#include "game/dialogues/dialogue_runner.h"
#include "game/dialogues/player_dialogue.h"
#include "game/screens/pauanimtion.h"

namespace content {

OffersUI BuildOffers(eng::World& w, eng::GameObject& canvas) {
  OffersUI ui;
  auto* offers = w.CreateObject("Offers");
  for (size_t l = 0; l < kOfferLanguages.size(); ++l) {
    auto* language = w.CreateObject(kOfferLanguages[l], offers);
    for (int kind = 0; kind < 6; ++kind) {
      auto* o = w.CreateObject(std::string("Offer") + kOfferLanguages[l] + std::to_string(kind), language);
      auto* offer = o->AddComponent<OfferDialogue>();
      offer->kind = kind;
      offer->language = kOfferLanguages[l];
      o->SetActive(false);
      ui.offers[l][size_t(kind)] = o;
    }
  }

  auto* panel = MakeImage(w, &canvas, "DialoguePanel", Anchor::At(0.5f, 0), {0, 220}, {1400, 300},
                          eng::Color(0.98f, 0.96f, 0.90f, 0.97f));
  panel->shape = eng::ImageShape::RoundedRectangle;
  panel->cornerRadius = 36;
  auto* line = MakeLabel(w, &panel->gameObject(), "txtDialogue", Anchor::Stretch(), {0, 50}, {-80, -120}, "", 48,
                         eng::Color::FromRgb8(40, 40, 40));
  auto* choice = MakeLocalizedButton(w, &panel->gameObject(), "btnOfferChoice", Anchor::At(0.5f, 0), {0, 70}, {360, 100},
                                     "common_got_it", palette::kGreen, 38);
  auto* runnerObj = w.CreateObject("DialogueRunner");
  ui.runner = runnerObj->AddComponent<DialogueRunner>();
  ui.runner->dialoguePanel = &panel->gameObject();
  ui.runner->lineText = line;
  ui.runner->choiceButton = choice;
  panel->gameObject().SetActive(false);

  auto* burst = MakeRect(w, &canvas, "CoinBurst", Anchor::At(1, 1), {-230, -170}, {260, 120});
  for (int i = 0; i < 5; ++i) {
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

  auto* bonus = MakeImage(w, &canvas, "CanvasBonus", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0.05f, 0.05f, 0.1f, 0.85f));
  ui.canvasBonus = &bonus->gameObject();
  MakeLocalizedLabel(w, ui.canvasBonus, "txtBonusTitle", Anchor::At(0.5f, 0.75f), {0, 0}, {1200, 120}, "bonus_title", 72,
                     palette::kGold);
  MakeLocalizedLabel(w, ui.canvasBonus, "txtBonusPicks", Anchor::At(0.5f, 0.5f), {-180, 0}, {300, 80}, "bonus_picks", 48);
  ui.bonusInfo = MakeLabel(w, ui.canvasBonus, "BonusInfo", Anchor::At(0.5f, 0.5f), {60, 0}, {120, 80}, "0", 48);
  ui.bonusInfoRemaining = MakeLabel(w, ui.canvasBonus, "BonusInfoRemaing", Anchor::At(0.5f, 0.5f), {170, 0}, {120, 80},
                                    "", 48);
  ui.bonusClose = MakeLocalizedButton(w, ui.canvasBonus, "btnBonusClose", Anchor::At(0.5f, 0.25f), {0, 0}, {340, 110},
                                      "common_close", palette::kBlue, 40);
  ui.canvasBonus->SetActive(false);
  return ui;
}

}  // namespace content
