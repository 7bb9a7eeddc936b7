// Anchors, pivots, sizes and scale resolve to the right screen rectangles as
// the window changes size, and the helpers built on them agree.
#include "tests/engine/ui_test_scene.h"

namespace {

using eng::Rect;
using eng::Vec2;
using uitest::ExpectRect;

struct UILayoutTest : uitest::UIScene {};

TEST_F(UILayoutTest, RectsFollowTheWindow) {
  // A fixed-size box at the top-left, a stretched panel with 10-unit margins,
  // and a child pinned to the right edge of a centred, half-scaled parent.
  eng::UIRect* corner = Element("corner", {10, 20}, {200, 100});
  eng::UIRect* stretched = Element("stretched", {}, {});
  stretched->anchorMin = {0, 0};
  stretched->anchorMax = {1, 1};
  stretched->SetOffsetMin({10, 10});
  stretched->SetOffsetMax({-10, -10});
  auto* parentObject = world.CreateObject("parent", canvasObject);
  auto* parent = parentObject->AddComponent<eng::UIRect>();
  parent->sizeDelta = {400, 200};
  parent->anchoredPosition = {100, 50};  // right of and above the centre
  parentObject->localScale = {0.5f, 0.5f};
  auto* childObject = world.CreateObject("child", parentObject);
  auto* child = childObject->AddComponent<eng::UIRect>();
  child->anchorMin = child->anchorMax = {1, 0.5f};
  child->pivot = {1, 0.5f};
  child->sizeDelta = {50, 50};

  struct Case {
    int width, height;
    float match;
    Rect corner, stretched, parent, child;
  };
  const Case cases[] = {
      // At the reference size one unit is one pixel; the parent's pivot is
      // at (1060, 490) and it and its child shrink towards it.
      {1920, 1080, 0, {{10, 20}, {210, 120}}, {{10, 10}, {1910, 1070}},
       {{960, 440}, {1160, 540}}, {{1135, 477.5f}, {1160, 502.5f}}},
      // Half the size: everything halves.
      {960, 540, 0, {{5, 10}, {105, 60}}, {{5, 5}, {955, 535}},
       {{480, 220}, {580, 270}}, {{567.5f, 238.75f}, {580, 251.25f}}},
      // Wide window matched on width: scale 1, the canvas is 540 units tall.
      {1920, 540, 0, {{10, 20}, {210, 120}}, {{10, 10}, {1910, 530}},
       {{960, 170}, {1160, 270}}, {{1135, 207.5f}, {1160, 232.5f}}},
      // The same window matched on height: scale 0.5, canvas 3840 units wide.
      {1920, 540, 1, {{5, 10}, {105, 60}}, {{5, 5}, {1915, 535}},
       {{960, 220}, {1060, 270}}, {{1047.5f, 238.75f}, {1060, 251.25f}}},
  };
  for (const Case& c : cases) {
    world.SetScreenSize(c.width, c.height);
    canvas->matchWidthOrHeight = c.match;
    std::string at = std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match);
    ExpectRect(corner->screenRect(), c.corner, "corner " + at);
    ExpectRect(stretched->screenRect(), c.stretched, "stretched " + at);
    ExpectRect(parent->screenRect(), c.parent, "parent " + at);
    ExpectRect(child->screenRect(), c.child, "child " + at);
  }
}

TEST_F(UILayoutTest, OffsetsAndLocalPositionAreViewsOfTheSameRect) {
  eng::UIRect* r = Element("r", {}, {});
  r->anchorMin = {0, 0};
  r->anchorMax = {1, 0};
  r->pivot = {0.5f, 0};
  r->SetOffsetMin({20, 30});
  r->SetOffsetMax({-20, 130});
  EXPECT_EQ(r->sizeDelta, Vec2(-40, 100));
  EXPECT_EQ(r->offsetMin(), Vec2(20, 30));
  EXPECT_EQ(r->offsetMax(), Vec2(-20, 130));
  ExpectRect(r->screenRect(), {{20, 950}, {1900, 1050}});
  // Shrinking the height keeps the bottom edge; moving down by local y.
  r->sizeDelta.y -= 50;
  Vec2 local = r->localPosition();
  EXPECT_NEAR(local.y, -540 + 30, 0.01f);  // the canvas origin is its centre
  r->SetLocalPosition({local.x, local.y - 25});
  ExpectRect(r->screenRect(), {{20, 1025}, {1900, 1075}});
}

TEST_F(UILayoutTest, ScreenPointToLocalAndZeroScale) {
  eng::UIRect* r = Element("r", {100, 100}, {200, 100});
  r->pivot = {0.5f, 0.5f};
  r->anchoredPosition = {200, -150};  // centre at screen (200, 150)
  auto local = r->ScreenPointToLocal({250, 140});
  ASSERT_TRUE(local);
  EXPECT_NEAR(local->x, 50, 0.01f);
  EXPECT_NEAR(local->y, 10, 0.01f);  // y up
  EXPECT_TRUE(r->ContainsScreenPoint({295, 195}));
  EXPECT_FALSE(r->ContainsScreenPoint({305, 150}));

  r->gameObject().localScale = {0, 1};
  EXPECT_FALSE(r->ScreenPointToLocal({200, 150}));
}

TEST_F(UILayoutTest, SafeAreaAnchors) {
  world.SetScreenSize(2400, 1080);
  auto [fullMin, fullMax] = canvas->SafeAreaAnchors();
  EXPECT_EQ(fullMin, Vec2(0, 0));
  EXPECT_EQ(fullMax, Vec2(1, 1));
  // An 80-pixel cut-out on the left and a 40-pixel bar at the top.
  canvas->SetSafeArea({{80, 40}, {2400, 1080}});
  auto [min, max] = canvas->SafeAreaAnchors();
  EXPECT_FLOAT_EQ(min.x, 80.0f / 2400);
  EXPECT_FLOAT_EQ(min.y, 0);
  EXPECT_FLOAT_EQ(max.x, 1);
  EXPECT_FLOAT_EQ(max.y, 1 - 40.0f / 1080);
  eng::UIRect* fitted = Element("fitted", {}, {});
  fitted->anchorMin = min;
  fitted->anchorMax = max;
  fitted->sizeDelta = {};
  fitted->pivot = {0.5f, 0.5f};
  fitted->anchoredPosition = {};
  ExpectRect(fitted->screenRect(), {{80, 40}, {2400, 1080}});
}

TEST_F(UILayoutTest, GridPlacesActiveChildrenRowByRow) {
  eng::UIRect* gridRect = Element("grid", {100, 100}, {1000, 1000});
  auto* grid = gridRect->gameObject().AddComponent<eng::UIGridLayout>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  grid->columnCount = 3;
  std::vector<eng::UIRect*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Element("cell" + std::to_string(i), {}, {1, 1}, &gridRect->gameObject()));
  cells[1]->gameObject().SetActive(false);  // skipped: the rest close up
  cells[2]->pivot = {0.5f, 0.5f};           // a pivot does not move the cell

  ExpectRect(cells[0]->screenRect(), {{100, 100}, {200, 150}});
  ExpectRect(cells[2]->screenRect(), {{210, 100}, {310, 150}});
  ExpectRect(cells[3]->screenRect(), {{320, 100}, {420, 150}});
  ExpectRect(cells[4]->screenRect(), {{100, 170}, {200, 220}});

  grid->columnCount = 0;  // as many as fit: (1000 + 10) / 110 = 9
  EXPECT_EQ(grid->EffectiveColumns(), 9);
  ExpectRect(cells[4]->screenRect(), {{430, 100}, {530, 150}});
}

}  // namespace
