// Fitting canvases to the safe area and making room for a banner ad.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "game/content/ui_kit.h"
#include "game/screens/canvas_helper.h"
#include "game/services/ads_controller.h"
#include "services_fixture.h"

namespace {

// CanvasHelper keeps the insets and the banner state in statics, and canvases follow them through
// its OnRect and OnReset events. Both are cleared before and after each test, so a banner left up
// by one test can't shrink the next one's canvas.
struct FittedCanvas : ::testing::Test {
  std::unique_ptr<eng::World> world;

  void SetUp() override {
    CanvasHelper::Reset();
    CanvasHelper::screenInsets = {};
  }
  void TearDown() override {
    CanvasHelper::Reset();
    CanvasHelper::screenInsets = {};
  }
  // The old world is destroyed before the new one is made, so two worlds never share the static
  // events.
  void MakeWorld(int w, int h) {
    world.reset();
    world = std::make_unique<eng::World>(eng::WorldOptions{w, h, true});
    world->SetStore(eng::KeyValueStore::OpenInMemory().store);
  }
  // The stretched Panel gives the canvas some content to move into the safe area. With fit false
  // the canvas gets no CanvasHelper.
  eng::GameObject* Canvas(bool fit = true) {
    auto* canvas = content::MakeCanvas(*world, "Canvas", 0, fit);
    content::MakeRect(*world, canvas, "Panel", content::Anchor::Stretch(), {0, 0}, {0, 0});
    return canvas;
  }
  // Returns null when the canvas has no SafeArea child, as for a canvas made without fitting or
  // one whose helper hasn't run yet.
  static eng::UIRect* Area(eng::GameObject* canvas) {
    eng::GameObject* area = canvas->FindChild("SafeArea");
    return area ? area->GetComponent<eng::UIRect>() : nullptr;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Frame(1 / 64.0f);
  }
};

// Insets of 80 on the left and 40 on the right of 2400 pixels leave 80 to 2360, stored as anchor
// fractions. Existing content is moved under SafeArea, so its parent changes from the canvas to
// the area.
TEST_F(FittedCanvas, ContentLiesInsideTheSafeAreaIncludingChildrenAddedLater) {
  MakeWorld(2400, 1080);
  CanvasHelper::screenInsets = {80, 0, 40, 0};
  eng::GameObject* canvas = Canvas();
  Frames(1);
  eng::UIRect* area = Area(canvas);
  ASSERT_NE(area, nullptr);
  EXPECT_FLOAT_EQ(area->anchorMin.x, 80.0f / 2400);
  EXPECT_FLOAT_EQ(area->anchorMax.x, 2360.0f / 2400);
  EXPECT_FLOAT_EQ(area->anchorMin.y, 0);
  EXPECT_FLOAT_EQ(area->anchorMax.y, 1);

  eng::GameObject* panel = eng::FindUIElement(*world, "Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->parent(), &area->gameObject());
  eng::Rect pixels = panel->GetComponent<eng::UIRect>()->screenRect();
  EXPECT_NEAR(pixels.min.x, 80, 0.01);
  EXPECT_NEAR(pixels.max.x, 2360, 0.01);

  // A panel made under the canvas at run time is fitted from the next frame.
  auto* late = content::MakeRect(*world, canvas, "LatePanel", content::Anchor::Stretch(), {0, 0}, {0, 0});
  Frames(1);
  EXPECT_EQ(late->parent(), &area->gameObject());
}

// A banner height of 50 costs twice its value in height and half of it in position: 100 and 25. A
// height of 0 doesn't mean no banner; it has its own fixed loss of 75 and drop of 12.5.
TEST_F(FittedCanvas, BannerShrinkAndRestore) {
  MakeWorld(1920, 1080);
  eng::GameObject* canvas = Canvas();
  Frames(2);
  eng::UIRect* area = Area(canvas);
  const eng::Vec2 rootSize = area->sizeDelta;
  const eng::Vec2 rootPos = area->localPosition();
  const float fullHeight = area->size().y;

  struct Case {
    float banner, heightLoss, drop;
  };
  for (Case c : {Case{50, 100, 25}, Case{0, 75, 12.5f}}) {
    // Twice in a row: each shrink starts from the restored root.
    for (int repeat = 0; repeat < 2; ++repeat) {
      CanvasHelper::Offset(c.banner);
      // The new layout is checked two frames after the call, not straight after it, since the
      // change need not be applied inside Offset itself.
      Frames(2);
      EXPECT_FLOAT_EQ(area->size().y, fullHeight - c.heightLoss) << c.banner;
      EXPECT_FLOAT_EQ(area->localPosition().y, rootPos.y - c.drop) << c.banner;
    }
    // Reset must bring back the exact root values, hence the plain equality below; a small error
    // here would build up over repeated banners.
    CanvasHelper::Reset();
    Frames(2);
    EXPECT_EQ(area->sizeDelta, rootSize);
    EXPECT_EQ(area->localPosition(), rootPos);
  }
}

// Layout changes may still be pending when the opposite call comes, so the later call has to win.
// Three frames give a leftover change from the first call time to show up.
TEST_F(FittedCanvas, AnOffsetUndoneInTheSameFrameLeavesTheRootLayout) {
  MakeWorld(1920, 1080);
  eng::GameObject* canvas = Canvas();
  Frames(2);
  eng::UIRect* area = Area(canvas);
  const eng::Vec2 rootSize = area->sizeDelta;
  const eng::Vec2 rootPos = area->localPosition();
  CanvasHelper::Offset(0);
  CanvasHelper::Reset();
  Frames(3);
  EXPECT_EQ(area->sizeDelta, rootSize);
  EXPECT_EQ(area->localPosition(), rootPos);

  // The other way round the last word is the banner.
  CanvasHelper::Reset();
  CanvasHelper::Offset(50);
  Frames(3);
  EXPECT_FLOAT_EQ(area->sizeDelta.y, rootSize.y - 100);
}

// The banner comes before the canvas, so the canvas can't learn of it from the event and has to
// read the remembered state when it starts. Height 0 must still count as shown, which gives the
// -75.
TEST_F(FittedCanvas, ACanvasMadeWhileAZeroHeightBannerIsUpShrinksAtOnce) {
  MakeWorld(1920, 1080);
  CanvasHelper::Offset(0);  // the height the ads controller reports
  eng::GameObject* canvas = Canvas();
  eng::GameObject* plain = content::MakeCanvas(*world, "Cover", 1, /*fitSafeArea=*/false);
  Frames(3);
  EXPECT_FLOAT_EQ(Area(canvas)->sizeDelta.y, -75);
  EXPECT_EQ(plain->GetComponent<CanvasHelper>(), nullptr);
  EXPECT_EQ(Area(plain), nullptr);
}

// The frame after Destroy lets the removal take place. The events are static and outlive the
// canvas, so its handlers must be gone from both lists, or a banner change would call into a dead
// component.
TEST_F(FittedCanvas, ABannerChangeAfterTheCanvasIsGoneReachesNoOne) {
  MakeWorld(1920, 1080);
  eng::GameObject* canvas = Canvas();
  Frames(1);
  world->Destroy(canvas);
  Frames(1);
  CanvasHelper::Offset(50);
  CanvasHelper::Reset();
  Frames(2);
  EXPECT_EQ(CanvasHelper::OnRect.Count(), 0u);
  EXPECT_EQ(CanvasHelper::OnReset.Count(), 0u);
}

// 900 + 900 is more than 1280, so the fractions would be 0.70 for the minimum and 0.30 for the
// maximum, an inverted area. The whole screen is used instead.
TEST_F(FittedCanvas, InsetsLargerThanTheScreenLeaveTheWholeScreen) {
  MakeWorld(1280, 720);
  CanvasHelper::screenInsets = {900, 0, 900, 0};
  eng::GameObject* canvas = Canvas();
  Frames(1);
  EXPECT_EQ(Area(canvas)->anchorMin, (eng::Vec2{0, 0}));
  EXPECT_EQ(Area(canvas)->anchorMax, (eng::Vec2{1, 1}));
}

// The whole game: the level's canvas makes room for the simulated banner,
// the full-screen overlay does not, and a reloaded level starts shrunk.
TEST_F(ServicesWorld, TheLevelCanvasMakesRoomForTheBanner) {
  Boot();
  world->LoadSceneNow("Main");
  Frames(3);
  auto* level = Object("Canvas");
  ASSERT_NE(level, nullptr);
  eng::GameObject* areaObject = level->FindChild("SafeArea");
  ASSERT_NE(areaObject, nullptr);
  auto* area = areaObject->GetComponent<eng::UIRect>();
  // The single child is SafeArea: the level's own panels have all been moved below it.
  EXPECT_EQ(level->childCount(), 1);
  EXPECT_EQ(Object("OverlayCanvas")->GetComponent<CanvasHelper>(), nullptr);
  const float rootY = area->localPosition().y;

  AdsController::RequestBanner();
  // The simulated banner appears after a delay in real time, so the wait is in real seconds;
  // bannerShown confirms it before the layout is checked.
  RealSeconds(0.25);
  ASSERT_TRUE(CanvasHelper::bannerShown);
  Frames(2);
  EXPECT_FLOAT_EQ(area->sizeDelta.y, -75);
  EXPECT_FLOAT_EQ(area->localPosition().y, rootY - 12.5f);

  world->LoadSceneNow("Main");
  Frames(3);
  // Loading the scene again builds a new canvas, so the area is looked up afresh; the earlier
  // pointer belongs to the scene that was replaced.
  auto* again = Object("Canvas")->FindChild("SafeArea")->GetComponent<eng::UIRect>();
  EXPECT_FLOAT_EQ(again->sizeDelta.y, -75);

  AdsController::DestroyBanner();
  Frames(2);
  EXPECT_FLOAT_EQ(again->sizeDelta.y, 0);
  EXPECT_FLOAT_EQ(again->localPosition().y, rootY);
}

}  // namespace
