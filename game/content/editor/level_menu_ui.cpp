/*
 * Builds the home screen's widgets for custom levels: the paged list of saved levels, the entry to
 * the editor and the panel that sells it. The builders store the widgets in CustomLevelMenu and
 * route button presses to its methods, so the decisions stay with the menu. Rows are not created
 * along with the panel; the menu receives anchors and a factory that builds a row under an anchor
 * on each call. The handlers and the factory keep raw pointers, so the menu, the rows and the
 * world must be alive whenever these run.
 */
#include "game/content/editor/level_menu_ui.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_picture.h"
#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "game/content/localized_ui_kit.h"
#include "game/content/panel_animations.h"
#include "game/content/ui_kit.h"
#include "game/editor/custom_level_menu.h"
#include "game/editor/load_part.h"

namespace content {

namespace {

constexpr int kRows = 4;

// At scale 0.49 the 3200 × 420 row measures 1568 × 205.8, which fits the 1600 × 210 anchor; a
// change to either size has to keep that fit. The index only makes the object names distinct.
LoadPart* BuildRow(eng::World& w, eng::GameObject& anchor, int index) {
  // Laid out at twice its size: the row shows at scale 0.49.
  auto* row = MakeImage(w, &anchor, "LevelRow" + std::to_string(index), Anchor::At(0.5f, 0.5f), {0, 0}, {3200, 420},
                        eng::Color(0.16f, 0.19f, 0.27f, 0.95f));
  eng::GameObject* r = &row->gameObject();
  auto* part = r->AddComponent<LoadPart>();
  auto* shot = MakeRect(w, r, "Screenshot", Anchor::At(0, 0.5f), {360, 0}, {640, 360});
  part->Screenshot = shot->AddComponent<eng::UIPicture>();
  part->Title = MakeLabel(w, r, "Title", Anchor::At(0, 1), {1300, -80}, {1000, 110}, "", 96, palette::kGold);
  // The six lines form two columns 460 apart and 420 wide, which leaves 40 between them. Their
  // texts start empty and are reached through the LoadPart fields.
  part->Line1 = MakeLabel(w, r, "Line1", Anchor::At(0, 1), {1000, -200}, {420, 80}, "", 60);
  part->Line1_1 = MakeLabel(w, r, "Line1_1", Anchor::At(0, 1), {1460, -200}, {420, 80}, "", 60);
  part->Line3 = MakeLabel(w, r, "Line3", Anchor::At(0, 1), {1000, -290}, {420, 80}, "", 60);
  part->Line3_1 = MakeLabel(w, r, "Line3_1", Anchor::At(0, 1), {1460, -290}, {420, 80}, "", 60);
  part->Line4 = MakeLabel(w, r, "Line4", Anchor::At(0, 1), {1000, -380}, {420, 80}, "", 60);
  part->Line4_1 = MakeLabel(w, r, "Line4_1", Anchor::At(0, 1), {1460, -380}, {420, 80}, "", 60);
  const std::string n = std::to_string(index);
  auto* play = MakeLocalizedButton(w, r, "btnPlayLevel" + n, Anchor::At(1, 0.5f), {-960, 0}, {360, 200}, "common_play", palette::kGreen, 72);
  auto* edit = MakeLocalizedButton(w, r, "btnEditLevel" + n, Anchor::At(1, 0.5f), {-580, 0}, {360, 200}, "common_edit", palette::kBlue, 72);
  auto* del = MakeLocalizedButton(w, r, "btnDeleteLevel" + n, Anchor::At(1, 0.5f), {-200, 0}, {340, 200}, "common_delete", palette::kRed, 64);
  // Each button calls the LoadPart of its own row, so the handlers need no index to know which
  // level is meant.
  play->onClick.Subscribe([part] { part->OnClick(); }, part);
  edit->onClick.Subscribe([part] { part->OnClickEdit(); }, part);
  del->onClick.Subscribe([part] { part->DeleteFileScene(); }, part);
  return part;
}

}  // namespace

// Everything is built under one panel that ends up inactive; the menu receives it as CustomPanel
// and can show or hide the whole list through that single object.
void BuildLevelMenu(eng::World& w, eng::GameObject& canvas, CustomLevelMenu& menu) {
  auto* panel = MakeImage(w, &canvas, "CustomPanel", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0.05f, 0.06f, 0.1f, 0.96f));
  eng::GameObject* p = &panel->gameObject();
  MakeLocalizedLabel(w, p, "CustomTitle", Anchor::At(0.5f, 1), {0, -70}, {1000, 100}, "editor_my_levels", 70, palette::kGold);
  // Anchors step down by 215 for a height of 210, leaving 5 units between rows: the offsets are
  // -250, -465, -680 and -895. They are pushed from top to bottom, so the vector's order is the
  // display order.
  for (int i = 0; i < kRows; ++i)
    menu.PointsToLoadPrefabs.push_back(MakeRect(w, p, "RowAnchor" + std::to_string(i), Anchor::At(0.5f, 1),
                                                {0, -250 - float(i) * 215}, {1600, 210}));
  eng::World* world = &w;
  // The count lives inside the lambda, hence mutable, and goes up with every row built without
  // ever restarting. It is a creation number, not a slot: after rows 0 to 3, the next one built is
  // LevelRow4 whichever anchor it gets. A copy of the lambda would carry its own count.
  menu.PrefabToLoad = [world, count = 0](eng::GameObject& anchor) mutable { return BuildRow(*world, anchor, count++); };
  menu.PagesInfoText = MakeLabel(w, p, "PagesInfo", Anchor::At(0.5f, 0), {0, 90}, {400, 80}, "", 50);
  auto* back = MakeButton(w, p, "btnPageBack", Anchor::At(0.5f, 0), {-330, 90}, {200, 100}, "<", palette::kBlue, 60);
  auto* next = MakeButton(w, p, "btnPageNext", Anchor::At(0.5f, 0), {330, 90}, {200, 100}, ">", palette::kBlue, 60);
  // Neither page button shows until it is activated through NextBack.
  back->gameObject().SetActive(false);
  next->gameObject().SetActive(false);
  // Despite the field's name, the back button comes first and the next button second; swapping
  // them would make the menu switch the wrong one.
  menu.NextBack = {&back->gameObject(), &next->gameObject()};
  auto* create = MakeLocalizedButton(w, p, "btnNewLevel", Anchor::At(1, 0), {-230, 90}, {380, 110}, "editor_new_level", palette::kGreen, 44);
  auto* close = MakeLocalizedButton(w, p, "btnCloseLevels", Anchor::At(1, 1), {-150, -70}, {220, 100}, "common_back", palette::kRed, 44);
  back->onClick.Subscribe([m = &menu] { m->Back(); }, &menu);
  next->onClick.Subscribe([m = &menu] { m->Next(); }, &menu);
  create->onClick.Subscribe([m = &menu] { m->CreateNew(); }, &menu);
  close->onClick.Subscribe([m = &menu] { m->CloseCustomPanel(); }, &menu);
  menu.CustomPanel = p;
  p->SetActive(false);
}

// Creation order fixes the child indices described below, so any further child belongs after the
// price. All three children are left active here; picking the open or the locked look is not done
// in this function.
void BuildEditorEntry(eng::World& w, eng::GameObject& mapBox, eng::GameObject& canvas, CustomLevelMenu& menu) {
  // Child 0 is the open look; children 1 and 2 the locked look and the price.
  auto* e = MakeRect(w, &mapBox, "EditorObj", Anchor::At(0.5f, 0), {0, 46}, {520, 64});
  auto* open = MakeLocalizedButton(w, e, "btnEditorOpen", Anchor::Stretch(), {0, 0}, {0, 0}, "home_editor",
                                   palette::kBlue, 36);
  auto* locked = MakeButton(w, e, "btnEditorLocked", Anchor::Stretch(), {0, 0}, {0, 0}, "", palette::kPanel);
  auto* lock = MakeImage(w, &locked->gameObject(), "EditorLock", Anchor::At(0, 0.5f), {50, 0}, {40, 40},
                         eng::Color(0.55f, 0.55f, 0.6f, 1));
  lock->shape = eng::ImageShape::Circle;
  // The icon lies over the locked button, so it must not take the press meant for it. The same
  // goes for the name and for the price, which is a sibling drawn across the buttons.
  lock->raycastTarget = false;
  MakeLocalizedLabel(w, &locked->gameObject(), "EditorLockedName", Anchor::At(0, 0.5f), {210, 0}, {260, 60},
                     "home_editor", 32)->raycastTarget = false;
  // Formatted once from kEditorPrice, so the price tag and the question in the buy panel cannot
  // show different amounts.
  const std::string price = eng::FormatN0(int64_t(CustomLevelMenu::kEditorPrice));
  MakeLabel(w, e, "EditorPrice", Anchor::At(1, 0.5f), {-90, 0}, {160, 60}, price, 36, palette::kGold)->raycastTarget = false;
  // Both looks make the same call, which leaves it to the menu to tell an owned editor from a
  // locked one.
  for (eng::UIButton* b : {open, locked}) {
    b->gameObject().GetComponent<eng::UIImage>()->cornerRadius = 20;  // stretched: the kit's radius from its size would be 0
    b->onClick.Subscribe([m = &menu] { m->CreateNewLevel(true); }, &menu);
  }
  menu.EditorObj = e;

  // The shade covers the whole canvas and is therefore a sibling of the 900 × 420 holder, not a
  // child; the animator gets it as a separate argument.
  auto* shade = MakeImage(w, &canvas, "PanelBuyEditorShade", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0.55f));
  auto* holder = MakeRect(w, &canvas, "PanelBuyEditor", Anchor::At(0.5f, 0.5f), {0, 0}, {900, 420});
  // Stretched with zero offsets, the box takes its size from the holder, so the panel is resized
  // there.
  auto* box = MakeImage(w, holder, "PanelBuyBox", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0.12f, 0.14f, 0.22f, 0.97f));
  box->shape = eng::ImageShape::RoundedRectangle;
  box->cornerRadius = 36;
  eng::GameObject* b = &box->gameObject();
  MakeLabel(w, b, "txtBuyEditor", Anchor::At(0.5f, 0.72f), {0, 0}, {820, 160},
            "Unlock the level editor for " + price + " coins?", 44, palette::kGold);
  // The anchors are fractions of the box: 0.25 of 420 puts both buttons 105 above the bottom edge.
  // Their offsets lie 400 apart at a width of 320, which leaves a gap of 80.
  auto* buy = MakeLocalizedButton(w, b, "btnBuyEditor", Anchor::At(0.5f, 0.25f), {-200, 0}, {320, 110}, "common_buy",
                                  palette::kGreen, 48);
  auto* close = MakeLocalizedButton(w, b, "btnCancelBuyEditor", Anchor::At(0.5f, 0.25f), {200, 0}, {320, 110},
                                    "common_close", palette::kRed, 48);
  buy->onClick.Subscribe([m = &menu] { m->BuyEditor(); }, &menu);
  close->onClick.Subscribe([m = &menu] { m->CancelBuyEditor(); }, &menu);
  // The animator sits on the holder while the box is the part it shows and hides; the menu drives
  // the panel through it.
  menu.PanelBuy = AddShowHideAnimator(*holder, *b, "On", "Off", false, shade);
}

}  // namespace content
