// The editor scene end to end in a test world: a drag makes a block, the
// block plays as a platform, transforms survive a save and a reopen, handle
// drags keep the opposite side, overlaps tint and remove items, and the
// delete icon leaves no tool bound to a deleted block.
#include <cmath>

#include "engine/physics/box_collider2d.h"
#include "engine/platform/png_bytes.h"
#include "engine/ui/ui_rect.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/shape_renderer.h"
#include "game/content/editor/editor_tuning.h"
#include "game/editor/delete_block.h"
#include "game/editor/detect_collision.h"
#include "game/editor/example_control_gui.h"
#include "game/play/decor/decorative_effects.h"
#include "game/state/stored_keys.h"
#include "tests/game/editor_fixture.h"

using eng::Vec2;

// Compares each axis on its own, so tol is an allowance per axis and not a distance. EXPECT rather
// than ASSERT lets both axes report and the test run on.
inline void ExpectNear(Vec2 a, Vec2 b, float tol, const char* what = "") {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
}

namespace {

// Follows one block from the drag through the save to the test play. The fixture's DrawBlock takes
// two opposite corners in world units.
TEST_F(EditorFixture, ADragMakesOneSelectedBlockThatPlaysAsAPlatform) {
  // Clear of the ragdoll at the start, which a block must not overlap.
  DrawRectangle* block = DrawBlock({4, -3}, {9, 0});
  ASSERT_NE(block, nullptr);
  eng::GameObject& o = block->gameObject();
  EXPECT_EQ(Items().size(), 1u);
  // The object sits at the middle of its corners: (4 + 9) / 2 = 6.5 and (-3 + 0) / 2 = -1.5. Its
  // size is 9 - 4 = 5 by 0 - (-3) = 3.
  ExpectNear(o.position(), {6.5f, -1.5f}, 1e-3f, "position");
  ExpectNear(block->colliderSize, {5, 3}, 1e-3f, "size");
  auto* box = o.GetComponent<eng::BoxCollider2D>();
  EXPECT_TRUE(box->enabled());
  auto* mesh = o.GetComponent<eng::MeshFilter>()->mesh.get();
  // Four corners shared by two triangles, hence six indices.
  EXPECT_EQ(mesh->vertices.size(), 4u);
  EXPECT_EQ(mesh->triangles.size(), 6u);
  // Compared without a tolerance: the outline must run through the very corners of the mesh, in
  // the same order.
  EXPECT_EQ(o.GetComponent<eng::LineRenderer>()->points, mesh->vertices);
  EXPECT_TRUE(o.GetComponent<RotateScaleControl>()->isSelected());
  // Vertex 0 must not lie right of or above vertex 1.
  EXPECT_TRUE(block->vertices()[0].x <= block->vertices()[1].x && block->vertices()[0].y <= block->vertices()[1].y);

  // Saved and test-played: the block shows its sprite and holds the ragdoll up.
  auto* manager = world.FindObjectOfType<CustomizeManager>();
  // The order matters: the name is set first, ConfigureNameLv saves under it, and only then does
  // the test play start.
  manager->sceneFileName = "Test";
  ASSERT_TRUE(manager->ConfigureNameLv(true));
  CustomizeGUI::Instance->StartCustomizeGame();
  Frames(30);
  ASSERT_TRUE(BadLogic::isPlayCustomize);
  // Starting the play reloads the level, so the items are looked up again instead of going through
  // the block and o pointers from the editor.
  auto items = Items();
  ASSERT_EQ(items.size(), 1u);
  eng::GameObject* played = items[0];
  EXPECT_EQ(played->layer, 0);
  EXPECT_FALSE(played->GetComponent<eng::MeshRenderer>()->enabled());
  // The sprite's scale is 100 for each world unit, so a block of 5 by 3 gives 500 by 300.
  ExpectNear(played->GetComponent<DrawRectangle>()->sprite->gameObject().localScale, {500, 300}, 1e-2f, "sprite");
  EXPECT_TRUE(played->GetComponent<eng::BoxCollider2D>()->enabled());
}

TEST_F(EditorFixture, TheBackgroundShowsOnlyOnceTheLevelPlays) {
  auto* chooser = Backgroundrand::Instance.Get();
  ASSERT_NE(chooser, nullptr);
  // Counts the active backgrounds: each true adds 1, and an empty reference adds 0 because Get()
  // is tested before activeSelf().
  auto shown = [&] {
    int n = 0;
    for (auto& bg : chooser->listBG) n += bg.Get() && bg->activeSelf();
    return n;
  };
  EXPECT_EQ(shown(), 0) << "editing";
  DrawBlock({-2, -1}, {3, 2});
  auto* manager = world.FindObjectOfType<CustomizeManager>();
  manager->sceneFileName = "Sky";
  ASSERT_TRUE(manager->ConfigureNameLv(true));
  CustomizeGUI::Instance->StartCustomizeGame();
  Frames(30);
  ASSERT_TRUE(BadLogic::isPlayCustomize);
  EXPECT_EQ(shown(), 1) << "test play";
  // A count of one would also pass with the wrong background on, so the one that isBG picks is
  // checked too. Despite its name, isBG is an index into listBG.
  EXPECT_TRUE(chooser->listBG[size_t(chooser->isBG)]->activeSelf());
}

TEST_F(EditorFixture, TheDeveloperPanelsNameFieldTakesTypingAndSavesUnderIt) {
  auto* panel = world.Find("Editor")->AddComponent<ExampleControlGUI>();
  Frames(1);
  DrawBlock({-2, -1}, {3, 2});
  // Gives every event a frame of its own, so a press has been handled before its release or the
  // next key arrives.
  auto push = [&](eng::InputEvent e) {
    world.input.Push(e);
    Frames(1);
  };
  auto at = [](eng::InputEvent::Kind kind, Vec2 p) {
    eng::InputEvent e;
    e.kind = kind;
    e.position = p;
    return e;
  };
  auto typed = [](std::string text) {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::Text;
    e.text = std::move(text);
    return e;
  };
  auto key = [](eng::Key k) {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::KeyDown;
    e.key = k;
    return e;
  };
  push(typed("Lost"));  // not focused yet
  EXPECT_EQ(panel->sceneFileName, "");
  // Pointer events here are in screen pixels. This tap lands on the name field and gives it the
  // focus that the text above lacked.
  push(at(eng::InputEvent::Kind::PointerDown, {200, 100}));
  push(at(eng::InputEvent::Kind::PointerUp, {200, 100}));
  ASSERT_TRUE(panel->editingName());
  // The hex escape ends before the s, which is no hex digit, so the text is Fort, the character 1,
  // then s. A letter from a to f in that place would be read as part of the escape.
  push(typed("Fort\x01s"));  // control characters are dropped
  EXPECT_EQ(CustomizeManager::SceneFile, "Forts");
  push(key(eng::Key::Back));
  EXPECT_EQ(panel->sceneFileName, "Fort");
  EXPECT_EQ(CustomizeManager::SceneFile, "Fort");
  // Four deletions take Fort through For, Fo and F to nothing. SceneFile follows as far as F and
  // does not take over the empty value.
  for (int i = 0; i < 4; ++i) push(key(eng::Key::Back));
  EXPECT_EQ(panel->sceneFileName, "");
  EXPECT_EQ(CustomizeManager::SceneFile, "F") << "an emptied field keeps the last name";
  // The field still has the focus after being emptied, so no new tap is needed. Enter then ends
  // the editing before the save button is pressed.
  push(typed("Keep"));
  push(key(eng::Key::Enter));
  EXPECT_FALSE(panel->editingName());
  push(at(eng::InputEvent::Kind::PointerDown, {60, 60}));  // Save Game
  push(at(eng::InputEvent::Kind::PointerUp, {60, 60}));
  Frames(2);
  ASSERT_TRUE(LevelFiles::Exists("Keep"));
  EXPECT_EQ(LevelFiles::Read("Keep")->objects.size(), 1u);
}

TEST_F(EditorFixture, AnEmptyNameSavesAsDemoNumberedLikeAnyOther) {
  DrawBlock({-2, -1}, {3, 2});
  auto* manager = world.FindObjectOfType<CustomizeManager>();
  for (const char* typed : {"", "   "}) {
    // A save makes its level the current one. Clearing that each time lets the second round start
    // as a new level too; it finds DEMO taken and becomes DEMO1.
    CustomizeManager::CurrentSceneFile.reset();
    manager->sceneFileName = typed;
    ASSERT_TRUE(manager->ConfigureNameLv(true)) << "'" << typed << "'";
  }
  EXPECT_TRUE(LevelFiles::Exists("DEMO"));
  EXPECT_TRUE(LevelFiles::Exists("DEMO1"));
  EXPECT_EQ(CustomizeManager::SceneFile, "DEMO1");
}

TEST_F(EditorFixture, TheLevelsPictureShowsTheLevelNotTheEditorsButtons) {
  DrawBlock({-2, -1}, {3, 2});
  auto* manager = world.FindObjectOfType<CustomizeManager>();
  manager->sceneFileName = "Shot";
  // The block is still selected when the save takes the picture, so its marks are on screen at
  // that moment and have to be kept out of it.
  ASSERT_TRUE(manager->ConfigureNameLv(true));
  auto level = LevelFiles::Read("Shot");
  ASSERT_TRUE(level);
  eng::Image shot;
  ASSERT_TRUE(eng::DecodePng(level->screenshotPng, 256, shot));
  // Scales a screen position to the picture by the ratio of their sizes, so the checks hold for
  // any picture size. With a picture half as wide as the screen, x = 600 reads column 300.
  auto at = [&](Vec2 screen) {
    return shot.At(int(screen.x * float(shot.width) / float(world.screenWidth())),
                   int(screen.y * float(shot.height) / float(world.screenHeight())));
  };
  // The DRAW button's place, top right: sky or cloud there (blue high), not the button's green.
  EXPECT_GT(at(world.Find("btnDraw")->GetComponent<eng::UIRect>()->screenRect().Center()).b, 200);
  // The block's dark grey is in it.
  EXPECT_LT(at(Screen({0.5f, 0.5f})).b, 120);
  // The selected block's red delete dot (its top-right corner) and green outline are not.
  for (Vec2 mark : {Vec2{3, 2}, Vec2{2.95f, 1.95f}, Vec2{3, 0.5f}, Vec2{0.5f, 2}}) {
    auto c = at(Screen(mark));
    // One strong channel is not enough: a white cloud is high in red as well, but its green is
    // high too, so it does not count as a mark.
    EXPECT_FALSE(c.r > 180 && c.g < 110) << "red at " << mark.x << ", " << mark.y;
    EXPECT_FALSE(c.g > 180 && c.r < 120 && c.b < 120) << "green at " << mark.x << ", " << mark.y;
  }
  // The marks are back in the editor after the picture.
  EXPECT_TRUE(world.Find("DeleteIcon")->GetComponent<eng::ShapeRenderer>()->enabled());
}

TEST_F(EditorFixture, SaveAsNewStartsItsOwnDatesAndPlayTimeAnOverwriteKeepsThem) {
  LevelData old;
  old.name = "Old";
  old.created = 1000;
  old.totalPlaySeconds = 5000;
  ASSERT_TRUE(LevelFiles::Write(old, true, nullptr));
  // Both the name and the record of the open level are set before the scene loads. The record
  // comes from ValidSaves, so the file written above must also pass as a valid save.
  auto open = [&] {
    CustomizeManager::SceneFile = "Old";
    for (const auto& r : LevelFiles::ValidSaves())
      if (r.name == "Old") CustomizeManager::CurrentSceneFile = r;
    ASSERT_TRUE(CustomizeManager::CurrentSceneFile);
    world.LoadSceneNow("MainCustom");
    Frames(5);
  };
  open();
  auto* manager = world.FindObjectOfType<CustomizeManager>();
  manager->sceneFileName = "Old";
  // With true the save never lands on a taken name: Old exists, so the level goes to Old1.
  ASSERT_TRUE(manager->ConfigureNameLv(true));
  auto copy = LevelFiles::Read("Old1");
  ASSERT_TRUE(copy);
  EXPECT_GT(copy->created, std::int64_t(1000000)) << "today, not the open level's date";
  EXPECT_LT(copy->totalPlaySeconds, 5000);
  // The level it came from is untouched.
  EXPECT_EQ(LevelFiles::Read("Old")->created, 1000);
  open();
  // The scene was loaded anew by open(), so the manager is looked up again rather than kept from
  // before.
  manager = world.FindObjectOfType<CustomizeManager>();
  manager->sceneFileName = "Old";
  // With false the save writes over the level of that name, and its date and play time carry on.
  ASSERT_TRUE(manager->ConfigureNameLv(false));
  auto same = LevelFiles::Read("Old");
  ASSERT_TRUE(same);
  EXPECT_EQ(same->created, 1000);
  // At least, not exactly, 5000: the time spent since opening may be added on top.
  EXPECT_GE(same->totalPlaySeconds, 5000);
}

TEST_F(EditorFixture, AfterAStrokeTapsPinchAndMovesWorkAgainAndAUiDragDrawsNothing) {
  DrawRectangle* block = DrawBlock({-2, -1}, {1, 1});
  ASSERT_NE(block, nullptr);
  // A drag that starts on a button is no stroke.
  SetDrawing(true);
  // Drawing is on, so only the place of the press can keep this drag from making a block. The one
  // event is reused, and the release keeps the position of the last move.
  eng::InputEvent e;
  e.kind = eng::InputEvent::Kind::PointerDown;
  e.position = {1200, 50};  // the draw button
  world.input.Push(e);
  Frames(1);
  e.kind = eng::InputEvent::Kind::PointerMove;
  e.position = {900, 300};
  world.input.Push(e);
  Frames(1);
  e.kind = eng::InputEvent::Kind::PointerUp;
  world.input.Push(e);
  Frames(1);
  SetDrawing(false);
  Frames(2);
  EXPECT_EQ(Items().size(), 1u);
  // The selected block moves with a drag and keeps its grab offset.
  Vec2 before = block->gameObject().position();
  // Pointer takes world positions, unlike the raw events above. The press is 0.3 right of the
  // middle and the release is (2, 1) further on; a block that jumped its middle to the pointer
  // would end 0.3 off, well past the tolerance of 0.05.
  Pointer(eng::InputEvent::Kind::PointerDown, before + Vec2{0.3f, 0});
  Pointer(eng::InputEvent::Kind::PointerMove, before + Vec2{0.3f, 0} + Vec2{1, 0.5f});
  Pointer(eng::InputEvent::Kind::PointerMove, before + Vec2{0.3f, 0} + Vec2{2, 1});
  Pointer(eng::InputEvent::Kind::PointerUp, before + Vec2{0.3f, 0} + Vec2{2, 1});
  ExpectNear(block->gameObject().position(), before + Vec2{2, 1}, 0.05f, "moved");
}

TEST_F(EditorFixture, AVerticalDragAndAnUnknownColourNumberDoNotBreakTheBlock) {
  // The number lies outside the colour list and is stored before any block is drawn. The fill must
  // then fall back to the first colour, as checked below.
  world.store().SetInt(stored_keys::GetPlatformColor, 99);
  EXPECT_EQ(DrawBlock({0, -1}, {0, 2}), nullptr) << "a block of no width is never placed";
  DrawRectangle* block = DrawBlock({0, -1}, {1, 2});
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->gameObject().GetComponent<eng::MeshFilter>()->mesh->triangles.size(), 6u);
  EXPECT_EQ(block->FillColor(), block->CorlorShape[0]);
  Frames(5);
}

TEST_F(EditorFixture, RotatedFlippedResizedBlockRoundTripsThroughItsFile) {
  DrawRectangle* block = DrawBlock({-2, -1}, {1, 1});
  ASSERT_NE(block, nullptr);
  eng::GameObject& o = block->gameObject();
  auto* control = o.GetComponent<RotateScaleControl>();
  o.localRotation = 30;
  ToolControl::FlipHFigure();
  Frames(30);
  control->ApplyHandleDrag(6, 40, 0);  // the right edge
  // Copied by value now, because the reload below replaces the block they are read from.
  Vec2 pos = o.position(), scale = o.localScale, size = block->colliderSize;
  auto* manager = world.FindObjectOfType<CustomizeManager>();
  manager->sceneFileName = "Trip";
  ASSERT_TRUE(manager->ConfigureNameLv(true));
  EXPECT_EQ(CustomizeManager::CurrentSceneFile->name, "Trip");
  // Reopened to edit.
  BadLogic::isEditCustom = true;
  world.LoadSceneNow("MainCustom");
  Frames(5);
  auto items = Items();
  ASSERT_EQ(items.size(), 1u);
  auto* back = items[0]->GetComponent<DrawRectangle>();
  ExpectNear(items[0]->position(), pos, 1e-4f, "position");
  EXPECT_NEAR(items[0]->localRotation, 30, 1e-4);
  ExpectNear(items[0]->localScale, scale, 1e-4f, "scale");
  ExpectNear(back->colliderSize, size, 1e-4f, "size");
  // The scale after reopening was matched to this one, so a negative x shows that the flip itself
  // went through the file.
  EXPECT_LT(scale.x, 0);
  // The mesh is measured in local units, so its extent equals the collider size, whatever the flip
  // and rotation.
  const auto& v = items[0]->GetComponent<eng::MeshFilter>()->mesh->bounds;
  ExpectNear(v.max - v.min, size, 1e-4f, "mesh");
}

TEST_F(EditorFixture, HandleDragsOfARotatedFlippedBlockKeepTheOppositeSide) {
  DrawRectangle* block = DrawBlock({-2, -1}, {1, 1});
  ASSERT_NE(block, nullptr);
  eng::GameObject& o = block->gameObject();
  auto* control = o.GetComponent<RotateScaleControl>();
  // Each handle, with the point that must stay: the opposite corner or edge middle (local).
  struct Case {
    int handle;
    // In half sizes from the middle: {1, -1} is the lower right corner, which stays while handle 0
    // drags the upper left one. Numbers 0 to 3 are corners, 4 to 7 edge middles.
    Vec2 keep;
  } cases[] = {{0, {1, -1}}, {1, {-1, -1}}, {2, {-1, 1}}, {3, {1, 1}},
               {4, {1, 0}},  {5, {0, -1}},  {6, {-1, 0}}, {7, {0, 1}}};
  for (const Case& c : cases) {
    // Only rotation and scale are reset; size and position carry over from the case before, so the
    // kept point and the old size are read afresh each time.
    o.localRotation = 30;
    o.localScale = {-1, 1};
    // Reads the size at the time of the call, so the same fraction can be compared before and
    // after a drag. At 3 by 2, {1, -1} is the local point (1.5, -1).
    auto worldOf = [&](Vec2 local) {
      Vec2 h = block->colliderSize * 0.5f;
      return o.TransformPoint({local.x * h.x, local.y * h.y});
    };
    Vec2 kept = worldOf(c.keep);
    Vec2 sizeBefore = block->colliderSize;
    control->ApplyHandleDrag(c.handle, 40, 25);
    ExpectNear(worldOf(c.keep), kept, 1e-4f, ("handle " + std::to_string(c.handle)).c_str());
    // A corner adds the same length to both sides and does not keep their ratio: 3 by 2 grown by
    // 0.5 becomes 3.5 by 2.5.
    if (c.handle < 4) {
      Vec2 d = block->colliderSize - sizeBefore;
      EXPECT_NEAR(d.x, d.y, 1e-5);
    }
  }
}

TEST_F(EditorFixture, DeleteIconOfTheSelectedBlockLeavesNoToolBound) {
  DrawRectangle* block = DrawBlock({-2, -1}, {1, 1});
  ASSERT_NE(block, nullptr);
  ASSERT_TRUE(ToolControl::CopyFigure);
  auto* icon = block->gameObject().GetComponentInChildren<DeleteBlock>();
  eng::TapGestureRecognizer& tap = *icon->tap;
  (void)tap;
  // Press and release at one spot make a tap. It deletes the block, so neither block nor icon may
  // be used after it.
  Pointer(eng::InputEvent::Kind::PointerDown, icon->gameObject().position());
  Pointer(eng::InputEvent::Kind::PointerUp, icon->gameObject().position());
  EXPECT_TRUE(Items().empty());
  EXPECT_FALSE(RotateScaleControl::IsSelectedBlock);
  EXPECT_FALSE(ToolControl::CopyFigure);
  EXPECT_FALSE(ToolControl::DestroyFigure);
  ToolControl* bar = world.FindObjectOfType<ToolControl>(true);
  // With no tool bound, the bar's buttons must do nothing, and no copy may appear.
  bar->Copy();
  bar->FlipH();
  bar->Back();
  Frames(2);
  EXPECT_TRUE(Items().empty());
}

TEST_F(EditorFixture, DeleteIconOfAnotherBlockKeepsTheSelectedOnesTools) {
  DrawRectangle* a = DrawBlock({-4, -3}, {-2, -1});
  DrawRectangle* b = DrawBlock({1, 1}, {3, 3});
  ASSERT_TRUE(a && b);
  auto* control = a->gameObject().GetComponent<RotateScaleControl>();
  // Drawing selects the new block, so b holds the selection until it is handed back to a here.
  control->SelectedObjectScript();
  auto* icon = b->gameObject().GetComponentInChildren<DeleteBlock>();
  Pointer(eng::InputEvent::Kind::PointerDown, icon->gameObject().position());
  Pointer(eng::InputEvent::Kind::PointerUp, icon->gameObject().position());
  EXPECT_EQ(Items().size(), 1u);
  EXPECT_TRUE(control->isSelected());
  EXPECT_TRUE(RotateScaleControl::IsSelectedBlock);
  ASSERT_TRUE(ToolControl::CopyFigure);
  // Calling the tool shows that it is still bound to a living block: one item is left after the
  // delete, and the copy makes two.
  ToolControl::CopyFigure();
  Frames(2);
  EXPECT_EQ(Items().size(), 2u);
}

TEST_F(EditorFixture, ConfirmedDeleteWithSkipStopsAsking) {
  DrawRectangle* block = DrawBlock({-2, -1}, {1, 1});
  ASSERT_NE(block, nullptr);
  ToolControl* bar = world.FindObjectOfType<ToolControl>(true);
  bar->Destroy();
  ASSERT_TRUE(bar->confirmationDelete->activeSelf());
  // Refusing closes the question and leaves the block, so the second Destroy below has to ask
  // again.
  bar->no->onClick.Invoke();
  EXPECT_FALSE(bar->confirmationDelete->activeSelf());
  EXPECT_EQ(Items().size(), 1u);
  bar->Destroy();
  bar->skip->SetIsOn(true);
  bar->ok->onClick.Invoke();
  Frames(1);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(world.store().GetInt(stored_keys::DeleteConfirmation, 0), 1);
  DrawRectangle* next = DrawBlock({-2, -1}, {1, 1});
  ASSERT_NE(next, nullptr);
  // With the choice stored, Destroy removes the block at once and the question stays closed.
  bar->Destroy();
  Frames(1);
  EXPECT_FALSE(bar->confirmationDelete->activeSelf());
  EXPECT_TRUE(Items().empty());
}

TEST_F(EditorFixture, ATntOverABlockShowsRejectUntilMovedOff) {
  auto* items = CustomItems::Instance.Get();
  int tnt = -1;
  // Searched by name, so the test does not depend on the order of the palette.
  for (size_t i = 0; i < items->_list.size(); ++i)
    if (items->_list[i] == "TNTItem") tnt = int(i);
  if (tnt < 0 || !world.HasTemplate("TNTItem")) GTEST_SKIP() << "no TNT item template";
  // Away from the ragdoll standing at the start, which blocks must keep off too.
  DrawRectangle* block = DrawBlock({4, -6}, {9, -2});
  ASSERT_NE(block, nullptr);
  eng::GameObject* item = items->CreateCustom(tnt);
  ASSERT_NE(item, nullptr);
  // The middle of the block, which spans 4 to 9 by -6 to -2. The frames after each move let the
  // overlap count catch up before it is read.
  item->SetPosition({6.5f, -4});
  Frames(3);
  auto* detect = item->GetComponent<DetectCollision>();
  EXPECT_GT(detect->collisionCount, 0);
  EXPECT_EQ(detect->lineRenderer->colorGradient.start, content::kRejectColor);
  item->SetPosition({20, 20});
  Frames(3);
  EXPECT_EQ(detect->collisionCount, 0);
  EXPECT_EQ(detect->lineRenderer->colorGradient.start, content::kAcceptColor);
  // An overlap counts on both sides, so the block must be free again as well.
  EXPECT_EQ(block->gameObject().GetComponent<DetectCollision>()->collisionCount, 0);
}

}  // namespace

namespace {

TEST_F(EditorFixture, APlacedTrapSelectsItselfAndMovesWithADrag) {
  auto* items = CustomItems::Instance.Get();
  eng::GameObject* knife = items->CreateCustom(1);
  if (!knife) GTEST_SKIP() << "no knife thrower template";
  Frames(2);
  ExpectNear(knife->position(), {0, 0}, 1e-3f, "placed at the screen centre");
  EXPECT_TRUE(knife->GetComponent<RotateScaleControl>()->isSelected());
  // Checks that the press point lies on the item, so that a failed drag below cannot be put down
  // to a miss.
  EXPECT_TRUE(eng::TouchQueries::HitsObject(*knife, {0.1f, 0.1f}));
  Pointer(eng::InputEvent::Kind::PointerDown, {0.1f, 0.1f});
  Pointer(eng::InputEvent::Kind::PointerMove, {0.6f, 0.6f});
  Pointer(eng::InputEvent::Kind::PointerMove, {1.1f, 1.1f});
  Pointer(eng::InputEvent::Kind::PointerUp, {1.1f, 1.1f});
  Frames(2);
  // The drag runs from 0.1 to 1.1 on both axes, so the item moves by 1 and keeps its grab offset
  // instead of centring on the pointer at 1.1.
  ExpectNear(knife->position(), {1, 1}, 0.05f, "moved");
}

}  // namespace
