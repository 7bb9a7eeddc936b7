// The end-of-round panel: the title, the six captioned rows, the doubled
// coins, the buttons, the rate button and the record banner; around it the
// record particles, the item reveal and the key offer's loading cover.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/end_panel_animations.h"
#include "game/content/level_ui/level_ui.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/overlay_animations.h"
#include "game/screens/btn_done_events.h"
#include "game/screens/likeani.h"
#include "game/screens/pauanimtion.h"
#include "game/screens/stay_on_screen.h"
#include "game/screens/score_end_game.h"
#include "game/screens/titlesanimation.h"
#include "game/state/translate_phrase.h"

namespace content {

namespace {

using eng::GameObject;
using eng::Vec2;

/// A row: its caption key and its row index (the coins row is 0).
struct RowSpec {
  const char* captionKey;
  int index;
};
// Top to bottom on the panel; the coins row closes the list.
constexpr RowSpec kRows[] = {{"end_damage", 1}, {"end_air_time", 2}, {"end_flips", 3},
                             {"end_bones", 4},  {"end_vehicle", 5},  {"end_coins", 0}};

struct ItemLook {
  const char* name;
  const char* phrase;
  eng::Color color;
  eng::ImageShape shape;
};
constexpr ItemLook kItems[] = {
    {"Diamond1Obj", "PURPLE DIAMOND", {0.62f, 0.30f, 0.90f, 1}, eng::ImageShape::Circle},
    {"Diamond2Obj", "BLUE DIAMOND", {0.22f, 0.52f, 0.98f, 1}, eng::ImageShape::Circle},
    {"Diamond3Obj", "RED DIAMOND", {0.92f, 0.20f, 0.25f, 1}, eng::ImageShape::Circle},
    {"DiscountObj", "COUPON", {0.25f, 0.78f, 0.40f, 1}, eng::ImageShape::RoundedRectangle},
    {"FreeSpinObj", "TREASURE", {0.62f, 0.40f, 0.18f, 1}, eng::ImageShape::RoundedRectangle},
    {"UnlockMapObj", "KEY", {1.0f, 0.82f, 0.20f, 1}, eng::ImageShape::RoundedRectangle},
};

eng::UIImage* Backdrop(eng::World& w, GameObject* parent, const std::string& name, eng::Color color) {
  auto* img = MakeImage(w, parent, name, Anchor::Stretch(), {0, 0}, {0, 0}, color);
  return img;
}

GameObject* Dot(eng::World& w, GameObject* parent, const std::string& name, Vec2 pos, float size, eng::Color color) {
  auto* img = MakeImage(w, parent, name, Anchor::At(0.5f, 0.5f), pos, {size, size}, color);
  img->shape = eng::ImageShape::Circle;
  img->raycastTarget = false;
  return &img->gameObject();
}

void BuildRows(eng::World& w, GameObject* box, ScoreEndGame& panel) {
  panel.TEXTS.assign(std::size(kRows), {});
  float y = 225;
  for (const RowSpec& row : kRows) {
    const bool coins = row.index == 0;
    const eng::Color color = coins ? palette::kGold : palette::kText;
    const float font = coins ? 46.0f : 38.0f;
    auto* caption = MakeLocalizedLabel(w, box, "txtRowCaption" + std::to_string(row.index), Anchor::At(0.5f, 0.5f),
                                       {-220, y}, {520, 60}, row.captionKey, font, color);
    caption->alignment = eng::TextAlign::Left;
    auto* value = MakeLabel(w, box, "txtRow" + std::to_string(row.index), Anchor::At(0.5f, 0.5f), {260, y}, {460, 60}, "",
                            font, color);
    value->alignment = eng::TextAlign::Right;
    panel.TEXTS[size_t(row.index)] = value;
    y -= coins ? 0 : 62;
    if (row.index == 5) y -= 20;  // a gap before the coins
  }
}

}  // namespace

eng::UIImage* BuildFinishDim(eng::World& w, GameObject& canvas) {
  auto* dim = Backdrop(w, &canvas, "FinishDim", eng::Color(0, 0, 0, 0));
  dim->raycastTarget = false;
  return dim;
}

EndPanelUI BuildEndPanel(eng::World& w, GameObject& canvas) {
  EndPanelUI ui;
  // The darkening flash of the reveal and its undo, over the level behind the panel.
  auto* flash = Backdrop(w, &canvas, "BlackArea", eng::Color(0, 0, 0, 0));
  flash->raycastTarget = false;
  ui.blackArea = AddBlackFlashAnimator(flash->gameObject(), *flash);

  // The panel covers the screen: it takes every press around its box too, so
  // nothing of the round behind it can be pressed.
  GameObject* panelObj = &Backdrop(w, &canvas, "FinishPanel", eng::Color(0, 0, 0, 0))->gameObject();
  ui.panel = panelObj->AddComponent<ScoreEndGame>();
  panelObj->AddComponent<pauanimtion>();
  ScoreEndGame& panel = *ui.panel;
  panel.BlackArea = ui.blackArea;

  ui.finishPopup = MakeRect(w, panelObj, "FinishPopup", Anchor::Stretch(), {0, 0}, {0, 0});
  // The box pops in by its own scale; the screen-ratio table scales the frame around it.
  ui.finishFit = MakeRect(w, ui.finishPopup, "FinishFit", Anchor::Stretch(), {0, 0}, {0, 0});
  auto* boxImage = MakeImage(w, ui.finishFit, "FinishBox", Anchor::At(0.5f, 0.5f), {0, -20}, {1100, 740},
                             eng::Color(0.10f, 0.12f, 0.18f, 0.94f));
  boxImage->shape = eng::ImageShape::RoundedRectangle;
  boxImage->cornerRadius = 40;
  boxImage->outlineWidth = 6;
  boxImage->outlineColor = palette::kGold;
  GameObject* box = &boxImage->gameObject();

  // Narrow and small enough to sit between the gold dots at the box's top
  // corners, the longest language's title included.
  auto* title = MakeLabel(w, box, "txtTitle", Anchor::At(0.5f, 0.5f), {0, 300}, {860, 90}, "", 44);
  ui.titles = title->gameObject().AddComponent<titlesanimation>();
  ui.titles->TitleText = title;
  ui.titles->Title = AddTitleAnimator(title->gameObject());

  BuildRows(w, box, panel);

  GameObject* lastEarn = MakeRect(w, box, "TextLastEarn", Anchor::At(0.5f, 0.5f), {0, -175}, {900, 60});
  auto* lastEarnTxt = MakeLabel(w, lastEarn, "txtLastEarn", Anchor::At(0.5f, 0.5f), {-120, 0}, {300, 60}, "", 42,
                                palette::kText);
  MakeLabel(w, lastEarn, "txtLastEarnArrow", Anchor::At(0.5f, 0.5f), {0, 0}, {80, 60}, ">", 42, palette::kText);
  auto* doubleTxt = MakeLabel(w, lastEarn, "txtDouble", Anchor::At(0.5f, 0.5f), {120, 0}, {300, 60}, "", 48,
                              palette::kGold);
  panel.TextLastEarn = lastEarn;
  panel.TextLastEarnTxt = lastEarnTxt;
  panel.TextDoubleTxt = doubleTxt;

  ui.btnAgain = MakeLocalizedButton(w, box, "btnAgain", Anchor::At(0.5f, 0.5f), {-350, -285}, {320, 110},
                                    "common_play_again", palette::kGreen, 36);
  ui.btnMenu = MakeLocalizedButton(w, box, "btnMenu", Anchor::At(0.5f, 0.5f), {0, -285}, {320, 110}, "common_main_menu",
                                   palette::kBlue, 36);
  ui.btnDoubleCoin = MakeLocalizedButton(w, box, "btnDoubleCoin", Anchor::At(0.5f, 0.5f), {350, -285}, {320, 110},
                                         "common_double_coins", palette::kOrange, 36);
  panel.DoubleCoinBtn = ui.btnDoubleCoin;

  // The rate button, shown by the scoring when a round sets a record.
  auto* rate = MakeLocalizedButton(w, ui.finishPopup, "LikeAnimator", Anchor::At(0.5f, 0.5f), {740, -40}, {260, 100},
                                   "home_rate", palette::kGold, 34);
  ui.likeObject = &rate->gameObject();
  ui.likeObject->AddComponent<StayOnScreen>();  // a 4:3 screen has no room beside the box
  ui.like = ui.likeObject->AddComponent<likeani>();
  ui.like->LikeAni = AddRateButtonAnimator(*ui.likeObject);

  // Record particles around the title, scaled with the box.
  panel.ParticleObj = Dot(w, ui.finishFit, "ParticleObj", {-470, 300}, 60, palette::kGold);
  panel.ParticleObj2 = Dot(w, ui.finishFit, "ParticleObj2", {470, 300}, 60, palette::kGold);
  panel.ParticleObj3 = Dot(w, ui.finishFit, "ParticleObj3", {0, 360}, 44, palette::kGold);

  // The record banner beside the panel, with the new best score; as narrow
  // as the rate button, so a 4:3 screen has room for it right of the box.
  GameObject* bestHolder = MakeRect(w, ui.finishPopup, "NewBest", Anchor::At(0.5f, 0.5f), {740, 180}, {260, 180});
  bestHolder->AddComponent<StayOnScreen>();
  auto* ribbon = MakeImage(w, bestHolder, "NewBestRibbon", Anchor::Stretch(), {0, 0}, {0, 0}, palette::kGold);
  ribbon->shape = eng::ImageShape::RoundedRectangle;
  ribbon->raycastTarget = false;
  MakeLocalizedLabel(w, &ribbon->gameObject(), "txtBestCaption", Anchor::At(0.5f, 1), {0, -45}, {250, 50}, "end_best",
                     30, eng::Color::FromRgb8(60, 40, 0));
  ui.txtBestScore = MakeLabel(w, &ribbon->gameObject(), "txtBestScore", Anchor::At(0.5f, 0), {0, 60}, {250, 70}, "0",
                              48, eng::Color::FromRgb8(60, 40, 0));
  ui.newBest = AddRecordBannerAnimator(*bestHolder, ribbon->gameObject());

  // The item reveal: a backdrop that starts the offer when tapped, its
  // sparkles and one display per item kind.
  auto* reveal = Backdrop(w, panelObj, "TransitionObj", eng::Color(0.05f, 0.04f, 0.12f, 0.7f));
  ui.transitionObj = &reveal->gameObject();
  ui.transitionObj->AddComponent<BtnDoneEvents>();
  auto* revealButton = ui.transitionObj->AddComponent<eng::UIButton>();
  revealButton->SetTargetGraphic(reveal);
  MakeLabel(w, ui.transitionObj, "txtGotItem", Anchor::At(0.5f, 0.8f), {0, 0}, {1400, 100}, TranslatePhrase("GotItemNow"),
            64, palette::kGold);
  auto* events = ui.transitionObj->GetComponent<BtnDoneEvents>();
  revealButton->onClick.Subscribe([events] { events->StartConversation(); }, events);
  const Vec2 sparkles[] = {{-260, 120}, {260, 120}, {0, -300}};
  for (int i = 0; i < 3; ++i)
    ui.par[size_t(i)] = Dot(w, panelObj, "Par" + std::to_string(i + 1), sparkles[i], 70, palette::kGold);
  panel.Par1 = ui.par[0];
  panel.Par2 = ui.par[1];
  panel.Par3 = ui.par[2];
  eng::Ref<GameObject>* itemRefs[] = {&panel.Diamond1Obj, &panel.Diamond2Obj, &panel.Diamond3Obj,
                                      &panel.DiscountObj, &panel.FreeSpinObj, &panel.UnlockMapObj};
  for (size_t i = 0; i < std::size(kItems); ++i) {
    const ItemLook& look = kItems[i];
    auto* item = MakeImage(w, panelObj, look.name, Anchor::At(0.5f, 0.5f), {0, 0}, {240, 240}, look.color);
    item->shape = look.shape;
    item->raycastTarget = false;  // a tap goes to the reveal behind
    MakeLabel(w, &item->gameObject(), std::string(look.name) + "Label", Anchor::At(0.5f, 0), {0, -60}, {600, 70},
              TranslatePhrase(look.phrase), 44);
    item->gameObject().SetActive(false);
    *itemRefs[i] = &item->gameObject();
  }
  panel.TransitionObj = ui.transitionObj;

  // The key offer's loading cover, shown before it loads a bonus map.
  auto* moreBlackFinish = Backdrop(w, panelObj, "MoreBlackFinish", eng::Color(0, 0, 0, 0.4f));
  auto* moreBlack = Backdrop(w, panelObj, "EndMoreBlack", eng::Color::Black());
  auto* loadingHome = MakeImage(w, panelObj, "LoadingHome", Anchor::At(0.5f, 0.5f), {0, 0}, {120, 120}, palette::kGold);
  loadingHome->shape = eng::ImageShape::Circle;
  for (eng::UIImage* img : {moreBlackFinish, moreBlack, loadingHome}) img->gameObject().SetActive(false);
  panel.MoreBlackFinish = &moreBlackFinish->gameObject();
  panel.MoreBlack = &moreBlack->gameObject();
  panel.LoadingHome = &loadingHome->gameObject();

  panel.anim = AddEndPanelAnimator(*panelObj, *box);

  return ui;
}

}  // namespace content
