// The editor's tools as a player meets them: the draw button shows while
// drawing is on, a tap goes to the item drawn on top, copies count in the
// overlap check like any item, a stroke ends where the finger lifts and one
// too small to see makes no block, and a handle drag counts from the press.
#include <cmath>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/content/editor/editor_tuning.h"
#include "game/editor/detect_collision.h"
#include "game/editor/item_picking.h"
#include "game/play/ragdoll/player_movement.h"
#include "tests/game/editor_fixture.h"

using eng::Vec2;
using K = eng::InputEvent::Kind;

namespace {

struct EditorTools : EditorFixture {
  void PointerAt(K kind, Vec2 screen) {
    eng::InputEvent e;
    e.kind = kind;
    e.position = screen;
    world.input.Push(e);
    Frames(1);
  }
  void Click(const char* name) {
    eng::GameObject* o = world.Find(name);
    ASSERT_NE(o, nullptr) << name;
    o->GetComponent<eng::UIButton>()->onClick.Invoke();
    Frames(1);
  }
  bool Shown(const char* name) {
    eng::GameObject* o = world.Find(name);
    return o && o->activeInHierarchy();
  }
  int PaletteIndex(const char* templateName) {
    auto& list = CustomItems::Instance->_list;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == templateName) return int(i);
    return -1;
  }
};

TEST_F(EditorTools, TheDrawButtonShowsDrawingUntilAnItemIsChosen) {
  Click("btnDraw");
  EXPECT_TRUE(draw().enabled());
  EXPECT_TRUE(Shown("btnDrawOn"));
  EXPECT_TRUE(Shown("ActiveBtn"));
  Pointer(K::PointerDown, {-3, -2});
  Pointer(K::PointerMove, {-1, -1});
  Pointer(K::PointerUp, {-1, -1});
  ASSERT_EQ(Items().size(), 1u);
  // The hint has gone; drawing is still on and the button says so.
  EXPECT_FALSE(Shown("ActiveBtn"));
  EXPECT_TRUE(draw().enabled());
  EXPECT_TRUE(Shown("btnDrawOn"));

  // Choosing an item from the palette ends drawing: a drag on it moves it.
  const int knife = PaletteIndex("KnifeThrower");
  if (knife < 0) GTEST_SKIP() << "no knife thrower";
  Click(("ItemBtn" + std::to_string(knife)).c_str());
  Frames(2);
  EXPECT_FALSE(draw().enabled());
  EXPECT_FALSE(Shown("btnDrawOn"));
  EXPECT_TRUE(ItemPicking::On(world));
  ASSERT_EQ(Items().size(), 2u);
  eng::GameObject* item = Items().back();
  Vec2 at = item->position();
  Pointer(K::PointerDown, at + Vec2{0.1f, 0.1f});
  Pointer(K::PointerMove, at + Vec2{1.1f, 0.6f});
  Pointer(K::PointerMove, at + Vec2{2.1f, 1.1f});
  Pointer(K::PointerUp, at + Vec2{2.1f, 1.1f});
  Frames(2);
  EXPECT_EQ(Items().size(), 2u) << "no block drawn from the item";
  EXPECT_NEAR(item->position().x, at.x + 2, 0.05f);

  // Drawing switched off by a save brings the look and the taps back too.
  Click("btnDraw");
  ASSERT_TRUE(Shown("btnDrawOn"));
  auto* manager = world.FindObjectOfType<CustomizeManager>();
  manager->sceneFileName = "Look";
  CustomizeGUI::Instance->SaveCustomizeMap();
  Frames(30);
  EXPECT_FALSE(draw().enabled());
  EXPECT_FALSE(Shown("btnDrawOn"));
  EXPECT_TRUE(ItemPicking::On(world));
}

TEST_F(EditorTools, ATapGoesToTheItemDrawnOnTop) {
  const int tnt = PaletteIndex("TNTItem");
  if (tnt < 0) GTEST_SKIP() << "no TNT item";
  // An item draws over a block, whichever was made first, and takes the tap.
  for (bool blockFirst : {true, false}) {
    SCOPED_TRACE(blockFirst ? "block made first" : "item made first");
    for (eng::GameObject* o : Items()) world.Destroy(o);
    Frames(2);
    DrawRectangle* block = nullptr;
    if (blockFirst) block = DrawBlock({-4, -2}, {4, 2});
    eng::GameObject* item = CustomItems::Instance->CreateCustom(tnt);
    ASSERT_NE(item, nullptr);
    item->SetPosition({1, 0});
    Frames(2);
    if (!blockFirst) block = DrawBlock({-4, -2}, {4, 2});
    ASSERT_NE(block, nullptr);
    auto* blockControl = block->gameObject().GetComponent<RotateScaleControl>();
    auto* itemControl = item->GetComponent<RotateScaleControl>();
    // Whichever is selected before, a tap on the item picks the item and a
    // tap on the block beside it picks the block.
    for (RotateScaleControl* before : {blockControl, itemControl}) {
      before->SelectedObjectScript();
      Frames(1);
      Pointer(K::PointerDown, {1.1f, 0.1f});
      Pointer(K::PointerUp, {1.1f, 0.1f});
      EXPECT_TRUE(itemControl->isSelected());
      EXPECT_FALSE(blockControl->isSelected());
      Pointer(K::PointerDown, {-3, 0});
      Pointer(K::PointerUp, {-3, 0});
      EXPECT_TRUE(blockControl->isSelected());
      EXPECT_FALSE(itemControl->isSelected());
    }
    // With the block selected, a drag that starts on the item moves neither.
    const Vec2 blockAt = block->gameObject().position(), itemAt = item->position();
    Pointer(K::PointerDown, {1.1f, 0.1f});
    Pointer(K::PointerMove, {2.1f, 0.6f});
    Pointer(K::PointerMove, {3.1f, 1.1f});
    Pointer(K::PointerUp, {3.1f, 1.1f});
    EXPECT_EQ(block->gameObject().position(), blockAt);
    EXPECT_EQ(item->position(), itemAt);
  }
}

TEST_F(EditorTools, EveryItemPlacedAloneIsFreeAndPlaysInATestPlay) {
  // Each apart from the others and from the ragdoll at the start.
  const auto& list = CustomItems::Instance->_list;
  for (size_t i = 0; i < list.size(); ++i) {
    eng::GameObject* item = CustomItems::Instance->CreateCustom(int(i));
    if (!item) continue;
    item->SetPosition({-12 + 4.5f * float(i), 6});
    Frames(3);
    EXPECT_EQ(item->GetComponent<DetectCollision>()->collisionCount, 0) << list[i] << " overlaps itself";
  }
  const size_t placed = Items().size();
  ASSERT_GT(placed, 0u);
  auto* manager = world.FindObjectOfType<CustomizeManager>();
  manager->sceneFileName = "All";
  ASSERT_TRUE(manager->ConfigureNameLv(true));
  CustomizeGUI::Instance->StartCustomizeGame();
  Frames(40);
  ASSERT_TRUE(BadLogic::isPlayCustomize);
  EXPECT_EQ(Items().size(), placed);
}

TEST_F(EditorTools, AnItemBesideTheRagdollCountsOnlyWhatTouches) {
  const int tnt = PaletteIndex("TNTItem");
  if (tnt < 0) GTEST_SKIP() << "no TNT item";
  PlayerMovement* ragdoll = PlayerMovement::Instance.Get();
  ASSERT_NE(ragdoll, nullptr);
  const Vec2 hips = ragdoll->gameObject().position();
  eng::GameObject* item = CustomItems::Instance->CreateCustom(tnt);
  ASSERT_NE(item, nullptr);
  auto* detect = item->GetComponent<DetectCollision>();
  // Within the ragdoll's wide sensor, clear of its body.
  item->SetPosition(hips + Vec2{1.3f, 0});
  Frames(3);
  EXPECT_EQ(detect->collisionCount, 0);
  // On its body.
  item->SetPosition(hips);
  Frames(3);
  EXPECT_GT(detect->collisionCount, 0);
  item->SetPosition(hips + Vec2{1.3f, 0});
  Frames(3);
  EXPECT_EQ(detect->collisionCount, 0);
}

TEST_F(EditorTools, AThinTrapIsPickedWhereItShows) {
  const int bear = PaletteIndex("BearTrap");
  if (bear < 0) GTEST_SKIP() << "no bear trap";
  eng::GameObject* trap = CustomItems::Instance->CreateCustom(bear);
  ASSERT_NE(trap, nullptr);
  trap->SetPosition({2, 2});
  Frames(2);
  auto* control = trap->GetComponent<RotateScaleControl>();
  EXPECT_EQ(trap->GetComponent<DetectCollision>()->collisionCount, 0) << "placed";
  world.FindObjectOfType<ToolControl>(true)->Back();
  Frames(1);
  ASSERT_FALSE(control->isSelected());
  // Its open jaws and teeth, above the thin plate.
  Pointer(K::PointerDown, {2.3f, 2.3f});
  Pointer(K::PointerUp, {2.3f, 2.3f});
  EXPECT_TRUE(control->isSelected());
  // Selected, it moves by a drag that starts there too.
  Pointer(K::PointerDown, {2.3f, 2.3f});
  Pointer(K::PointerMove, {3.3f, 2.3f});
  Pointer(K::PointerMove, {4.3f, 2.3f});
  Pointer(K::PointerUp, {4.3f, 2.3f});
  EXPECT_NEAR(trap->position().x, 4, 0.05f);
  // The pick area takes no part in the overlap check.
  EXPECT_EQ(trap->GetComponent<DetectCollision>()->collisionCount, 0);
}

TEST_F(EditorTools, ACopyOverItsOriginalOverlapsLikeAnyItemAndGoesBeforePlay) {
  struct Case {
    const char* what;
    bool block;
  } cases[] = {{"block", true}, {"item", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::GameObject* original = nullptr;
    if (c.block) {
      DrawRectangle* b = DrawBlock({4, -6}, {8, -4});
      ASSERT_NE(b, nullptr);
      original = &b->gameObject();
    } else {
      const int tnt = PaletteIndex("TNTItem");
      if (tnt < 0) continue;
      original = CustomItems::Instance->CreateCustom(tnt);
      ASSERT_NE(original, nullptr);
      original->SetPosition({6, 4});
      Frames(2);
    }
    original->GetComponent<RotateScaleControl>()->SelectedObjectScript();
    ASSERT_TRUE(ToolControl::CopyFigure);
    ToolControl::CopyFigure();
    Frames(2);
    eng::GameObject* copy = Items().back();
    ASSERT_NE(copy, original);
    Frames(3);
    EXPECT_EQ(copy->GetComponent<DetectCollision>()->collisionCount, 0) << "a copy is born clear of its original";
    // Dragged almost fully back onto its original.
    copy->SetPosition(original->position() + Vec2{0.2f, 0});
    Frames(3);
    auto* detect = copy->GetComponent<DetectCollision>();
    EXPECT_GT(detect->collisionCount, 0);
    EXPECT_EQ(detect->lineRenderer->colorGradient.start, content::kRejectColor);
    EXPECT_GT(original->GetComponent<DetectCollision>()->collisionCount, 0);
    // Moved clear again, both are free.
    copy->SetPosition(original->position() + Vec2{30, 0});
    Frames(3);
    EXPECT_EQ(detect->collisionCount, 0);
    EXPECT_EQ(original->GetComponent<DetectCollision>()->collisionCount, 0);
    copy->SetPosition(original->position() + Vec2{0.2f, 0});
    Frames(3);
  }
  // Saved with both pairs and a free block, then test-played: the pairs are
  // taken out and stay out once the level is reloaded for play, try after try.
  DrawRectangle* free = DrawBlock({-8, 4}, {-6, 5});
  ASSERT_NE(free, nullptr);
  const size_t before = Items().size();
  ASSERT_GE(before, 3u);
  auto* manager = world.FindObjectOfType<CustomizeManager>();
  manager->sceneFileName = "Pairs";
  ASSERT_TRUE(manager->ConfigureNameLv(true));
  CustomizeGUI::Instance->StartCustomizeGame();
  for (int attempt = 0; attempt < 2; ++attempt) {
    Frames(40);
    ASSERT_TRUE(BadLogic::isPlayCustomize);
    auto items = Items();
    ASSERT_EQ(items.size(), 1u) << items.size() << " of " << before << " left";
    EXPECT_EQ(LevelFiles::TemplateOf(*items[0]), "Block");
    EXPECT_NEAR(items[0]->position().x, -7, 1e-3f);
    PlayerControlManager::Instance->click_Reset();
  }
  // The file keeps what the player made.
  EXPECT_EQ(LevelFiles::Read("Pairs")->objects.size(), before);
}

TEST_F(EditorTools, AStrokeTooSmallToSeeMakesNoBlock) {
  DrawRectangle* kept = DrawBlock({4, -6}, {6, -4});
  ASSERT_NE(kept, nullptr);
  const Vec2 start = Screen({2, 2});
  struct Case {
    const char* what;
    Vec2 end;  // screen pixels from the start
  } cases[] = {{"4 x 3 pixels", {4, 3}}, {"a tap", {0, 0}}, {"straight down", {0, 120}},
               {"straight across", {150, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetDrawing(true);
    Frames(1);
    PointerAt(K::PointerDown, start);
    PointerAt(K::PointerMove, start + c.end * 0.5f);
    PointerAt(K::PointerMove, start + c.end);
    PointerAt(K::PointerUp, start + c.end);
    EXPECT_EQ(draw().CurrentShapeToDraw(), nullptr);
    SetDrawing(false);
    Frames(2);
    EXPECT_EQ(Items().size(), 1u);
    EXPECT_FALSE(RotateScaleControl::IsSelectedBlock);
  }
  // The smallest block that is drawn stands as drawn.
  DrawRectangle* least = DrawBlock({2, 2}, {2 + DrawController::kMinBlockSide, 2 + DrawController::kMinBlockSide});
  ASSERT_NE(least, nullptr);
  EXPECT_NEAR(least->colliderSize.x, DrawController::kMinBlockSide, 1e-4f);
  EXPECT_EQ(Items().size(), 2u);
  // The level saves no block without width or height.
  auto* manager = world.FindObjectOfType<CustomizeManager>();
  manager->sceneFileName = "Thin";
  ASSERT_TRUE(manager->ConfigureNameLv(true));
  // Kept in a variable: a loop over a member of the returned optional would outlive it.
  const auto saved = LevelFiles::Read("Thin");
  ASSERT_TRUE(saved.has_value());
  for (const SavedObject& o : saved->objects)
    EXPECT_TRUE(o.colliderSize.x > 0 && o.colliderSize.y > 0) << o.colliderSize.x << " x " << o.colliderSize.y;
}

TEST_F(EditorTools, TheStrokeEndsWhereTheFingerLifts) {
  SetDrawing(true);
  Frames(1);
  // The last move runs level with the start; the finger lifts lower down.
  Pointer(K::PointerDown, {-2, 2});
  Pointer(K::PointerMove, {0, 2});
  Pointer(K::PointerMove, {3, 2});
  Pointer(K::PointerUp, {4, 0});
  auto* block = dynamic_cast<DrawRectangle*>(draw().CurrentShapeToDraw());
  SetDrawing(false);
  Frames(2);
  ASSERT_NE(block, nullptr);
  EXPECT_NEAR(block->colliderSize.x, 6, 1e-3f);
  EXPECT_NEAR(block->colliderSize.y, 2, 1e-3f);
  EXPECT_NEAR(block->gameObject().position().x, 1, 1e-3f);
  EXPECT_NEAR(block->gameObject().position().y, 1, 1e-3f);
}

TEST_F(EditorTools, AHandleDragCountsFromThePress) {
  // d / 100 per pixel: 100 pixels add 1 to the width, in any number of moves.
  for (int moves : {1, 2, 10}) {
    SCOPED_TRACE(std::to_string(moves) + " moves");
    DrawRectangle* block = DrawBlock({-2, -1}, {1, 1});
    ASSERT_NE(block, nullptr);
    ToolControl::ResizeFigure();
    Frames(1);
    auto* control = block->gameObject().GetComponent<RotateScaleControl>();
    eng::GameObject* handle = control->resizeIcon[2].Get();  // the right edge
    ASSERT_TRUE(handle && handle->activeInHierarchy());
    const float width = block->colliderSize.x;
    const Vec2 left = block->gameObject().TransformPoint({-width / 2, 0});
    Vec2 p = Screen(handle->position());
    PointerAt(K::PointerDown, p);
    for (int i = 0; i < moves; ++i) {
      p.x += 100.0f / float(moves);
      PointerAt(K::PointerMove, p);
    }
    PointerAt(K::PointerUp, p);
    EXPECT_NEAR(block->colliderSize.x - width, 1.0f, 1e-3f);
    const Vec2 leftAfter = block->gameObject().TransformPoint({-block->colliderSize.x / 2, 0});
    EXPECT_NEAR(leftAfter.x, left.x, 1e-3f) << "the left side stays";
    ToolControl::DestroyFigure();
    Frames(2);
  }
}

TEST_F(EditorTools, ToolUiObjectsNeverCountAsAnOverlap) {
  DrawRectangle* block = DrawBlock({4, -6}, {8, -4});
  ASSERT_NE(block, nullptr);
  auto* detect = block->gameObject().GetComponent<DetectCollision>();
  // A handle-like object with a body and a box lying over the block.
  auto* probe = world.CreateObject("Probe");
  probe->SetPosition({6, -5});
  probe->AddComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Kinematic)->SetUseFullKinematicContacts(true);
  probe->AddComponent<eng::BoxCollider2D>(Vec2{1, 1});
  for (bool tagged : {true, false}) {
    SCOPED_TRACE(tagged ? "tagged ToolUI" : "untagged");
    probe->tag = tagged ? "ToolUI" : "Untagged";
    probe->SetPosition({6, -5});
    Frames(3);
    EXPECT_EQ(detect->collisionCount, tagged ? 0 : 1);
    EXPECT_EQ(detect->lineRenderer->colorGradient.start, tagged ? content::kAcceptColor : content::kRejectColor);
    probe->SetPosition({40, 40});
    Frames(3);
    EXPECT_EQ(detect->collisionCount, 0);
  }
}

}  // namespace
