// The level's map: which template a level start creates, the bonus map of
// the golden-key offer, the preview and the saw placed by the screen's shape.
#include <algorithm>

#include "engine/ui/ui_text.h"
#include "game/content/maps/map_layouts.h"
#include "game/play/maps/camera_effect_before_game.h"
#include "game/play/maps/map_manager.h"
#include "game/play/maps/saw_position.h"
#include "game/state/translate_phrase.h"
#include "screens_fixture.h"

namespace {

// Adds to the screens fixture the one static this group of tests changes, plus shortcuts to the
// current map and its preview. The shortcuts go through MapManager's singleton, so they are meant
// for use after a level has started.
struct MapsWorld : ScreensWorld {
  void SetUp() override {
    ScreensWorld::SetUp();
    // The flag is a static and outlives the test's world. Left set by one test, it would turn the
    // next level start into a bonus map, so it is cleared on both sides of each test.
    BadLogic::isUsedUnlockMap = false;
  }
  void TearDown() override {
    BadLogic::isUsedUnlockMap = false;
    ScreensWorld::TearDown();
  }
  MapManager& maps() { return *MapManager::Instance.Get(); }
  std::string MapName() {
    // With no map made the result is an empty string, so a failing comparison prints the expected
    // name instead of dereferencing null.
    eng::GameObject* m = maps().mapInstance.Get();
    return m ? m->name : "";
  }
  CameraEffectBeforeGame& preview() { return *maps().cameraEffect.Get(); }
};

TEST_F(MapsWorld, EveryMapTheMapPanelOffersStartsAtTheOriginWithItsZoomAndPreviewCentre) {
  // The map panel's offers and the layouts are matched by index, and the loop below uses that same
  // index as the map number. The sizes therefore have to agree before it starts.
  ASSERT_EQ(content::NormalMaps().size(), content::MapOffers().size());
  for (size_t i = 0; i < content::NormalMaps().size(); ++i) {
    const content::MapLayout& layout = content::NormalMaps()[i];
    SCOPED_TRACE(std::string(layout.name));
    // SetUp runs again for each map so that a start does not inherit the previous map's state. The
    // map number is written after it and before StartLevel, because the level start is what reads
    // the number.
    SetUp();
    BadLogic::nameMap = int(i);
    StartLevel();
    EXPECT_EQ(MapName(), std::string(layout.name) + "(Clone)");
    EXPECT_EQ(maps().mapInstance->position(), eng::Vec2(0, 0));
    EXPECT_FLOAT_EQ(preview().ZoomValue, layout.zoom);
    eng::GameObject* spots = world->FindWithTag("formaps");
    // Both asserts guard the access to the first child below. When one fails it leaves the whole
    // test, so the maps after it are not tried.
    ASSERT_NE(spots, nullptr);
    ASSERT_GT(spots->childCount(), 0);
    EXPECT_EQ(preview().TargetZoom.Get(), spots->children()[0]);
    EXPECT_NE(world->FindWithTag("PLATFORM"), nullptr);
  }
}

TEST_F(MapsWorld, AMapNumberOutsideTheListFallsBackToTheFirstMap) {
  // One number just below the list and one far past its 13 entries, so both ends of the range
  // check are covered.
  for (int bad : {-1, 99}) {
    SetUp();
    BadLogic::nameMap = bad;
    StartLevel();
    EXPECT_EQ(MapName(), "Map0(Clone)") << bad;
  }
}

TEST_F(MapsWorld, TheBonusFlagGivesOneBonusMapThenTheChosenMapAgain) {
  BadLogic::nameMap = 2;
  // Flag and map number are set together: the first start must use up the flag and ignore the 2,
  // and the second start must find the 2 still there.
  BadLogic::isUsedUnlockMap = true;
  StartLevel();
  std::string bonus = MapName();
  // Either name passes, so the test does not depend on which bonus map the start picks.
  EXPECT_TRUE(bonus == "BonusMap0(Clone)" || bonus == "BonusMap1(Clone)") << bonus;
  EXPECT_FALSE(BadLogic::isUsedUnlockMap);
  EXPECT_EQ(preview().ZoomTxt->text, TranslatePhrase("View"));  // no prop spots on a bonus map
  // The scene is loaded again without setting anything, so the second map depends only on what the
  // first start left behind.
  world->LoadSceneNow("Main");
  Frames(1);
  EXPECT_EQ(MapName(), "Map2(Clone)");
}

TEST_F(MapsWorld, MapZeroKeepsTheWallTheScenariosCrashInto) {
  // The scenarios crash into the wall at x = 48 of map 0.
  StartLevel();
  eng::GameObject* wall = Object("Wall2");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->tag, "PLATFORM");
  EXPECT_FLOAT_EQ(wall->position().x, 48);
}

TEST_F(MapsWorld, ThePreviewRunsInRealTimeAndBringsTheControlsBack) {
  StartLevel();
  CameraEffectBeforeGame& p = preview();
  EXPECT_EQ(p.ZoomTxt->text, TranslatePhrase("PropsBtn"));  // map 0 has prop spots
  EXPECT_TRUE(p.btnZoomOut->activeSelf());
  world->time.timeScale = 0;  // paused: the waits are in real time
  p.StartZoomOut();
  EXPECT_TRUE(p.isZoom);
  // The two waits bracket the delay: nothing after 0.9 s, shown after 1.1 s. With the time scale
  // at 0, a wait counted in game time would never end and the second check would fail.
  RealSeconds(0.9);
  EXPECT_FALSE(p.btnDone->activeSelf());
  RealSeconds(0.2);
  EXPECT_TRUE(p.btnDone->activeSelf());
  EXPECT_EQ(TriggerCount(*p.DoneAnimator, "done"), 1);
  EXPECT_EQ(TriggerCount(*p.StartAnimator, "mainoff"), 1);

  // Hidden by hand, so that the button being active later can only be the work of StartZoomIn.
  p.btnZoomOut->SetActive(false);
  // The trigger may already have fired before this point, so the test compares against this count
  // instead of expecting exactly one.
  int mainOn = TriggerCount(*p.StartAnimator, "mainon");
  p.StartZoomIn();
  EXPECT_FALSE(p.btnDone->activeSelf());
  RealSeconds(0.9);
  EXPECT_FALSE(p.btnZoomOut->activeSelf());
  RealSeconds(0.2);
  EXPECT_TRUE(p.btnZoomOut->activeSelf());
  EXPECT_EQ(TriggerCount(*p.StartAnimator, "mainon"), mainOn + 1);
}

TEST_F(MapsWorld, ReshowingThePreviewButtonShowsTheJoystickOnlyAfterAPreviewAndUnlessBoughtForGood) {
  struct Case {
    int previews;
    int boughtForever;
    bool joystickAfter;
  };
  // No preview leaves the joystick hidden, one or two previews bring it back, and the purchase
  // flag overrules even two previews.
  const Case cases[] = {{0, 0, false}, {1, 0, true}, {2, 0, true}, {2, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.previews << " previews, bought " << c.boughtForever);
    SetUp();
    StartLevel();
    CameraEffectBeforeGame& p = preview();
    auto* joystick = world->CreateObject("btnJoyStick");
    // The joystick starts out inactive, so a true result below shows that ReshowbtnZoomOut
    // switched it on.
    joystick->SetActive(false);
    p.btnJoyStick = joystick;
    store().SetInt("isBuyVanForever", c.boughtForever);
    // The calls follow each other with no frame in between, so what counts is that a preview was
    // started, not that it finished.
    for (int i = 0; i < c.previews; ++i) p.StartZoomOut();
    p.ReshowbtnZoomOut();
    EXPECT_TRUE(p.btnZoomOut->activeSelf());
    EXPECT_EQ(joystick->activeSelf(), c.joystickAfter);
  }
}

TEST(SawPositionTable, ExactAspectValuesPickTheirRowAndEveryOtherValueTheDefault) {
  struct Case {
    float aspect;
    eng::Vec2 saw, wall, particle;
  };
  // 2.06 and 2.08 share one placement. The last three rows share another: 1.3301 is only 0.0001
  // away from 1.33 and still gets the values of 1.78, so adding a tolerance to the lookup would
  // break this table.
  const Case cases[] = {
      {1.33f, {-14.22f, -9.35f}, {-9.69f, -22.17f}, {-8.33f, -21.74f}},
      {2.06f, {-14.57f, -5.04f}, {-9.69f, -27.17f}, {-8.33f, -27.52f}},
      {2.08f, {-14.57f, -5.04f}, {-9.69f, -27.17f}, {-8.33f, -27.52f}},
      {2.17f, {-14.22f, -13.48f}, {-9.69f, -27.9f}, {-8.33f, -27.58f}},
      {2.0f, {-14.22f, -5.03f}, {-9.69f, -26.85f}, {-8.33f, -27.2f}},
      {1.78f, {-14.22f, -6.15f}, {-9.69f, -25.3f}, {-8.33f, -25.65f}},
      {1.89f, {-14.22f, -6.15f}, {-9.69f, -25.3f}, {-8.33f, -25.65f}},
      {1.3301f, {-14.22f, -6.15f}, {-9.69f, -25.3f}, {-8.33f, -25.65f}},  // near is not equal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aspect);
    SawPosition::Placement p = SawPosition::ForAspect(c.aspect);
    EXPECT_EQ(p.saw, c.saw);
    EXPECT_EQ(p.wall, c.wall);
    EXPECT_EQ(p.particle, c.particle);
  }
}

TEST_F(MapsWorld, TheCanyonPlacesItsSawFromTheStoredAspect) {
  store().SetFloat("scrensize", 2.17f);
  // Number 3 is the layout that contains the Saw, SawWall and SawParticles objects looked up
  // below. Reordering the layouts means changing this number too.
  BadLogic::nameMap = 3;
  StartLevel();
  eng::GameObject* saw = Object("Saw");
  ASSERT_NE(saw, nullptr);
  // "scrensize" is written again at every start; the saw follows what was stored when the map was made.
  SawPosition::Placement expected = SawPosition::ForAspect(store().GetFloat("scrensize"));
  EXPECT_EQ(saw->localPosition, expected.saw);
  EXPECT_EQ(Object("SawWall")->localPosition, expected.wall);
  EXPECT_EQ(Object("SawParticles")->localPosition, expected.particle);
}


// The launch area around the poses' start markers: nothing but the ground and
// the start block may reach into it, or a pose would spawn inside a hazard.
struct Box {
  // The lower left and upper right corners. Overlaps relies on min not exceeding max on either
  // axis.
  eng::Vec2 min, max;
  // The comparisons are strict, so boxes that merely share an edge do not overlap. A platform
  // whose top lies exactly at y = 0.1 stays clear of a launch area that begins at 0.1.
  bool Overlaps(const Box& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

// Gives the upright box around a turned platform: a 4 by 2 platform after a quarter turn yields
// one 2 wide and 4 high. At slanted angles this box is larger than the platform, so the overlap
// test is stricter than the real shape.
Box Bounds(const content::PlatformSpec& p) {
  // The box's corners after its rotation.
  Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  // The box starts inside out, with min at 1e9 and max at -1e9, so the first corner replaces both
  // and later corners only widen it.
  for (float sx : {-0.5f, 0.5f})
    for (float sy : {-0.5f, 0.5f}) {
      // The half-size offset is turned before the centre is added; turning the sum would swing the
      // platform around the world's origin.
      eng::Vec2 c = p.center + eng::Vec2{p.size.x * sx, p.size.y * sy}.Rotated(p.rotation);
      b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
      b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
    }
  return b;
}

TEST(MapContent, EveryMapKeepsTheLaunchAreaClearAndHasATurretAndCoins) {
  // The bottom edge sits slightly above zero so that ground reaching up to y = 0.1 does not count
  // as an obstacle.
  const Box launch{{-12, 0.1f}, {6, 8}};
  auto check = [&](const content::MapLayout& m) {
    SCOPED_TRACE(std::string(m.name));
    for (auto group : {m.platforms, m.walls})
      for (const content::PlatformSpec& p : group) {
        // The start block is recognised only by its centre, which lies inside the launch area. If
        // a layout moves the block, this value has to move with it, or the block is reported as an
        // obstacle.
        bool startBlock = p.center == eng::Vec2{-9, 1.5f};
        if (!startBlock) {
          EXPECT_FALSE(Bounds(p).Overlaps(launch)) << p.center.x << "," << p.center.y;
        }
      }
    bool turret = false;
    for (const content::HazardSpot& h : m.hazards) {
      using K = content::HazardSpot::Kind;
      turret |= h.kind == K::ArrowTurret || h.kind == K::CannonTurret || h.kind == K::RocketTurret ||
                h.kind == K::BulletTurret;
      // Each hazard is treated as a 4 by 4 square around its position, whatever its kind. At
      // launch height, a hazard at x = 8 spans 6 to 10 and just passes, while one at x = 7.9
      // fails.
      EXPECT_FALSE(Box({h.position - eng::Vec2{2, 2}, h.position + eng::Vec2{2, 2}}).Overlaps(launch))
          << h.position.x << "," << h.position.y;
    }
    EXPECT_TRUE(turret);
    // Only the first pad of a kind animates: at most one of each per map.
    for (int kind = 0; kind < 4; ++kind) {
      int pads = 0;
      // For a pad the height field is compared with the kind number, 0 to 3, so it selects the
      // sort of pad here and is not a distance.
      for (const content::HazardSpot& h : m.hazards) pads += h.kind == content::HazardSpot::Kind::Pad && h.height == kind;
      EXPECT_LE(pads, 1) << "pad kind " << kind;
    }
    EXPECT_FALSE(m.pickups.coinGroups.empty());
    EXPECT_GE(m.pickups.itemSpots.size(), 4u);
  };
  // The number of normal maps is pinned exactly, so adding one means updating this line. Bonus
  // maps only have a lower bound.
  EXPECT_EQ(content::NormalMaps().size(), 13u);
  for (const content::MapLayout& m : content::NormalMaps()) check(m);
  EXPECT_GE(content::BonusMapLayouts().size(), 3u);
  for (const content::MapLayout& m : content::BonusMapLayouts()) check(m);
}

TEST(MapContent, MapPricesRiseFromTheFirstBoughtMap) {
  auto offers = content::MapOffers();
  EXPECT_EQ(offers[0].price, 0);
  EXPECT_EQ(offers[1].price, 300);
  // The first two prices are fixed above, so the comparison starts at the third. It is strict: two
  // neighbouring maps at the same price fail.
  for (size_t i = 2; i < offers.size(); ++i) EXPECT_GT(offers[i].price, offers[i - 1].price) << i;
}

}  // namespace
