/*
 * Builds the achievements panel in code: the wallet, the scrolling list, the pool for its rows and
 * the badge on the button that opens it. BuildAchievementsList creates the objects and stores them
 * in the Achievements and AchievemenManager components, with the labels that show values left
 * empty. Rows are not laid out there; the pool gets only the name of a template, and BuildRow is
 * what that name builds. The list's height and the pool's size both come from the length of the
 * achievement table.
 */
#include "game/content/achievements/achievements_list.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/content/achievements/achievement_table.h"
#include "game/content/animator_helpers.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/ui_kit.h"
#include "game/play/effects/create_object_pooling.h"
#include "game/progression/achiement_item.h"
#include "game/progression/achievemen_manager.h"
#include "game/progression/achievements.h"

namespace content {

namespace {

// Both the template registration and the pool's pref use this name, so the two cannot drift apart.
constexpr const char* kRowTemplate = "AchievementItem";
constexpr eng::Vec2 kViewSize{1400, 600};
constexpr eng::Vec2 kRowSize{1380, 132};
constexpr float kRowGap = 12;
constexpr float kRowClip = 0.35f;  // the claimed row folds away, then ADoneNow
// Light rows, so the progress in black reads.
constexpr eng::Color kRowFill{0.93f, 0.94f, 0.97f, 1};
constexpr eng::Color kTitleInk{0.12f, 0.20f, 0.45f, 1};
constexpr eng::Color kTextInk{0.30f, 0.32f, 0.38f, 1};

// The row's own clip: "On" folds it flat and ends in ADoneNow.
eng::Animator* AddRowAnimator(eng::GameObject& row) {
  // The poses hold a Ref and test it at each call, so a row destroyed before its animator's last
  // pose is simply passed over.
  eng::Ref<eng::GameObject> target = row.ref();
  eng::AnimatorController c;
  // Idle writes full scale itself, so a row in this state does not keep the flattened height Done
  // left behind.
  c.AddState("Idle", 0).SetPose([target](float, float) {
    if (auto* o = target.Get()) o->localScale = {1, 1};
  });
  c.AddState("Done", kRowClip)
      .SetPose([target](float n, float) {
        // Only the height shrinks: n = 0.5 gives 0.55 and n = 1 gives 0.1, a thin strip and not
        // zero.
        if (auto* o = target.Get()) o->localScale = {1, 1 - 0.9f * n};
      })
      .AddEvent(kRowClip, "ADoneNow");
  c.AddAnyStateTransition("Done").OnTrigger("On");
  return AttachUnscaledAnimator(row, std::move(c));
}

// Each part made here that has to change later is stored in a field of AchiementItem, so the item
// need not search for its children by name.
void BuildRow(eng::GameObject& row) {
  eng::World& w = row.world();
  row.layer = 5;
  auto* rect = row.AddComponent<eng::UIRect>();
  rect->sizeDelta = kRowSize;
  auto* fill = row.AddComponent<eng::UIImage>();
  fill->color = kRowFill;
  fill->shape = eng::ImageShape::RoundedRectangle;
  fill->cornerRadius = 24;
  // The background, icon, coin and tick all give up raycasts, so they do not take taps meant for
  // the claim button.
  fill->raycastTarget = false;
  auto* item = row.AddComponent<AchiementItem>();

  auto* icon = MakeImage(w, &row, "Icon", Anchor::At(0, 0.5f), {74, 0}, {88, 88}, palette::kGold);
  icon->shape = eng::ImageShape::Circle;
  icon->outlineWidth = 4;
  icon->outlineColor = eng::Color(0.75f, 0.55f, 0.1f, 1);
  icon->raycastTarget = false;
  item->Icon = icon;
  auto* name = MakeLabel(w, &row, "text_Name", Anchor::At(0, 1), {500, -38}, {720, 56}, "", 42, kTitleInk);
  name->alignment = eng::TextAlign::Left;
  item->text_Name = name;
  auto* info = MakeLabel(w, &row, "text_infor", Anchor::At(0, 0), {500, 38}, {720, 48}, "", 32, kTextInk);
  info->alignment = eng::TextAlign::Left;
  item->text_infor = info;

  auto* coin = MakeImage(w, &row, "MoneyIcon", Anchor::At(1, 0.5f), {-470, 0}, {44, 44}, palette::kGold);
  coin->shape = eng::ImageShape::Circle;
  coin->raycastTarget = false;
  auto* money = MakeLabel(w, &row, "text_Money", Anchor::At(1, 0.5f), {-360, 0}, {160, 56}, "", 40, kTitleInk);
  money->alignment = eng::TextAlign::Left;
  item->text_Money = money;
  item->btn_Money = MakeLocalizedButton(w, &row, "btn_Money", Anchor::At(1, 0.5f), {-140, 0}, {230, 96},
                                        "achievements_claim", palette::kGreen, 36);
  // Shares the claim button's anchor and offset, so the tick appears in the button's place; it
  // starts inactive.
  auto* done = MakeImage(w, &row, "DoneAchi", Anchor::At(1, 0.5f), {-140, 0}, {84, 84}, palette::kGreen);
  done->shape = eng::ImageShape::Circle;
  done->raycastTarget = false;
  MakeLabel(w, &done->gameObject(), "DoneAchiMark", Anchor::Stretch(), {0, 0}, {0, 0}, "\u2713", 56);
  done->gameObject().SetActive(false);
  item->DoneAchi = &done->gameObject();
  item->anim = AddRowAnimator(row);
}

}  // namespace

PanelClips AchievementsPanelClips() {
  PanelClips clips;
  clips.onTrigger = "achiementon";
  clips.offTrigger = "achiementoff";
  clips.showEvents = {{0, "AUpdateTextCoinNow", {}}};
  // ASetActiveFalse sits at the very end of the hide clip, so the panel stays active while it
  // animates out.
  clips.hideEvents = {{clips.hideLength, "ASetActiveFalse", {}}};
  return clips;
}

void BuildAchievementsList(eng::World& w, eng::GameObject& holder, eng::GameObject& box, AchievemenManager& manager,
                           eng::UIButton& open) {
  // The check lets the panel be built again in a world that already has the template.
  if (!w.HasTemplate(kRowTemplate)) w.RegisterTemplate(kRowTemplate, BuildRow);
  auto* list = holder.AddComponent<Achievements>();
  // Filled first because the content height and the pool size below are read from its length.
  list->achi = AchievementTable();

  // The wallet at the panel's top left.
  auto* coinBox = MakeImage(w, &box, "AchiCoinBox", Anchor::At(0, 1), {230, -70}, {340, 84}, palette::kPanel);
  coinBox->shape = eng::ImageShape::RoundedRectangle;
  auto* coinIcon = MakeImage(w, &coinBox->gameObject(), "AchiCoinIcon", Anchor::At(0, 0.5f), {46, 0}, {54, 54},
                             palette::kGold);
  coinIcon->shape = eng::ImageShape::Circle;
  list->TextCoin = MakeLabel(w, &coinBox->gameObject(), "txtAchiCoin", Anchor::Stretch(), {30, 0}, {-80, 0}, "", 44);

  // The scrolling list: rows stack from the top in the order they are taken.
  auto* view = MakeRect(w, &box, "AchiScrollView", Anchor::At(0.5f, 0.5f), {0, -10}, kViewSize);
  auto* scroll = view->AddComponent<eng::UIScrollView>();
  scroll->horizontal = false;
  // Twelve rows of 132 + 12 make 1728. This counts a gap after the last row too, which leaves 12
  // units free at the bottom.
  const float height = float(list->achi.size()) * (kRowSize.y + kRowGap);
  // Moved down by half its height, 864 for twelve rows, so that its top edge meets the top of the
  // view.
  auto* content = MakeRect(w, view, "panel_AchiScroll", Anchor::At(0.5f, 1), {0, -height / 2}, {kRowSize.x, height});
  auto* grid = content->AddComponent<eng::UIGridLayout>();
  grid->cellSize = kRowSize;
  grid->spacing = {0, kRowGap};
  grid->columnCount = 1;
  scroll->SetContent(content->GetComponent<eng::UIRect>());
  list->panel_AchiScroll = content;

  auto* poolObj = w.CreateObject("AchievementItemPool", &holder);
  // Kept inactive until pref and maxnumOb are set, so whatever the pool does on becoming active
  // finds both filled in.
  poolObj->SetActive(false);
  auto* pool = poolObj->AddComponent<CreateObjectPooling>();
  pool->pref = kRowTemplate;
  pool->maxnumOb = int(list->achi.size());
  poolObj->SetActive(true);
  list->AchievementItem = pool;
  // The close button is looked up, not made, so the caller must have added it to the box before
  // this call.
  if (auto* back = box.FindChild("btnCloseAchievements")) list->btn_Back = back->GetComponent<eng::UIButton>();

  // The badge on the home button, counted by the manager.
  auto* badge = MakeImage(w, &open.gameObject(), "AchiRedCircle", Anchor::At(1, 1), {-8, -8}, {58, 58}, palette::kRed);
  badge->shape = eng::ImageShape::Circle;
  badge->raycastTarget = false;
  manager.Text_Achi = MakeLabel(w, &badge->gameObject(), "txtAchiCount", Anchor::Stretch(), {0, 0}, {0, 0}, "", 36);
  badge->gameObject().SetActive(false);
  manager.RedCircle = &badge->gameObject();
  manager.panel_Achi = &holder;
  manager.gameObject().tag = "Achiementobj";
}

}  // namespace content
