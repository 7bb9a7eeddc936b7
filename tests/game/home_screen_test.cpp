// The home screen: its panels and the back key, the duel button and its
// connectivity probe, the intro's impact, the settings pair and the wallet
// displays.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/platform/platform_services.h"
#include "engine/physics/rigidbody2d.h"
#include "game/content/home_intro.h"
#include "game/content/layers.h"
#include "game/screens/check_app_update.h"
#include "game/screens/column_clearance.h"
#include "game/screens/check_intro.h"
#include "game/screens/color_picker.h"
#include "game/screens/intro.h"
#include "game/screens/home_scripts.h"
#include "game/screens/scroll_view_map.h"
#include "game/screens/start_manager.h"
#include "game/state/data_manager.h"
#include "screens_fixture.h"

namespace {

// Stands in for the network: Get() keeps the address and the callback without calling it, so a
// request stays pending until a test calls done() itself. A new Get() replaces the callback, so
// done always belongs to the latest home load. The bool it takes is true for a transport error.
struct FakeProbe : ProbeClient {
  std::string url;
  std::function<void(bool)> done;
  void Get(const std::string& u, std::function<void(bool)> d) override {
    url = u;
    done = std::move(d);
  }
};

// Runs each test on the real home scene, reached through Boot, with the start panel settled and
// the probe still unanswered. The duel button is therefore off at the start, and a test that needs
// it must call probe.done() and run a frame first.
struct HomeScreen : ScreensWorld {
  FakeProbe probe;
  void SetUp() override {
    ScreensWorld::SetUp();
    // Must be set before Boot loads, because the home scene asks for its probe as it starts; set
    // later, the request would go to another client and probe.done would stay empty.
    CheckAppUpdate::client = &probe;
    world->LoadSceneNow("Boot");
    ASSERT_TRUE(Until([this] { return eng::FindUIElement(*world, "btnStartPlay") != nullptr; }, 5));
    RealSeconds(0.3);  // the start panel's clip is over
  }
  void TearDown() override {
    // The pointer is static and probe is a member of this fixture, so it has to be cleared here or
    // it would dangle into the next test.
    CheckAppUpdate::client = nullptr;
    ScreensWorld::TearDown();
  }
  StartManager& start() { return *StartManager::Instance.Get(); }
  // Looked up again on each call, since several tests reload the scene and a kept reference would
  // point at a destroyed object.
  HomeScripts& home() { return *world->FindObjectOfType<HomeScripts>(); }
  // Sends a whole press, down and up with a frame after each, so that a second Back() is a fresh
  // key press and not a key still held.
  void Back() {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::KeyDown;
    e.key = eng::Key::Back;
    world->input.Push(e);
    Frames(1);
    e.kind = eng::InputEvent::Kind::KeyUp;
    world->input.Push(e);
    Frames(1);
  }
  bool Shown(const char* name) { return eng::FindUIElement(*world, name) != nullptr; }
  // Counts the panel from the start of its opening clip, so a test can check right after Back()
  // without waiting for the clip to end.
  bool ExitShown() { return home().ExitPanel->IsInState("Showing") || home().ExitPanel->IsInState("Shown"); }
};

TEST_F(HomeScreen, TheBackKeyOpensTheExitPanelOnceAndNoGivesTheStartPanelBack) {
  Back();
  EXPECT_TRUE(ExitShown());
  EXPECT_TRUE(HomeScripts::isClickBackKey);
  // The number of "On" triggers tells a single opening from a repeated one, which the panel's
  // state alone would not show: it is open in both cases.
  EXPECT_EQ(TriggerCount(*home().ExitPanel.Get(), "On"), 1);
  RealSeconds(0.3);
  EXPECT_FALSE(Shown("btnStartPlay"));
  Back();  // a second back does nothing
  EXPECT_EQ(TriggerCount(*home().ExitPanel.Get(), "On"), 1);
  Tap("btnExitNo");
  RealSeconds(0.3);
  EXPECT_FALSE(ExitShown());
  EXPECT_FALSE(HomeScripts::isClickBackKey);
  EXPECT_TRUE(Shown("btnStartPlay"));
}

// Each case opens a panel, presses back, and closes the panel with its own button. The flag
// isClickBackKey must be up while the panel is open and down again after the close, or the next
// case would start with the back key blocked.
TEST_F(HomeScreen, TheBackKeyDoesNothingWhileAHomePanelIsOpen) {
  struct Case {
    const char* what;
    std::function<void()> open;
    const char* closeButton;
    bool hidesStart = true;  // the settings panel covers the start panel instead
  };
  const Case cases[] = {
      {"settings", [this] { Tap("btnSettings"); }, "btnCloseSettings", false},
      {"theme colour", [this] { Tap("btnColor"); }, "btnCloseColor", false},
      {"decoration", [this] { Tap("btnDecorate"); }, "btnCloseDeco"},
      {"achievements", [this] { Tap("btnAchievements"); }, "btnCloseAchievements"},
      {"special", [this] { Tap("btnSpecial"); }, "btnCloseSpecial"},
      {"not enough coins",
       [this] {
         // Any amount under the duel's price of 50 will do; with enough coins the tap would start
         // the duel instead of raising this panel.
         CoinManager::coin = 10;
         Tap("btnDuel");
       },
       "btnCloseErrorCoins"},
  };
  probe.done(false);  // the duel button is live
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    RealSeconds(0.3);
    EXPECT_TRUE(HomeScripts::isClickBackKey);
    if (c.hidesStart) {
      EXPECT_FALSE(Shown("btnStartPlay"));
    }
    Back();
    EXPECT_FALSE(ExitShown());
    Tap(c.closeButton);
    RealSeconds(0.3);
    EXPECT_FALSE(HomeScripts::isClickBackKey);
    EXPECT_TRUE(Shown("btnStartPlay"));
  }
}

// The counterpart of closing the exit panel over the start panel: here the map panel was
// underneath, so "No" must leave that one up and must not bring the start panel back on top of it.
TEST_F(HomeScreen, ClosingTheExitPanelOverTheMapPanelLeavesTheStartPanelAway) {
  Tap("btnStartPlay");
  RealSeconds(0.3);
  Back();
  RealSeconds(0.3);
  Tap("btnExitNo");
  RealSeconds(0.3);
  EXPECT_TRUE(Shown("btnMap0"));
  EXPECT_FALSE(Shown("btnStartPlay"));
}

TEST_F(HomeScreen, TheDuelNeedsFiftyCoinsAndOnlyTheFirstVisitCounts) {
  probe.done(false);
  Frames(1);
  DataManager& data = *DataManager::Instance;
  // Brings the stored count to zero whatever it was: with 3 visits stored it adds -3. The check
  // for exactly 1 below depends on it.
  data.AddPlayTimePVP(-data.PlayTimesPVP());
  // 49 and 50 are the two sides of the price: 49 raises the error panel and leaves the loading
  // cover alone, 50 goes through.
  CoinManager::coin = 49;
  Tap("btnDuel");
  EXPECT_EQ(TriggerCount(*home().ErrorCoins.Get(), "On"), 1);
  EXPECT_EQ(TriggerCount(*home().BlackMore.Get(), "On"), 0);
  EXPECT_TRUE(HomeScripts::isClickBackKey);
  Tap("btnCloseErrorCoins");

  CoinManager::coin = 50;
  auto* duel = world->FindObjectOfType<CheckAppUpdate>();
  // Called directly and not tapped, because the first visit brings up the BlackMore cover, which
  // lies over the button by the second one.
  duel->ClickPVP();
  EXPECT_EQ(TriggerCount(*home().BlackMore.Get(), "On"), 1);
  EXPECT_TRUE(duel->LoadingObj->activeSelf());
  EXPECT_EQ(data.PlayTimesPVP(), 1);
  duel->ClickPVP();  // a later visit counts nothing more
  EXPECT_EQ(TriggerCount(*home().BlackMore.Get(), "On"), 2);
  EXPECT_EQ(data.PlayTimesPVP(), 1);
  EXPECT_EQ(TriggerCount(*home().ErrorCoins.Get(), "On"), 1);
}

// A panel's cover takes the presses behind it from the first frame of its
// show, while the panel is still popping in: DAILY GIFT beside the start
// panel is out of reach at once.
TEST_F(HomeScreen, EveryPanelCoversTheScreenFromTheFirstFrameItComesIn) {
  // One row per panel: the button that opens it, the coins held at that moment and the cover
  // expected on top. btnDuel appears twice because the coins decide its panel: 49 leads to the
  // error panel, 500 to the loading cover.
  struct Case {
    const char* open;
    int coins;
    const char* cover;
  } cases[] = {{"btnDuel", 49, "ErrorCoinsShade"},  {"btnDuel", 500, "BlackMore"},
               {"btnSettings", 500, "SettingsPanelShade"}, {"btnSpecial", 500, "SpecialPanelShade"},
               {"btnDecorate", 500, "DecorationShade"},   {"btnCharacters", 500, "CharacterPanelShade"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.open) + " with " + std::to_string(c.coins));
    // A fresh home for each row, so that a cover left from the row before cannot answer the
    // raycast.
    world->LoadScene("Home");
    RealSeconds(3);  // the curtain has lifted
    // Calling an empty std::function throws, hence the check. The answer is needed because the
    // duel button ignores taps until its probe has finished.
    if (probe.done) probe.done(false);
    Frames(1);
    // Both buttons must be reachable before the tap; otherwise the final check could pass on
    // something that had covered the gift all along.
    ASSERT_TRUE(Within(HitAtCentreOf("btnDailyGift"), Object("btnDailyGift")));
    ASSERT_TRUE(Within(HitAtCentreOf(c.open), Object(c.open)));
    CoinManager::coin = c.coins;
    const eng::Vec2 gift = Object("btnDailyGift")->GetComponent<eng::UIRect>()->screenRect().Center();
    Tap(c.open);  // one frame: the panel has only begun to come in
    // The list starts with the frontmost element, so its first entry is the one that would take a
    // press at the gift's centre.
    auto hits = eng::UIRaycastAll(*world, gift);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().name, c.cover);
  }
}

// Either result of the probe enables the button; what matters is that the request ended. Each pass
// reloads the scene to get a new pending request and a button that is off again.
TEST_F(HomeScreen, TheDuelButtonWaitsForTheProbeAnAnswerOrATransportErrorEnablesIt) {
  for (bool transportError : {false, true}) {
    SCOPED_TRACE(transportError ? "transport error" : "answer");
    world->LoadSceneNow("Home");
    Frames(2);
    eng::UIButton* duel = world->FindObjectOfType<CheckAppUpdate>()->Pvpbtn.Get();
    EXPECT_EQ(probe.url, "http://example.com/");
    RealSeconds(5);  // a request that hangs keeps it off: there is no time-out of its own
    EXPECT_FALSE(duel->interactable);
    probe.done(transportError);
    Frames(1);
    EXPECT_TRUE(duel->interactable);
  }
}

TEST_F(HomeScreen, OpeningTheMapPanelSpendsOneMagnetAndARepeatedTapNothing) {
  DataManager& data = *DataManager::Instance;
  // Sets the stock to exactly 2 by adding the difference, so a second spend would show as 0 rather
  // than be hidden by an empty stock.
  data.AddMagnet(2 - data.Magnet());
  Tap("btnStartPlay");
  EXPECT_EQ(data.Magnet(), 1);
  // Repeats the play click while the map panel is already open. isClickPlay marks that state, and
  // going back clears it, so a later opening counts as a new one.
  start().clickPlay();
  EXPECT_EQ(data.Magnet(), 1);
  Tap("btnBackMap");
  RealSeconds(0.3);
  EXPECT_FALSE(start().isClickPlay);
  EXPECT_TRUE(Shown("btnStartPlay"));
  EXPECT_FALSE(start().coinHUD->activeSelf());
}

// Two texts show the same wallet, one on the home and one in the map panel. Buying a map for 300
// out of 500 must bring both to 200 without the panel being reopened.
TEST_F(HomeScreen, TheCoinBoxFollowsAMapBoughtOnThePanel) {
  Tap("btnStartPlay");
  RealSeconds(0.3);
  auto* coinText = Object("txtHomeCoin")->GetComponent<eng::UIText>();
  EXPECT_TRUE(Shown("txtHomeCoin"));
  EXPECT_EQ(coinText->text, "500");
  Tap("btnUnlockMap1");  // 300 coins
  EXPECT_EQ(CoinManager::coin, 200);
  EXPECT_EQ(coinText->text, "200");
  EXPECT_EQ(Object("txtMapCoin")->GetComponent<eng::UIText>()->text, "200");
}

TEST_F(HomeScreen, ASettingsCloseOutsideTheOpenStateOnlyClicks) {
  eng::Animator& settings = *start().settingsAnimator.Get();
  // The two click sounds are added up because either may be the one played; the test asks just
  // that some click was heard.
  const int clicks = OneShots("Click2") + OneShots("Click0");
  start().HideSettingsMap();
  EXPECT_EQ(TriggerCount(settings, "Off"), 0);
  EXPECT_GT(OneShots("Click2") + OneShots("Click0"), clicks);
  start().ShowSettingsMap();
  // One frame leaves the panel in its opening clip. A close at this point must set no "Off"
  // trigger, the same as a close while the panel is shut; it counts once "SettingsOn" is reached.
  Frames(1);  // still opening: not yet "SettingsOn"
  start().HideSettingsMap();
  EXPECT_EQ(TriggerCount(settings, "Off"), 0);
  RealSeconds(0.3);
  EXPECT_TRUE(settings.IsInState("SettingsOn"));
  start().HideSettingsMap();
  EXPECT_EQ(TriggerCount(settings, "Off"), 1);
}

TEST_F(HomeScreen, TheIntroExplodesOnceAtTheWallAndSlowsTheScreenDown) {
  EXPECT_FLOAT_EQ(world->time.timeScale, 0.5f);
  ASSERT_TRUE(Until([this] { return world->time.timeScale < 0.1f; }, 15));
  EXPECT_FLOAT_EQ(world->time.timeScale, 0.05f);
  // The physics step shrinks with the time scale: 0.02 × 0.05 = 0.001 s of game time, which is
  // still 0.02 s of real time. With the step left at 0.02, bodies would move in visible jerks
  // during the slow motion.
  EXPECT_FLOAT_EQ(world->time.fixedDeltaTime, 0.02f * 0.05f);
  // Leaves time for a second blast to appear, so that the count of one below means more than that
  // the first has just happened.
  RealSeconds(1);
  int explosions = 0;
  for (auto& o : world->objects()) explosions += o->name == "IntroExplosion(Clone)";
  EXPECT_EQ(explosions, 1);
  EXPECT_EQ(OneShots("IntroExplosion_c0"), 1);  // the chosen character's (0 on a fresh store)
  EXPECT_TRUE(Shown("btnStartPlay"));
}

// The contact object alone: "GROUND" contacts never count, the first other one does, once.
TEST(CheckIntroContacts, OnlyTheFirstContactOffTheGroundExplodes) {
  eng::World w;
  content::RegisterLayers();
  content::RegisterIntroTemplates(w);
  auto* wall = w.CreateObject("Wall");
  wall->AddComponent<eng::BoxCollider2D>(eng::Vec2{1, 4});
  auto* check = wall->AddComponent<CheckIntro>();
  check->explosion = content::kIntroExplosionTemplate;
  // Drops a 0.5 box from y = 3. The wall is 4 high around the origin, so its top is at y = 2 and
  // the box falls 0.75 before it touches. The 80 frames of 1/64 s give it 1.25 s for that.
  auto drop = [&](const char* name, int layer, float x) {
    auto* o = w.CreateObject(name);
    o->layer = layer;
    o->localPosition = {x, 3};
    o->AddComponent<eng::Rigidbody2D>();
    o->AddComponent<eng::BoxCollider2D>(eng::Vec2{0.5f, 0.5f});
  };
  auto explosions = [&] {
    int n = 0;
    for (auto& o : w.objects()) n += o->name == "IntroExplosion(Clone)";
    return n;
  };
  drop("GroundPiece", content::kLayerGround, 0);
  for (int i = 0; i < 80; ++i) w.Frame(1 / 64.0f);
  EXPECT_FALSE(check->play);
  EXPECT_EQ(explosions(), 0);
  // Two cars, so that more than one contact off the ground layer is possible and the explosion
  // count can show that the first one used up the effect.
  drop("Car", content::kLayerVehicles, 0.2f);
  drop("SecondCar", content::kLayerVehicles, -0.2f);
  for (int i = 0; i < 80; ++i) w.Frame(1 / 64.0f);
  EXPECT_TRUE(check->play);
  EXPECT_EQ(explosions(), 1);
}

}  // namespace

TEST_F(HomeScreen, TheSettingsStarAsksForTheReviewAndLaunchesOnlyAGrantedOne) {
  // The cast is unchecked: it relies on the test world's platform services holding a
  // LoggedStorePage, whose counters and failure switch the test needs.
  auto& store = static_cast<eng::LoggedStorePage&>(eng::PlatformServices::Of(*world).store());
  start().ShowSettingsMap();
  RealSeconds(0.3);
  const int coins = CoinManager::coin;
  eng::UIButton* star = Button("btnReviewStar");
  ASSERT_NE(star, nullptr);
  // Clicked directly because Tap() runs a frame, and the two presses have to fall into the same
  // one. The frames afterwards let the store's answers arrive.
  star->Click();
  star->Click();  // two presses in one frame: two prompts of their own
  Frames(4);
  EXPECT_EQ(store.reviewFlowRequests(), 2);
  EXPECT_EQ(store.reviewFlowLaunches(), 2);

  // A refused request is still counted, so requests go from 2 to 3 while launches stay at 2. The
  // coins are compared at the end because asking for a review must not pay anything.
  store.failReviewFlowRequests = true;
  Tap("btnReviewStar");
  Frames(4);
  EXPECT_EQ(store.reviewFlowRequests(), 3);
  EXPECT_EQ(store.reviewFlowLaunches(), 2);
  EXPECT_EQ(CoinManager::coin, coins);
}

TEST_F(HomeScreen, TheStartAndMapPanelsStayClearOfTheRewardColumnOnEveryScreenShape) {
  Tap("btnStartPlay");  // the map panel comes in; the start panel keeps its place
  RealSeconds(0.5);
  for (auto [width, height] : {std::pair{1440, 1080}, std::pair{1920, 1080}, std::pair{2400, 1080}}) {
    SCOPED_TRACE(width);
    // The size changes while the scene is running, with no reload, so the panels have to follow a
    // live resize; the two frames give the layout time to settle.
    world->SetScreenSize(width, height);
    Frames(2);
    const eng::Rect column = Object("RewardColumn")->GetComponent<eng::UIRect>()->screenRect();
    for (const char* panel : {"StartPanel", "MapPanel"}) {
      const eng::Rect r = Object(panel)->GetComponent<eng::UIRect>()->screenRect();
      EXPECT_GT(r.min.x, column.max.x) << panel;
      EXPECT_LT(r.max.x, float(width)) << panel;
    }
  }
}

// Badges and wallets in panel headers stay clear of the buttons and titles
// there on every screen shape: nothing drawn later lies over them.
TEST_F(HomeScreen, HeaderBadgesAndWalletsLieUnderNothingOnEveryScreenShape) {
  for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
    SCOPED_TRACE(width);
    world->SetScreenSize(width, height);
    // The ratio goes into the store before the load, so the scene starts with the value that
    // belongs to this screen size.
    store().SetFloat("scrensize", float(width) / float(height));
    world->LoadSceneNow("Home");
    ASSERT_TRUE(Until([this] { return Shown("btnStartPlay"); }, 5));
    RealSeconds(0.3);
    Tap("btnStartPlay");
    RealSeconds(0.5);
    // The purchase outlives the scene reload, so it is made on the first shape and skipped on the
    // later ones, where the badge is already up.
    if (!Shown("MapUnlockBadge")) Tap("btnUnlockMap1");  // a bought map raises the badge for good
    ASSERT_TRUE(Shown("MapUnlockBadge"));
    for (const char* item : {"MapUnlockBadge", "txtMapTitle", "txtMapCoin"})
      EXPECT_EQ(DrawnOver(item), std::vector<std::string>{}) << item;
    const eng::Rect badge = Object("MapUnlockBadge")->GetComponent<eng::UIRect>()->screenRect();
    // Screen y grows downwards, so a negative minimum would mean that the badge sticks out above
    // the top edge.
    EXPECT_GE(badge.min.y, 0);

    Tap("btnBackMap");
    RealSeconds(0.8);
    Tap("btnCharacters");
    RealSeconds(0.6);
    for (const char* item : {"panelCharacterSelectTitle", "CharacterCoinBox"})
      EXPECT_EQ(DrawnOver(item), std::vector<std::string>{}) << item;
  }
}

// The map list's view and scale come from the screen-ratio table; on every
// shape each map must come fully into the view somewhere between the limits,
// the panel opens on the first map, and at either end no card is cut by the
// view's edge.
TEST_F(HomeScreen, EveryMapScrollsIntoTheViewOnEveryScreenShape) {
  const float ratios[] = {1.33f, 1.43f, 1.5f, 1.6f, 1.67f, 1.78f, 1.89f, 2.0f, 2.06f, 2.08f, 2.11f, 2.16f, 2.17f, 2.22f};
  for (float ratio : ratios) {
    SCOPED_TRACE(ratio);
    // The width is rounded to whole pixels, 1.33 × 1080 = 1436.4 becoming 1436, while the store
    // gets the ratio itself, so the lookup is not disturbed by the rounding.
    world->SetScreenSize(int(std::lround(ratio * 1080)), 1080);
    store().SetFloat("scrensize", ratio);
    world->LoadSceneNow("Home");
    ASSERT_TRUE(Until([this] { return Shown("btnStartPlay"); }, 5));
    RealSeconds(0.3);
    Tap("btnStartPlay");
    RealSeconds(0.5);
    auto* fit = world->FindObjectOfType<ScrollViewMap>();
    ASSERT_NE(fit, nullptr);
    eng::UIRect* list = fit->rectContent.Get();
    const eng::Rect view = fit->gameObject().GetComponent<eng::UIRect>()->screenRect();
    // A map counts as in view when its whole card lies inside on both axes, with half a pixel
    // allowed for rounding.
    auto inView = [&](int map) {
      const eng::Rect r = Object("btnMap" + std::to_string(map))->GetComponent<eng::UIRect>()->screenRect();
      return r.min.x >= view.min.x - 0.5f && r.max.x <= view.max.x + 0.5f && r.min.y >= view.min.y - 0.5f &&
             r.max.y <= view.max.y + 0.5f;
    };
    // Compares x alone, since the list scrolls sideways. A card that is neither in view nor out of
    // view is one cut by an edge.
    auto outOfView = [&](int map) {
      const eng::Rect r = Object("btnMap" + std::to_string(map))->GetComponent<eng::UIRect>()->screenRect();
      return r.max.x <= view.min.x + 0.5f || r.min.x >= view.max.x - 0.5f;
    };
    const int maps = int(Object("btnMaps")->childCount());
    auto noneCut = [&] {
      for (int i = 0; i < maps; ++i)
        if (!inView(i) && !outOfView(i)) return "map " + std::to_string(i) + " is cut by the view's edge";
      // Spelled as a std::string because both returns of the lambda must have the same type; a
      // plain literal here would not compile beside the string built above.
      return std::string();
    };
    // The list moves left to reveal later maps, so its right limit maxX is the position of the
    // first map and minX that of the last.
    EXPECT_FLOAT_EQ(list->localPosition().x, fit->maxX);
    EXPECT_TRUE(inView(0));
    EXPECT_EQ(noneCut(), "") << "at the start";
    std::vector<bool> seen(size_t(maps), false);
    const float y = list->localPosition().y;
    // Runs one step past minX and clamps, so the limit itself is sampled too. With maxX = 0 and
    // minX = -25 the list is placed at 0, -10, -20 and -25. A map needs to fit at just one of
    // these positions.
    for (float x = fit->maxX; x >= fit->minX - 10; x -= 10) {
      list->SetLocalPosition({std::max(x, fit->minX), y});
      for (int i = 0; i < maps; ++i) seen[size_t(i)] = seen[size_t(i)] || inView(i);
    }
    for (int i = 0; i < maps; ++i) EXPECT_TRUE(seen[size_t(i)]) << "map " << i;
    list->SetLocalPosition({fit->minX, y});
    EXPECT_TRUE(inView(maps - 1));
    EXPECT_EQ(noneCut(), "") << "at the end";
  }
}

// The screen-shape table raises the saw further above the wall the wider the
// screen; the intro's camera keeps the ground at the bottom and the whole saw
// in view, and the vehicles start out of it.
TEST_F(HomeScreen, TheIntroShowsTheWholeSawAndTheGroundOnEveryScreenShape) {
  for (float ratio : {1.33f, 1.5f, 1.78f, 2.0f, 2.08f, 2.11f, 2.22f}) {
    SCOPED_TRACE(ratio);
    const int width = int(std::lround(ratio * 1080));
    world->SetScreenSize(width, 1080);
    store().SetFloat("scrensize", ratio);
    world->LoadSceneNow("Home");
    Frames(1);
    eng::Camera* camera = world->FindObjectOfType<eng::Camera>();
    ASSERT_NE(camera, nullptr);
    const eng::Vec2 c = camera->gameObject().position();
    // orthographicSize is half the height of the view in world units; half the width follows from
    // the screen's shape, so at a ratio of 2 w is twice h.
    const float h = camera->orthographicSize, w = h * float(width) / 1080;
    const eng::Vec2 saw = Object("Saw")->position();
    const float r = 1.2f;
    EXPECT_GE(saw.y + r, c.y - h);
    EXPECT_LE(saw.y + r, c.y + h) << "the saw's top is cut";
    EXPECT_GE(saw.x - r, c.x - w) << "the saw's left is cut";
    const eng::Vec2 ground = Object("IntroGround")->position();
    EXPECT_GT(ground.y + 3, c.y - h);  // the ground's top shows at the bottom
    // The ground's top, 3 above its centre, must lie in the lowest fifth of the view. With h = 5
    // the view is 10 high and the top may be at most 2 above its lower edge.
    EXPECT_LT(ground.y + 3, c.y - h + 0.2f * 2 * h);
    EXPECT_GT(Object("IntroWall")->position().x, c.x - w);
    for (auto* intro : world->FindObjectsOfType<Intro>(true)) {
      for (auto& v : intro->VehicleObj) {
        eng::GameObject* o = v.Get();
        // Empty slots are skipped, and so are active vehicles, which may already be on their way
        // into the picture. The waiting ones must stand left of the view, or they would pop up in
        // plain sight when switched on.
        if (o && !o->activeSelf()) {
          EXPECT_LT(o->position().x, c.x - w);
        }
      }
    }
  }
}

// The saw hangs in the sky like a moon: on every screen shape it lies clear
// of the reward column and of the colour picker's title in the top corner.
TEST_F(HomeScreen, TheSawStaysClearOfTheRewardColumnAndThePickerTitle) {
  for (auto shape : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1440, 1080},
                     std::pair{1620, 1080}, std::pair{1728, 1080}, std::pair{2160, 1080}, std::pair{2280, 1080}}) {
    const int width = shape.first, height = shape.second;  // plain names, so the lambdas below may use them
    SCOPED_TRACE(width);
    SCOPED_TRACE(height);
    world->SetScreenSize(width, height);
    // Rounded to two decimals to match the form of the ratios used for the screen-shape table:
    // 1024 × 768 gives 1.33 and 2400 × 1080 gives 2.22.
    store().SetFloat("scrensize", std::round(100.0f * float(width) / float(height)) / 100.0f);
    world->LoadSceneNow("Home");
    ASSERT_TRUE(Until([this] { return Shown("btnStartPlay"); }, 5));
    RealSeconds(0.5);
    eng::Camera* camera = world->FindObjectOfType<eng::Camera>();
    ASSERT_NE(camera, nullptr);
    const eng::Vec2 c = camera->gameObject().position();
    const float h = camera->orthographicSize, w = h * float(width) / float(height);
    // Maps the camera's view to pixels so the saw can be compared with UI rectangles. World y
    // points up and screen y down, hence c.y + h - p.y; the camera's own position lands at the
    // middle of the screen.
    auto toScreen = [&](eng::Vec2 p) {
      return eng::Vec2{(p.x - c.x + w) / (2 * w) * float(width), (c.y + h - p.y) / (2 * h) * float(height)};
    };
    const eng::Vec2 saw = Object("Saw")->position();
    const float r = 1.2f;
    // The first corner is the saw's upper left: because y flips, the larger world y becomes the
    // smaller screen y that a rectangle's minimum needs.
    const eng::Rect sawRect{toScreen({saw.x - r, saw.y + r}), toScreen({saw.x + r, saw.y - r})};
    // Two rectangles are clear of each other as soon as one axis separates them; sharing an edge
    // still counts as clear.
    auto apart = [](const eng::Rect& a, const eng::Rect& b) {
      return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    const eng::Rect column = Object("RewardColumn")->GetComponent<eng::UIRect>()->screenRect();
    auto text = [](const eng::Rect& r) {
      return std::to_string(r.min.x) + "," + std::to_string(r.min.y) + " .. " + std::to_string(r.max.x) + "," +
             std::to_string(r.max.y);
    };
    EXPECT_TRUE(apart(sawRect, column)) << "the saw " << text(sawRect) << " lies on the column " << text(column);
    ColorPicker* picker = world->FindObjectOfType<ColorPicker>();
    ASSERT_NE(picker, nullptr);
    // The picker is brought up first, so that its title is measured in the place where it is
    // shown.
    picker->StartShowNOW();
    EXPECT_TRUE(apart(sawRect, picker->TitleRect()))
        << "the saw " << text(sawRect) << " lies on the picker's title " << text(picker->TitleRect());
  }
}

TEST(ColumnClearance, APanelMovesOnlyAsFarAsTheColumnNeeds) {
  struct Case {
    float left, right, half, x;
  };
  // Free space from left to right, a panel of half width 600, and the shift expected. From -900
  // the panel's edge at -600 already fits, so 0. From -500 it must move by 100, and its right edge
  // at 700 stays below 850. Between -300 and 700 there is room for 1000 but the panel needs 1200,
  // so it is centred at (-300 + 700) / 2 = 200 and overhangs by 100 on both sides.
  for (Case c : {Case{-900, 900, 600, 0}, Case{-500, 850, 600, 100}, Case{-300, 700, 600, 200}}) {
    EXPECT_FLOAT_EQ(ColumnClearance::ClearX(c.left, c.right, c.half), c.x) << c.left;
  }
}
