#include "game/content/editor/level_menu_ui.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_picture.h"
#include "game/content/ui_kit.h"
#include "game/editor/custom_level_menu.h"
#include "game/editor/load_part.h"

namespace content {

namespace {

constexpr int kRows = 4;

LoadPart* BuildRow(eng::World& w, eng::GameObject& anchor, int index) {
  // Laid out at twice its size: the row shows at scale 0.49.
  auto* row = MakeImage(w, &anchor, "LevelRow" + std::to_string(index), Anchor::At(0.5f, 0.5f), {0, 0}, {3200, 420},
                        eng::Color(0.16f, 0.19f, 0.27f, 0.95f));
  eng::GameObject* r = &row->gameObject();
  auto* part = r->AddComponent<LoadPart>();
  auto* shot = MakeRect(w, r, "Screenshot", Anchor::At(0, 0.5f), {360, 0}, {640, 360});
  part->Screenshot = shot->AddComponent<eng::UIPicture>();
  part->Title = MakeLabel(w, r, "Title", Anchor::At(0, 1), {1300, -80}, {1000, 110}, "", 96, palette::kGold);
  part->Line1 = MakeLabel(w, r, "Line1", Anchor::At(0, 1), {1000, -200}, {420, 80}, "", 60);
  part->Line1_1 = MakeLabel(w, r, "Line1_1", Anchor::At(0, 1), {1460, -200}, {420, 80}, "", 60);
  part->Line3 = MakeLabel(w, r, "Line3", Anchor::At(0, 1), {1000, -290}, {420, 80}, "", 60);
  part->Line3_1 = MakeLabel(w, r, "Line3_1", Anchor::At(0, 1), {1460, -290}, {420, 80}, "", 60);
  part->Line4 = MakeLabel(w, r, "Line4", Anchor::At(0, 1), {1000, -380}, {420, 80}, "", 60);
  part->Line4_1 = MakeLabel(w, r, "Line4_1", Anchor::At(0, 1), {1460, -380}, {420, 80}, "", 60);
  const std::string n = std::to_string(index);
  auto* play = MakeButton(w, r, "btnPlayLevel" + n, Anchor::At(1, 0.5f), {-960, 0}, {360, 200}, "PLAY", palette::kGreen, 72);
  auto* edit = MakeButton(w, r, "btnEditLevel" + n, Anchor::At(1, 0.5f), {-580, 0}, {360, 200}, "EDIT", palette::kBlue, 72);
  auto* del = MakeButton(w, r, "btnDeleteLevel" + n, Anchor::At(1, 0.5f), {-200, 0}, {340, 200}, "DELETE", palette::kRed, 64);
  play->onClick.Subscribe([part] { part->OnClick(); }, part);
  edit->onClick.Subscribe([part] { part->OnClickEdit(); }, part);
  del->onClick.Subscribe([part] { part->DeleteFileScene(); }, part);
  return part;
}

}  // namespace

void BuildLevelMenu(eng::World& w, eng::GameObject& canvas, CustomLevelMenu& menu) {
  auto* panel = MakeImage(w, &canvas, "CustomPanel", Anchor::Stretch(), {0, 0}, {0, 0}, eng::Color(0.05f, 0.06f, 0.1f, 0.96f));
  eng::GameObject* p = &panel->gameObject();
  MakeLabel(w, p, "CustomTitle", Anchor::At(0.5f, 1), {0, -70}, {1000, 100}, "MY LEVELS", 70, palette::kGold);
  for (int i = 0; i < kRows; ++i)
    menu.PointsToLoadPrefabs.push_back(MakeRect(w, p, "RowAnchor" + std::to_string(i), Anchor::At(0.5f, 1),
                                                {0, -250 - float(i) * 215}, {1600, 210}));
  eng::World* world = &w;
  menu.PrefabToLoad = [world, count = 0](eng::GameObject& anchor) mutable { return BuildRow(*world, anchor, count++); };
  menu.PagesInfoText = MakeLabel(w, p, "PagesInfo", Anchor::At(0.5f, 0), {0, 90}, {400, 80}, "", 50);
  auto* back = MakeButton(w, p, "btnPageBack", Anchor::At(0.5f, 0), {-330, 90}, {200, 100}, "<", palette::kBlue, 60);
  auto* next = MakeButton(w, p, "btnPageNext", Anchor::At(0.5f, 0), {330, 90}, {200, 100}, ">", palette::kBlue, 60);
  back->gameObject().SetActive(false);
  next->gameObject().SetActive(false);
  menu.NextBack = {&back->gameObject(), &next->gameObject()};
  auto* create = MakeButton(w, p, "btnNewLevel", Anchor::At(1, 0), {-230, 90}, {380, 110}, "NEW LEVEL", palette::kGreen, 44);
  auto* close = MakeButton(w, p, "btnCloseLevels", Anchor::At(1, 1), {-150, -70}, {220, 100}, "BACK", palette::kRed, 44);
  back->onClick.Subscribe([m = &menu] { m->Back(); }, &menu);
  next->onClick.Subscribe([m = &menu] { m->Next(); }, &menu);
  create->onClick.Subscribe([m = &menu] { m->CreateNew(); }, &menu);
  close->onClick.Subscribe([m = &menu] { m->CloseCustomPanel(); }, &menu);
  menu.CustomPanel = p;
  p->SetActive(false);
}

}  // namespace content
