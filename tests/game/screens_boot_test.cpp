// Boot and scene flow: the boot scene, the home placeholder's start, the
// black overlays and the home curtain.
#include "engine/audio/audio_source.h"
#include "game/editor/customize_gui.h"
#include "game/screens/home_scripts.h"
#include "game/screens/loadingmain.h"
#include "game/screens/loadmaincheck.h"
#include "game/screens/start_manager.h"
#include "game/state/data_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/music.h"
#include "screens_fixture.h"

namespace {

using BootFlow = ScreensWorld;

// The start button serves as the sign that the home's start panel is up; the lookup gives null as
// long as the curtain still holds it back.
bool StartPanelShown(eng::World& w) { return eng::FindUIElement(w, "btnStartPlay") != nullptr; }

// Boot leaves at 0.5 s of game time, with two frames of tolerance. The three reloads check that
// the persistent objects, which survive a scene change, don't pile up when home is loaded again.
TEST_F(BootFlow, HomeComesHalfASecondAfterBootWithOneSetOfPersistentObjects) {
  world->LoadSceneNow("Boot");
  ASSERT_TRUE(Until([this] { return !InScene("Boot"); }, 2));
  EXPECT_TRUE(InScene("Home"));
  EXPECT_GE(world->time.time, 0.5);
  EXPECT_LT(world->time.time, 0.5 + 2 * kDt);
  EXPECT_EQ(world->activeSceneIndex(), 1);
  for (int i = 0; i < 3; ++i) {
    world->LoadScene(1);  // the home reloads by its build index
    Frames(3);
  }
  EXPECT_TRUE(InScene("Home"));
  EXPECT_EQ(world->FindObjectsOfType<DataManager>(true).size(), 1u);
  EXPECT_EQ(world->FindObjectsOfType<FXSound>(true).size(), 1u);
  EXPECT_EQ(world->FindObjectsOfType<Music>(true).size(), 1u);
}

TEST_F(BootFlow, EveryHomeStartWritesItsKeysAndOnlyTheFirstGivesFiveHundredCoins) {
  // Set to true first, so that the check below proves that the home's start clears these four
  // flags.
  BadLogic::isPlayCustomize = BadLogic::isEditCustom = BadLogic::isHaveRocket = BadLogic::pause = true;
  world->LoadSceneNow("Boot");
  ASSERT_TRUE(Until([this] { return InScene("Home"); }, 2));
  EXPECT_EQ(CoinManager::coin, 500);
  EXPECT_EQ(store().GetInt("COIN"), 500);
  EXPECT_EQ(store().GetInt("_fistho"), 1);
  EXPECT_EQ(store().GetInt("isUnlockEditor"), 1);
  EXPECT_FALSE(BadLogic::isPlayCustomize || BadLogic::isEditCustom || BadLogic::isHaveRocket || BadLogic::pause);
  // The static wallet still holds 500 here. Reading 120 afterwards shows both that the store was
  // loaded and that the gift wasn't repeated.
  store().SetInt("COIN", 120);
  world->LoadScene("Home");
  Frames(2);
  EXPECT_EQ(CoinManager::coin, 120);  // the second start loads the wallet
}

TEST_F(BootFlow, AMapButtonSetsTheMapAndMainLoadsOnlyWhenTheCoverHasEnded) {
  world->LoadSceneNow("Boot");
  ASSERT_TRUE(Until([this] { return StartPanelShown(*world); }, 5));
  Tap("btnStartPlay");
  ASSERT_TRUE(Until([this] { return eng::FindUIElement(*world, "btnMap0") != nullptr; }, 1));
  // A map other than 0, so that the 0 below must come from the button.
  BadLogic::nameMap = 7;
  Tap("btnMap0");
  EXPECT_EQ(BadLogic::nameMap, 0);
  StartManager* start = StartManager::Instance.Get();
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(start->Loading->IsInState("LoadingPickOn"));  // the curtain comes back too
  // The wait is measured in unscaled time from the tap. The scene may change only once the 0.4 s
  // cover has played, so a load that comes too early fails as well as one that comes too late.
  double pressed = world->time.unscaledTime;
  ASSERT_TRUE(Until([this] { return !InScene("Home"); }, 2));
  EXPECT_TRUE(InScene("Main"));
  EXPECT_NEAR(world->time.unscaledTime - pressed, 0.4, 2 * kDt);  // the cover clip's length
}

// At time scale 0 a wait in game time would never end, so the way home has to run on real time.
// The custom-level flag is cleared at the click, before the scene changes.
TEST_F(BootFlow, TheMenuButtonReachesHomeEvenAtTimeScaleZero) {
  StartLevel();
  BadLogic::isPlayCustomize = true;
  world->time.timeScale = 0;  // as after the end panel's show
  gui().ClickToMenu();
  EXPECT_FALSE(BadLogic::isPlayCustomize);
  EXPECT_TRUE(Until([this] { return InScene("Home"); }, 0.5));
  EXPECT_EQ(world->time.timeScale, 1);  // home starts at the normal speed
}

TEST_F(BootFlow, TheCurtainKeepsCheckingUntilTheAchievementsAreLoaded) {
  world->LoadSceneNow("Boot");
  ASSERT_TRUE(Until([this] { return InScene("Home"); }, 2));
  // Home's first frame builds the list; one taken as built already leaves the flag
  // as it is, standing in for a list still loading.
  Achievements::isLoadDone = false;
  // Must be set before the next frame, or the list would be built and the loaded flag raised by
  // itself.
  world->FindObjectOfType<Achievements>()->count = 1;
  StartManager* start = StartManager::Instance.Get();
  RealSeconds(2);  // five checks come and go
  EXPECT_TRUE(start->Loading->IsInState("LoadingIdle"));
  // Asks for four events where about five are due, which leaves room for where the 2 s window
  // falls within the check's rhythm.
  EXPECT_GE(start->Loading->log().EventCount("ACheckCreatDone"), 4);
  EXPECT_FALSE(StartPanelShown(*world));
  Achievements::isLoadDone = true;
  // The flag is seen at the next check, not at once, so the panel gets up to 1.2 s for that check
  // and the curtain's exit.
  ASSERT_TRUE(Until([this] { return StartPanelShown(*world); }, 1.2));
  eng::GameObject* coins = Object("txtHomeCoin");
  EXPECT_EQ(coins->GetComponent<eng::UIText>()->text, "500");
}

// The indicator has its own animator, which has to be hidden along with the curtain. The duel
// scene then loads behind a cover too: home is still there 0.3 s after the call and gone within
// the next 0.3 s.
TEST_F(BootFlow, TheCurtainsIndicatorGoesWithItAndTheDuelOverlayLeavesForTheLobby) {
  world->LoadSceneNow("Boot");
  ASSERT_TRUE(Until([this] { return InScene("Home"); }, 2));
  eng::Animator* indicator = Object("LoadingIndicator")->GetComponent<eng::Animator>();
  EXPECT_TRUE(indicator->IsInState("IdleShown"));
  ASSERT_TRUE(Until([this] { return StartPanelShown(*world); }, 3));
  EXPECT_TRUE(indicator->IsInState("IdleHidden"));
  HomeScripts* home = world->FindObjectOfType<HomeScripts>();
  home->PvPScene();
  RealSeconds(0.3);
  EXPECT_TRUE(InScene("Home"));
  ASSERT_TRUE(Until([this] { return !InScene("Home"); }, 0.3));
  EXPECT_TRUE(InScene("PvP"));
}

// The end-of-loading step of a level's loading overlay, on its own.
struct BootLoadingEnd : ScreensWorld {
  loadingmain* loading = nullptr;
  eng::Animator* launch = nullptr;
  eng::Animator* booster = nullptr;
  CustomizeGUI* editor = nullptr;
  eng::Animator* palette = nullptr;
  // Counts how often the editor's panels were asked to show, read from the On trigger of the
  // palette.
  int showAllRequests() { return TriggerCount(*palette, "On"); }
  void SetUp() override {
    ScreensWorld::SetUp();
    world->Build("Level", [this](eng::GameObject& root) {
      // Each menu gets both triggers but no transitions, so the tests count requests without
      // depending on the real animations.
      auto make = [&](const char* name) {
        eng::AnimatorController c;
        c.AddState("Idle", 0);
        c.AddTrigger("mainon");
        c.AddTrigger("BoosterOn");
        return world->CreateObject(name, &root)->AddComponent<eng::Animator>(std::move(c));
      };
      launch = make("Launch");
      booster = make("Booster");
      loading = world->CreateObject("Loading", &root)->AddComponent<loadingmain>();
      loading->StartAnimator = launch;
      loading->Booster = booster;
      editor = world->CreateObject("Editor", &root)->AddComponent<CustomizeGUI>();
      eng::AnimatorController p;
      p.AddState("CustomPanelOff", 0);
      p.AddTrigger("On");
      palette = world->CreateObject("Palette", &root)->AddComponent<eng::Animator>(std::move(p));
      editor->PanelItem = palette;
    });
    Frames(1);
  }
};

// The inactive booster menu gets no trigger, and the launch menu still gets its own.
TEST_F(BootLoadingEnd, APlayedLevelShowsTheMenusAndSkipsAnInactiveOne) {
  booster->gameObject().SetActive(false);
  loading->ALoadingEnd();
  Frames(1);
  EXPECT_EQ(TriggerCount(*launch, "mainon"), 1);
  EXPECT_EQ(TriggerCount(*booster, "BoosterOn"), 0);
  EXPECT_EQ(showAllRequests(), 0);
}

// The panels come between 0.25 and 0.35 s after the call although the time scale is 0, so their
// delay runs in real time. With isPlayCustomize set the menus win, even though isCustomize is
// still true.
TEST_F(BootLoadingEnd, TheEditorOpenedToEditShowsItsPanelsInRealTimeInstead) {
  loading->isCustomize = true;
  world->time.timeScale = 0;
  loading->ALoadingEnd();
  RealSeconds(0.25);
  EXPECT_EQ(showAllRequests(), 0);
  RealSeconds(0.1);
  EXPECT_EQ(showAllRequests(), 1);
  EXPECT_EQ(TriggerCount(*launch, "mainon"), 0);

  BadLogic::isPlayCustomize = true;  // a saved level opened to play gets the menus
  loading->ALoadingEnd();
  Frames(1);
  EXPECT_EQ(TriggerCount(*launch, "mainon"), 1);
  EXPECT_EQ(showAllRequests(), 1);
}

// The same call is made twice, differing only in BadLogic::playing. A frame runs before each count
// so that a requested sound has time to be registered.
TEST_F(BootFlow, TheLaunchPanelsClickIsSilentWhileARoundIsPlayed) {
  StartLevel();
  loadmaincheck* check = gui()._loadmainscript.Get();
  int before = OneShots("Click2");
  BadLogic::playing = true;
  check->APlaySound();
  Frames(1);
  EXPECT_EQ(OneShots("Click2"), before);
  BadLogic::playing = false;
  check->APlaySound();
  Frames(1);
  EXPECT_EQ(OneShots("Click2"), before + 1);
}

}  // namespace
