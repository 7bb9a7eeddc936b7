// Missions: the draw, progress over scored rounds, the paid completion, the
// banner's texts and clips, and played custom levels.
#include <set>

#include "engine/ui/ui_text.h"
#include "game/content/missions/mission_table.h"
#include "game/progression/mission_control.h"
#include "game/state/data_manager.h"
#include "game/state/phrase_library.h"
#include "screens_fixture.h"

namespace {

// Starts a level with its state singletons in place and lets the first banner pass, so each test
// begins with a drawn mission and a quiet banner. Force then swaps in known numbers where a test
// needs them.
struct Missions : ScreensWorld {
  void SetUp() override {
    ScreensWorld::SetUp();
    // The language is chosen and the singletons are created before Main is loaded, because the
    // tests compare English texts and read DataManager.
    PhraseLibrary::SetLanguage("English");
    game::CreateStateSingletons(*world);
    Frames(1);
    world->LoadSceneNow("Main");
    RealSeconds(4.5);  // the level's first banner comes and goes
  }
  MissionControl& control() { return *MissionControl::Instance.Get(); }
  MissionManager& banner() { return *control().missionMan.Get(); }
  eng::Animator& clips() { return *banner().animator.Get(); }
  std::string Shown() {
    return banner().txtInfoMission->text + " " + banner().txtStatic->text + " " + banner().txtCoinCompleted->text;
  }
  /// Replaces the drawn mission with a known one.
  void Force(int kind, int target, int reward) {
    // Target and reward are written both to the control and to its tempMission, which a real draw
    // keeps equal. The mission sentence is not rebuilt, so after a forced mission the tests look
    // at the progress text and not at the wording.
    control().indexMission = kind;
    control().valueComplete = control().tempMission.valueComplete = target;
    control().coinComplete = control().tempMission.coinCompleted = reward;
    // Progress adds up over calls, so it must go back to zero or an earlier case would leak into
    // the next.
    control().curValue = 0;
  }
  /// The end panel's banner, with the change to the next mission when one completed.
  void EndOfRoundBanner() {
    banner().showMissionOnEndGame();
    // The change to the next mission takes time, so texts and flags may only be read after this
    // wait.
    RealSeconds(2.5);
  }
};

TEST_F(Missions, EveryDrawLiesInItsKindsRangesAndReadsAsKindTargetUnit) {
  std::set<int> kinds;
  // So many draws make it practically certain that each of the three kinds turns up, which the
  // count after the loop requires, unless a kind is very rare.
  for (int i = 0; i < 300; ++i) {
    control().RefeshMission();
    const content::MissionKind& k = content::MissionKindOf(control().indexMission);
    SCOPED_TRACE(control().infoMission);
    // Kinds count from 1. These asserts also protect the two text tables below, whose entry 0 is
    // only a filler.
    ASSERT_GE(control().indexMission, 1);
    ASSERT_LE(control().indexMission, 3);
    kinds.insert(control().indexMission);
    EXPECT_GE(control().valueComplete, k.targetMin);
    EXPECT_LE(control().valueComplete, k.targetMax);
    EXPECT_GE(control().coinComplete, k.rewardMin);
    EXPECT_LE(control().coinComplete, k.rewardMax);
    EXPECT_EQ(control().valueComplete, control().tempMission.valueComplete);
    EXPECT_EQ(control().coinComplete, control().tempMission.coinCompleted);
    const char* english[] = {"", "BREAK BONES ", "FLIP ", "FLY FOR "};
    const char* unit[] = {"", " TIMES!", " TIMES!", " SECONDS!"};
    // A draw of kind 2 with target 10 must read "FLIP 10 TIMES!", with "(0/10)" as its status.
    EXPECT_EQ(control().infoMission, english[control().indexMission] + std::to_string(control().valueComplete) +
                                         unit[control().indexMission]);
    EXPECT_EQ(control().status, "(0/" + std::to_string(control().valueComplete) + ")");
  }
  EXPECT_EQ(kinds.size(), 3u);
}

TEST_F(Missions, TheLevelStartsWithADrawnMissionOnTheBannerInWhite) {
  EXPECT_EQ(banner().txtInfoMission->text, control().infoMission);
  EXPECT_EQ(banner().txtStatic->text, control().status);
  EXPECT_EQ(banner().txtCoinCompleted->text, std::to_string(control().coinComplete));
  EXPECT_EQ(banner().txtInfoMission->color, eng::Color::White());
  EXPECT_FALSE(control().completed || control().iscompletedLOL);
}

TEST_F(Missions, OnlyTheMissionsKindCountsAndProgressRoundsHalfToEven) {
  struct Case {
    int kind;
    float bones, flips, air;
    const char* status;
  };
  // The values that do not belong to the kind are mostly 9, so counting the wrong one would change
  // the status. A target of 40 keeps each case far from completion.
  const Case cases[] = {
      {1, 2.5f, 9, 9, "(2/40)"},  // a half goes to the even neighbour
      {1, 3.5f, 0, 0, "(4/40)"},
      {2, 9, 6, 9, "(6/40)"},
      {3, 9, 9, 7.5f, "(8/40)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    Force(c.kind, 40, 100);
    control().SetCurValue(c.bones, c.flips, c.air);
    EXPECT_EQ(control().status, c.status);
    EXPECT_EQ(banner().txtStatic->text, c.status);
    EXPECT_FALSE(control().completed);
  }
}

TEST_F(Missions, AirTimeSumsOverRoundsAndCompletesOncePayingTheRewardAndCountingIt) {
  // The balance is set to a known amount, whereas the mission counter is only read, so its check
  // further down is relative.
  CoinManager::coin = 1000;
  CoinManager::UpCoin();
  const int missions = DataManager::Instance->Missions();

  Force(3, 8, 123);
  control().SetCurValue(0, 0, 3.2f);
  EXPECT_EQ(banner().txtStatic->text, "(3/8)");
  // The sum is 6.5, and the half goes to the even 6, so the mission is still short of 8.
  control().SetCurValue(5, 5, 3.3f);  // 6.5 s in all
  EXPECT_EQ(banner().txtStatic->text, "(6/8)");
  EXPECT_EQ(CoinManager::coin, 1000);

  // Forcing the same mission again clears the 6.5 s gathered so far.
  Force(3, 8, 123);
  control().SetCurValue(0, 0, 3.2f);
  // The exact sum is kept and only the total is rounded. Rounding each round first would give 3 +
  // 4 = 7 and miss the target. The rounded value also decides completion, since 7.5 itself is
  // below 8.
  control().SetCurValue(0, 0, 4.3f);  // 7.5 rounds to 8
  EXPECT_TRUE(control().completed && control().iscompletedLOL);
  // 1000 plus the reward of 123. The balance, the stored value and the label on screen must all
  // have followed.
  EXPECT_EQ(CoinManager::coin, 1123);
  EXPECT_EQ(store().GetInt("COIN"), 1123);
  EXPECT_EQ(DataManager::Instance->Missions(), missions + 1);
  EXPECT_EQ(store().GetInt("Mis"), missions + 1);
  EXPECT_EQ(gui().txtCoinmain->text, "1,123");
  // The banner keeps the finished mission until its change animation runs.
  EXPECT_EQ(banner().txtStatic->text, "(8/8)");
  EXPECT_EQ(banner().txtStatic->color, banner().colorCompleted);
  EXPECT_EQ(control().curValue, 0);  // the next mission starts from nothing
}

TEST_F(Missions, AnOvershootPaysOnceAndTheSurplusIsLost) {
  CoinManager::coin = 0;
  Force(1, 12, 50);
  // 31 against a target of 12 pays the 50 once. The 19 left over are not carried into the next
  // mission, whose progress starts at 0.
  control().SetCurValue(31, 0, 0);
  EXPECT_EQ(CoinManager::coin, 50);
  EXPECT_EQ(banner().txtStatic->text, "(31/12)");
  EXPECT_EQ(control().curValue, 0);
  // By now valueComplete belongs to the newly drawn mission, while the banner above still shows
  // the finished one.
  EXPECT_EQ(control().status, "(0/" + std::to_string(control().valueComplete) + ")");
}

TEST_F(Missions, TheEndBannerChangesToTheNextMissionOnlyAfterACompletion) {
  Force(2, 10, 60);
  control().SetCurValue(0, 4, 0);
  EndOfRoundBanner();
  EXPECT_FALSE(clips().enabled());  // nothing to change: the clips stop
  EXPECT_EQ(banner().txtStatic->text, "(4/10)");

  // Four flips from the first round plus seven make 11, which passes the target of 10.
  control().SetCurValue(0, 7, 0);
  ASSERT_TRUE(control().iscompletedLOL);
  // The control already holds the next mission although the banner does not show it yet. Its text
  // is saved here, before the banner runs the change.
  const std::string next = control().infoMission;
  EndOfRoundBanner();
  EXPECT_FALSE(control().completed || control().iscompletedLOL);
  EXPECT_EQ(banner().txtInfoMission->text, next);
  EXPECT_EQ(banner().txtStatic->text, "(0/" + std::to_string(control().valueComplete) + ")");
  EXPECT_EQ(banner().txtCoinCompleted->text, std::to_string(control().coinComplete));
  EXPECT_EQ(banner().txtInfoMission->color, eng::Color::White());
  EXPECT_TRUE(banner().gameObject().activeSelf());
}

// Playing again before the change ran must neither leave the banner on the
// finished mission nor throw away the progress made on the next one.
TEST_F(Missions, ARoundPlayedBeforeTheChangeKeepsItsProgressAndTheBannerCatchesUp) {
  Force(1, 12, 50);
  control().SetCurValue(20, 0, 0);
  const std::string finished = banner().txtInfoMission->text;
  // Force leaves the completion flags alone, so the banner's change is still pending when the next
  // round is scored.
  Force(3, 20, 100);  // the next mission, known for the test
  control().SetCurValue(0, 0, 5);
  EXPECT_TRUE(control().iscompletedLOL);
  EXPECT_EQ(banner().txtInfoMission->text, finished);
  EXPECT_EQ(banner().txtStatic->text, "(20/12)");  // no new progress under the old mission text

  EndOfRoundBanner();
  // The change clears the completion flags but must not reset the 5 s already earned.
  EXPECT_EQ(control().curValue, 5);
  EXPECT_EQ(banner().txtStatic->text, "(5/20)");
  EXPECT_EQ(banner().txtCoinCompleted->text, "100");
  EXPECT_FALSE(control().iscompletedLOL);
}

TEST_F(Missions, TheBannerShowsForThreeRealSecondsAndTheLaunchPushesItAway) {
  world->time.timeScale = 0;  // both run in real time
  control().showMission();
  // Checked at 2.9 s and again at 3.4 s, on both sides of the three seconds.
  RealSeconds(2.9);
  EXPECT_TRUE(banner().gameObject().activeSelf());
  EXPECT_TRUE(clips().IsInState("Shown"));
  RealSeconds(0.5);
  EXPECT_FALSE(banner().gameObject().activeSelf());

  banner().ShowMission();
  RealSeconds(0.5);
  // The clip starts half a second into the showing. The banner is gone after one second in all,
  // well before its normal three, so only the clip can have hidden it.
  ASSERT_TRUE(clips().Play("pressed"));
  RealSeconds(0.5);
  EXPECT_FALSE(banner().gameObject().activeSelf());
}

TEST_F(Missions, ACustomLevelShowsDashesAndNeverPays) {
  // Set before the scene is loaded, because the level start decides whether a mission is drawn.
  BadLogic::isPlayCustomize = true;
  world->LoadSceneNow("Main");
  Frames(2);
  EXPECT_EQ(banner().txtInfoMission->text, "");  // nothing drawn; it waits for the loaded level
  CoinManager::coin = 0;
  const int missions = DataManager::Instance->Missions();
  control().PlayCustomize();
  EXPECT_EQ(Shown(), "-------------- ( -/- ) ---");
  // A hundred of each value would bring any kind a long way, so the unchanged coins and mission
  // count show that scoring is ignored here.
  control().SetCurValue(100, 100, 100);
  EXPECT_EQ(CoinManager::coin, 0);
  EXPECT_EQ(DataManager::Instance->Missions(), missions);
  EXPECT_EQ(banner().txtStatic->text, "( -/- )");
  // A fresh draw must also give dashes while the flag is set.
  control().RefeshMission();
  EXPECT_EQ(control().infoMission, "--------------");
  EXPECT_EQ(control().status, "( -/- )");
  // The flag is a static and has to be put back for later tests. Only EXPECT checks are used
  // above, so a failed one does not skip this line.
  BadLogic::isPlayCustomize = false;
}

}  // namespace
