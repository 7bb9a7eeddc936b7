// The screen-ratio tables and the components that apply them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "game/content/ui_kit.h"
#include "game/screens/fix_home.h"
#include "game/screens/fix_main.h"
#include "game/screens/optimise_main.h"
#include "game/screens/optimise_picker.h"
#include "game/screens/scroll_view_map.h"

namespace {

using content::Anchor;

// Shared ground for the ratio tests: a case calls WithRatio, builds the component under test
// inside Built or Build, runs a frame, then reads what the component wrote to its rects. The world
// owns the objects, so pointers taken in one case are dead once the next case calls WithRatio.
struct ScreenFit : ::testing::Test {
  std::unique_ptr<eng::World> world;
  eng::GameObject* canvas = nullptr;

  // A table case sets up again: the old world goes first.
  void WithRatio(float ratio) {
    world.reset();
    world = std::make_unique<eng::World>();
    world->SetStore(eng::KeyValueStore::OpenInMemory().store);
    // The ratio must be in the store before a component is built, because this stored value is how
    // a case picks its row; nothing here resizes the screen itself.
    world->store().SetFloat("scrensize", ratio);
    canvas = content::MakeCanvas(*world, "Canvas", 0, /*fitSafeArea=*/false);
  }
  // Without a parent the rect goes straight under the canvas. The centre anchor and zero position
  // give tests a known start, so a position that a table row leaves alone still reads {0, 0}.
  eng::GameObject* Rect(const char* name, eng::GameObject* parent = nullptr, eng::Vec2 size = {100, 100}) {
    return content::MakeRect(*world, parent ? parent : canvas, name, Anchor::At(0.5f, 0.5f), {0, 0}, size);
  }
  // Hooks run once the builder returns, as in a scene.
  void Built(const std::function<void()>& build) {
    world->Build("Scene", [&](eng::GameObject&) { build(); });
  }
  // Adds T to a 100 x 100 holder and lets `wire` fill its references before the builder returns.
  // The order matters: hooks run after that, so they find the references set. One frame then
  // passes, and the result can be checked at once.
  template <class T>
  T* Build(const std::function<void(T&)>& wire) {
    T* component = nullptr;
    Built([&] {
      component = Rect("Holder")->AddComponent<T>();
      wire(*component);
    });
    world->Frame(1 / 64.0f);
    return component;
  }
};

// Ratios that miss the table share a fallback row: 1.8 lies close to 1.78 yet gets 0.8, 0.63 and
// 0.78, the same as 2.22. An empty iconSize or iconPos means the row leaves the icon alone.
TEST_F(ScreenFit, HomeRowsMatchExactRatiosOnly) {
  struct Case {
    float ratio, maps, maps1, discount;
    std::optional<eng::Vec2> iconSize, iconPos;
  };
  const Case cases[] = {
      {1.33f, 1, 0.8f, 1, eng::Vec2{18.69f, 24.07f}, eng::Vec2{-42.3f, 1.1f}},
      {1.67f, 1, 1, 1, eng::Vec2{17.403f, 22.413f}, eng::Vec2{-42.38f, 0.43f}},  // scales untouched
      {1.78f, 1, 0.8f, 1, {}, {}},
      {2.08f, 0.85f, 0.67f, 0.85f, eng::Vec2{16.75f, 21.57f}, eng::Vec2{-39.9f, 0.3f}},
      {2.17f, 0.82f, 0.65f, 0.82f, {}, {}},
      {1.8f, 0.8f, 0.63f, 0.78f, {}, {}},  // 9:5 is not in the table
      {2.22f, 0.8f, 0.63f, 0.78f, {}, {}},
  };
  for (const Case& c : cases) {
    WithRatio(c.ratio);
    eng::GameObject *maps = nullptr, *maps1 = nullptr, *discount = nullptr, *icon = nullptr;
    Build<FixHome>([&](FixHome& fix) {
      maps = Rect("FixedScaleMaps");
      maps1 = Rect("FixedScaleMaps1");
      discount = Rect("FixedDiscount");
      // The 10 x 10 size is a marker that differs from the table sizes, so a row without an icon
      // entry can be seen to leave it unchanged.
      icon = Rect("IconAds", nullptr, {10, 10});
      fix.FixedScaleMaps = maps;
      fix.FixedScaleMaps1 = maps1;
      fix.FixedDiscount = discount;
      fix.IconAds = icon->GetComponent<eng::UIRect>();
    });
    EXPECT_EQ(maps->localScale, (eng::Vec2{c.maps, c.maps})) << c.ratio;
    EXPECT_EQ(maps1->localScale, (eng::Vec2{c.maps1, c.maps1})) << c.ratio;
    EXPECT_EQ(discount->localScale, (eng::Vec2{c.discount, c.discount})) << c.ratio;
    auto* iconRect = icon->GetComponent<eng::UIRect>();
    EXPECT_EQ(iconRect->sizeDelta, c.iconSize.value_or(eng::Vec2{10, 10})) << c.ratio;
    EXPECT_EQ(iconRect->localPosition(), c.iconPos.value_or(eng::Vec2{0, 0})) << c.ratio;
  }
}

// Vehicle and Props share one factor and Finish has its own: at 2.06 the buttons stay at 1 while
// Finish shrinks to 0.97. The last two cases miss the table and land on the same fallback row.
TEST_F(ScreenFit, LevelRowsScaleTheChoiceButtonsAndFinish) {
  struct Case {
    float ratio, buttons, finish;
  };
  for (Case c : {Case{1.43f, 1.13f, 1}, Case{1.78f, 1.15f, 1}, Case{2.0f, 1, 1}, Case{2.06f, 1, 0.97f},
                 Case{2.11f, 0.97f, 0.95f}, Case{1.8f, 0.92f, 0.88f}, Case{2.22f, 0.92f, 0.88f}}) {
    WithRatio(c.ratio);
    eng::GameObject *vehicle = nullptr, *props = nullptr, *finish = nullptr;
    Build<FixMain>([&](FixMain& fix) {
      vehicle = Rect("Vehicle");
      props = Rect("Props");
      finish = Rect("Finish");
      fix.Vehicle = vehicle;
      fix.Props = props;
      fix.Finish = finish;  // Character left unset: skipped
    });
    EXPECT_EQ(vehicle->localScale, (eng::Vec2{c.buttons, c.buttons})) << c.ratio;
    EXPECT_EQ(props->localScale, (eng::Vec2{c.buttons, c.buttons})) << c.ratio;
    EXPECT_EQ(finish->localScale, (eng::Vec2{c.finish, c.finish})) << c.ratio;
  }
}

// The scroll range is the scaled group width less the fitted view width. At 1.78 that is 3000 -
// 1150 = 1850 between minX and maxX; at 2.08 it is 3000 * 0.86 - 1192 = 1388.
TEST_F(ScreenFit, MapViewFitsAndItsLimitsFollowTheMapsGroup) {
  struct Case {
    float ratio;
    eng::Vec2 size, pos, groupScale;
    float listY, groupY;
  };
  const Case cases[] = {
      {1.33f, {805, 585}, {-111, -30}, {1, 1}, 20, 0},
      {1.78f, {1150, 585}, {-64.4f, -30}, {1, 1}, 20, 0},
      {2.08f, {1192, 585}, {-128.4f, -30}, {0.86f, 0.86f}, 7.8f, 0},
      {2.16f, {1156, 585}, {-61, -30}, {0.8f, 0.8f}, 20, 0},
      {1.8f, {1135, 490}, {-72, -40}, {0.83f, 0.83f}, 20, 20},  // the default row also places the group
  };
  for (const Case& c : cases) {
    WithRatio(c.ratio);
    ScrollViewMap* map = nullptr;
    eng::GameObject *group = nullptr, *list = nullptr;
    Built([&] {
      auto* view = Rect("MapScrollView", nullptr, {400, 300});
      list = Rect("MapList", view, {3000, 200});
      // The list starts at x 500, off the expected opening position, so the later check against
      // maxX shows that it was moved. Its y of 20 survives in the rows whose listY is 20; the 2.08
      // row changes it to 7.8.
      list->GetComponent<eng::UIRect>()->anchoredPosition = {500, 20};
      group = Rect("btnMaps", list, {3000, 200});
      map = view->AddComponent<ScrollViewMap>();
      map->rectContent = list->GetComponent<eng::UIRect>();
      map->FixedScaleMaps = group;
    });
    world->Frame(1 / 64.0f);
    // Called after the first frame. The view is measured on screen only after this call, when its
    // size and position are the fitted ones.
    map->EnableCamera();
    auto* view = map->gameObject().GetComponent<eng::UIRect>();
    EXPECT_EQ(view->sizeDelta, c.size) << c.ratio;
    EXPECT_EQ(view->localPosition(), c.pos) << c.ratio;
    EXPECT_EQ(group->localScale, c.groupScale) << c.ratio;
    auto* listRect = list->GetComponent<eng::UIRect>();
    EXPECT_FLOAT_EQ(listRect->localPosition().y, c.listY) << c.ratio;
    EXPECT_FLOAT_EQ(group->GetComponent<eng::UIRect>()->localPosition().y, c.groupY) << c.ratio;

    // The list opens at maxX with the group's left edge on the view's, and
    // at minX the group's right edge is on the view's.
    const eng::Rect viewOnScreen = view->screenRect();
    // Read afresh at each call, since the group is a child of the list and moves with it.
    auto groupOnScreen = [&] { return group->GetComponent<eng::UIRect>()->screenRect(); };
    EXPECT_FLOAT_EQ(listRect->localPosition().x, map->maxX) << c.ratio;
    EXPECT_NEAR(groupOnScreen().min.x, viewOnScreen.min.x, 0.05f) << c.ratio;
    // No frame runs between this move and the check, so the edge is measured at minX exactly as
    // set, without help from the clamp.
    listRect->SetLocalPosition({map->minX, c.listY});
    EXPECT_NEAR(groupOnScreen().max.x, viewOnScreen.max.x, 0.05f) << c.ratio;
    // The clamp brings a list pulled past either end back.
    for (float x : {map->maxX + 700, map->minX - 700}) {
      // Both pulls overshoot by 700, one past each end, and a single frame must bring the list
      // back to the end it passed. The y is kept at the row's value so only x is tested.
      listRect->SetLocalPosition({x, c.listY});
      world->Frame(1 / 64.0f);
      EXPECT_FLOAT_EQ(listRect->localPosition().x, x > map->maxX ? map->maxX : map->minX) << c.ratio;
    }
  }
}

// The view is created 100 wide, but the 1.78 row widens it to 1150, which is what makes the 300
// wide group the narrower one. The two limits must then coincide instead of crossing.
TEST_F(ScreenFit, AMapsGroupNarrowerThanTheViewDoesNotScroll) {
  WithRatio(1.78f);
  ScrollViewMap* map = nullptr;
  Built([&] {
    auto* view = Rect("MapScrollView");
    auto* list = Rect("MapList", view, {300, 200});
    auto* group = Rect("btnMaps", list, {300, 200});
    map = view->AddComponent<ScrollViewMap>();
    map->rectContent = list->GetComponent<eng::UIRect>();
    map->FixedScaleMaps = group;
  });
  world->Frame(1 / 64.0f);
  map->EnableCamera();
  EXPECT_EQ(map->minX, map->maxX);
}

// Three columns below a ratio of 1.5, four from 1.5 on. The limit is rows * 100 plus the spacing
// between rows, less the view height, and not below 0. For 17 cells in 4 columns: 5 rows, 500 + 4
// * 10 - 220 = 320.
TEST_F(ScreenFit, GridColumnsAndScrollLimitFollowTheRatio) {
  struct Case {
    float ratio;
    int children, columns;
    float viewHeight, spacing;
    float max;  // the last row's bottom at the view's bottom
  };
  // Cells 100 high. A part-full last row still counts; a view taller than
  // the rows does not scroll.
  for (Case c : {Case{1.49f, 9, 3, 100, 0, 200}, Case{1.5f, 9, 4, 100, 0, 200}, Case{2.22f, 8, 4, 100, 0, 100},
                 Case{1.78f, 2, 4, 100, 0, 0}, Case{1.78f, 18, 4, 220, 0, 280}, Case{1.33f, 18, 3, 220, 0, 380},
                 Case{1.78f, 12, 4, 220, 0, 80}, Case{1.78f, 17, 4, 220, 10, 320}, Case{1.33f, 5, 3, 300, 0, 0}}) {
    WithRatio(c.ratio);
    eng::UIGridLayout* grid = nullptr;
    ScrollViewScript* clamp = nullptr;
    auto* optimise = Build<OptimiseMain>([&](OptimiseMain& o) {
      for (int i = 0; i < c.children; ++i) Rect("Cell", &o.gameObject());
      grid = o.gameObject().AddComponent<eng::UIGridLayout>();
      grid->cellSize = {80, 100};
      grid->spacing = {0, c.spacing};
      // The scroll view hangs under the canvas and not under the grid's object, so it does not
      // count as a cell.
      clamp = Rect("Scroll", nullptr, {320, c.viewHeight})->AddComponent<ScrollViewScript>();
      // Starts at a value no case expects, so a min or max of 0 proves that the limits were
      // written.
      clamp->min = clamp->max = -7;
      o.grid = grid;
      o.scrollViewScript = clamp;
    });
    ASSERT_NE(optimise, nullptr);
    EXPECT_EQ(grid->columnCount, c.columns) << c.ratio;
    EXPECT_EQ(clamp->min, 0) << c.ratio;
    EXPECT_FLOAT_EQ(clamp->max, c.max) << c.ratio << " " << c.children << " in " << c.viewHeight;
  }
}

// The limit is 1.5 itself, which already counts as wide. The starting offsets of 10 and 20 match
// neither row in full, so both outcomes need a write: 120 at top and bottom when narrow, no inset
// when wide.
TEST_F(ScreenFit, PickerIsInsetOnNarrowScreensOnly) {
  struct Case {
    float ratio;
    eng::Vec2 offsetMin, offsetMax;
  };
  for (Case c : {Case{1.49f, {10, 120}, {-10, -120}}, Case{1.5f, {0, 0}, {0, 0}}}) {
    WithRatio(c.ratio);
    eng::UIRect* rect = nullptr;
    Built([&] {
      // Stretch anchors make the offsets act as distances from the canvas edges, which is why the
      // max offsets are negative for an inset.
      auto* picker = content::MakeRect(*world, canvas, "Picker", Anchor::Stretch(), {0, 0}, {0, 0});
      rect = picker->GetComponent<eng::UIRect>();
      rect->SetOffsetMin({10, 20});
      rect->SetOffsetMax({-10, -20});
      picker->AddComponent<OptimisePicker>();
    });
    world->Frame(1 / 64.0f);
    EXPECT_EQ(rect->offsetMin(), c.offsetMin) << c.ratio;
    EXPECT_EQ(rect->offsetMax(), c.offsetMax) << c.ratio;
  }
}

}  // namespace
