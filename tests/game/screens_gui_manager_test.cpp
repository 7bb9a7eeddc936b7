// The in-round controller: scene start, badges, countdown, pause, play again,
// the offers' feedbacks and the offer object in the player's language.
#include "engine/core/format.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_walk.h"
#include "engine/ui/canvas.h"
#include "engine/platform/measurement_sdks.h"
#include "engine/platform/platform_services.h"
#include "game/play/ragdoll/player_movement.h"
#include "game/services/app_events_initialize.h"
#include "game/state/data_manager.h"
#include "game/state/phrase_library.h"
#include "screens_fixture.h"

namespace {

using GUIManagerFlow = ScreensWorld;

TEST_F(GUIManagerFlow, SceneStartResetsTheLevelKeysAndLocksThePauseButtonUntilTheMenuIsIn) {
  store().SetInt("numOpen", 0);
  store().SetInt("isItem", 4);
  store().SetInt("cameraTarget", 1);
  BadLogic::playing = BadLogic::pause = true;
  game::CreateStateSingletons(*world);
  Frames(1);
  world->LoadSceneNow("Main");
  EXPECT_EQ(store().GetInt("numOpen"), 1);
  EXPECT_EQ(store().GetInt("isItem"), 0);
  EXPECT_EQ(store().GetInt("cameraTarget"), 0);
  EXPECT_FALSE(BadLogic::playing || BadLogic::pause);
  Frames(1);  // the controller publishes itself before its first frame
  eng::UIButton* pause = gui().PauseBtn.Get();
  EXPECT_FALSE(pause->interactable);
  ASSERT_TRUE(Until([this] { return LaunchPanel()->IsInState("Shown"); }, 5));
  EXPECT_TRUE(pause->interactable);  // the launch panel's "mainon" ends by enabling it
}

// The white score reads on white clouds and the sun: dark copies of it lie
// round it on every side, drawn before it, and follow its text and its showing.
TEST_F(GUIManagerFlow, TheScoreHasADarkRimThatFollowsIt) {
  StartLevel();
  eng::UIText* score = ScoreManager::Instance->txtScore.Get();
  ASSERT_NE(score, nullptr);
  score->text = "12,345";
  Frames(1);
  const eng::Rect at = score->gameObject().GetComponent<eng::UIRect>()->screenRect();
  std::vector<eng::Vec2> sides;
  bool drawnBefore = true, seenScore = false;
  for (eng::Canvas* canvas : eng::CanvasesInDrawOrder(*world))
    eng::WalkCanvas(*canvas, [&](eng::GameObject& o, const eng::UIWalkState& state) {
      if (&o == &score->gameObject()) seenScore = true;
      auto* t = o.GetComponent<eng::UIText>();
      if (!t || &o == &score->gameObject() || t->text != score->text || !t->enabled()) return;
      const eng::Color c = t->DrawnColor(state);
      if (c.a < 0.5f || c.r + c.g + c.b > 0.9f) return;  // not a dark copy
      drawnBefore = drawnBefore && !seenScore;
      sides.push_back(state.screenRect.Center() - at.Center());
    });
  ASSERT_GE(sides.size(), 4u);
  EXPECT_TRUE(drawnBefore) << "the rim is drawn over the score";
  auto any = [&](auto side) { return std::any_of(sides.begin(), sides.end(), side); };
  EXPECT_TRUE(any([](eng::Vec2 d) { return d.x < -0.5f; }));
  EXPECT_TRUE(any([](eng::Vec2 d) { return d.x > 0.5f; }));
  EXPECT_TRUE(any([](eng::Vec2 d) { return d.y < -0.5f; }));
  EXPECT_TRUE(any([](eng::Vec2 d) { return d.y > 0.5f; }));

  score->gameObject().SetActive(false);
  Frames(1);
  for (auto& o : world->objects())
    if (auto* t = o->GetComponent<eng::UIText>(); t && o.get() != &score->gameObject() && t->text == "12,345") {
      EXPECT_FALSE(o->activeInHierarchy()) << o->name << " stays while the score is hidden";
    }
}

TEST_F(GUIManagerFlow, BadgesShowOneSecondLaterOnlyFromTheirThresholds) {
  struct Case {
    int vehicles, characters;
    bool vehicleBadge, characterBadge;
  };
  const Case cases[] = {{0, 1, false, false}, {1, 1, true, false}, {0, 2, false, true}, {3, 5, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vehicles << " vehicles, " << c.characters << " characters");
    SetUp();
    game::CreateStateSingletons(*world);
    Frames(1);
    DataManager& data = *DataManager::Instance;
    data.AddVehicle(c.vehicles - data.Vehicle());
    data.AddCharacter(c.characters - data.Character());
    world->LoadSceneNow("Main");
    Frames(1);
    world->time.timeScale = 0;  // the waits are in real time
    RealSeconds(0.9);
    EXPECT_FALSE(gui().statusVehicle->activeSelf());
    EXPECT_FALSE(gui().statusCharacter->activeSelf());
    RealSeconds(0.2);
    EXPECT_EQ(gui().statusVehicle->activeSelf(), c.vehicleBadge);
    EXPECT_EQ(gui().statusCharacter->activeSelf(), c.characterBadge);
    if (c.vehicleBadge) { EXPECT_EQ(gui().textStatus->text, std::to_string(c.vehicles)); }
    if (c.characterBadge) { EXPECT_EQ(gui().textStatusCharacter->text, std::to_string(c.characters)); }
  }
}

TEST_F(GUIManagerFlow, OnlyTheFirstCountdownStepHidesTheBarLaterStepsRestartThePop) {
  StartLevel();
  eng::GameObject* bar = pcm().progressBar->gameObject().parent();
  ASSERT_TRUE(bar->activeSelf());
  gui()._Countdown("3");
  EXPECT_FALSE(bar->activeSelf());
  eng::UIText* text = gui().txtCountdown.Get();
  EXPECT_TRUE(text->gameObject().activeSelf());
  EXPECT_EQ(text->text, "3");
  bar->SetActive(true);
  Frames(30);
  eng::Animator* pop = text->gameObject().GetComponent<eng::Animator>();
  EXPECT_TRUE(pop->IsInState("Still"));
  gui()._Countdown("2");
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_EQ(text->text, "2");
  EXPECT_TRUE(pop->IsInState("Pop"));
  EXPECT_EQ(pop->stateTime(), 0);
}

TEST_F(GUIManagerFlow, PauseInFlightFreezesTheBodyAndResumeGivesTheClockBackTwice) {
  StartLevel();
  eng::Animator* booster = gui().Booster.Get();
  pcm().OnStartPress();
  Frames(40);
  pcm().OnFinishPress();
  Frames(20);
  ASSERT_TRUE(BadLogic::playing);
  PlayerMovement* body = PlayerMovement::Instance.Get();
  int boosterOffs = TriggerCount(*booster, "BoosterOff");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Tap("PauseBtn");
    gui().showPause();  // a second press opens it once
    EXPECT_TRUE(gui().isPaused);
    EXPECT_TRUE(BadLogic::pause);
    EXPECT_EQ(world->time.timeScale, 0);
    eng::Vec2 at = body->gameObject().position();
    Frames(60);
    EXPECT_EQ(body->gameObject().position(), at);
    EXPECT_TRUE(gui().PauseObj->activeSelf());
    Tap("btnResume");
    EXPECT_EQ(world->time.timeScale, 1);
    EXPECT_FALSE(BadLogic::pause || gui().isPaused);
    Frames(20);
    EXPECT_NE(body->gameObject().position(), at);
    EXPECT_FALSE(gui().PauseObj->activeSelf());  // the closing clip switched it off
  }
  EXPECT_EQ(TriggerCount(*booster, "BoosterOff"), boosterOffs);  // not while a round is in play
}

TEST_F(GUIManagerFlow, PauseBeforeTheLaunchTakesTheBoosterBarAwayAndResumeBringsItBack) {
  StartLevel();
  Tap("PauseBtn");
  Frames(20);
  EXPECT_TRUE(gui().Booster->IsInState("Hidden"));
  Tap("btnResume");
  Frames(20);
  EXPECT_TRUE(gui().Booster->IsInState("Shown"));
}

TEST_F(GUIManagerFlow, PlayAgainAfterTheShowStartsAFreshTryInRealTime) {
  StartLevel();
  EndScoredRound();
  ASSERT_TRUE(score().isnewbestscore);
  UntilEndShow();
  int spawns = pcm().isStart;
  eng::Animator* overlay = gui().MoreBlack.Get();
  Tap("btnAgain");
  RealSeconds(0.1);
  EXPECT_EQ(pcm().isStart, spawns + 1);
  EXPECT_EQ(world->time.timeScale, 1);
  EXPECT_FALSE(BadLogic::pause);
  EXPECT_TRUE(LaunchPanel()->IsInState("Showing"));
  EXPECT_TRUE(gui().Booster->IsInState("Showing"));
  EXPECT_EQ(score().curScore, 0);
  EXPECT_EQ(score().totalScore, 0);
  EXPECT_EQ(score().txtScore->text, "0");
  EXPECT_FALSE(score().isnewbestscore);
  RealSeconds(0.9);
  EXPECT_EQ(TriggerCount(*overlay, "Off"), 0);
  RealSeconds(0.1);  // 1 s after the new try
  EXPECT_EQ(TriggerCount(*overlay, "Off"), 1);
  RealSeconds(0.6);
  EXPECT_TRUE(overlay->IsInState("Clear"));
  EXPECT_FALSE(endPanel().gameObject().activeSelf());
}

TEST_F(GUIManagerFlow, ADiamondFeedbackPaysAtOnceAndTheLabelFollowsOneRealSecondLater) {
  StartLevel();
  store().SetInt("isItem", 3);
  EndScoredRound();
  UntilEndShow();
  ASSERT_TRUE(Until([this] { return gui().TransitionObj->activeSelf(); }, 4));
  EXPECT_EQ(gui().StartObj->localScale, (eng::Vec2{0, 0}));
  int wallet = CoinManager::coin;
  std::string label = gui().txtCoinmain->text;
  BadLogic::isWatchVideoDiamond3 = true;
  AdsController::GrantPendingRewards();
  EXPECT_FALSE(BadLogic::isWatchVideoDiamond3);
  EXPECT_EQ(CoinManager::coin, wallet + 3000);
  EXPECT_EQ(store().GetInt("COIN"), wallet + 3000);
  for (auto* o : {&gui().FinishPopup, &gui().StartObj, &gui().MissionObj})
    EXPECT_EQ((*o)->localScale, (eng::Vec2{1, 1}));
  EXPECT_EQ(gui().Booster->gameObject().localScale, (eng::Vec2{1, 1}));
  EXPECT_FALSE(gui().TransitionObj->activeSelf());
  EXPECT_FALSE(gui().Par1->activeSelf());
  RealSeconds(0.9);
  EXPECT_EQ(gui().txtCoinmain->text, label);
  RealSeconds(0.2);
  EXPECT_EQ(gui().txtCoinmain->text, eng::FormatN0(int64_t(wallet + 3000)));
}

TEST_F(GUIManagerFlow, TheCouponFeedbackAddsOneCoupon) {
  StartLevel();
  int coupons = DataManager::Instance->Discount2();
  BadLogic::isWatchVideoDiscount = true;
  AdsController::GrantPendingRewards();
  EXPECT_EQ(DataManager::Instance->Discount2(), coupons + 1);
}

TEST_F(GUIManagerFlow, CheckLangeActivatesExactlyTheOfferOfTheLanguageAndItem) {
  StartLevel();
  const char* languages[] = {"English", "Spanish", "Arabic",  "German",     "Korean", "French",
                             "Russian", "Japanese", "Italian", "Portuguese", "Chinese"};
  const char* items[] = {"PURPLE DIAMOND", "BLUE DIAMOND", "RED DIAMOND", "COUPON", "TREASURE", "KEY"};
  auto allOffers = [this] {
    std::vector<eng::GameObject*> out;
    for (const char* l : {"English", "Spanish", "Arabic", "German", "Korean", "French", "Russian", "Japanese",
                          "Italian", "Portuguese", "Chinese"})
      for (auto& o : *gui().OffersOf(l)) out.push_back(o.Get());
    return out;
  };
  auto activeOffers = [&] {
    std::vector<eng::GameObject*> on;
    for (eng::GameObject* o : allOffers())
      if (o->activeSelf()) on.push_back(o);
    return on;
  };
  ASSERT_EQ(allOffers().size(), 66u);
  for (const char* language : languages) {
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(testing::Message() << language << " / " << items[i]);
      for (eng::GameObject* o : allOffers()) o->SetActive(false);
      store().SetString(PhraseLibrary::CurrentLanguage, language);
      store().SetString("iteamname", items[i]);
      gui().CheckLange();
      auto on = activeOffers();
      ASSERT_EQ(on.size(), 1u);
      EXPECT_EQ(on[0], (*gui().OffersOf(language))[size_t(i)].Get());
    }
  }
  for (auto [language, item] : {std::pair{"english", "KEY"}, {"German", "key"}, {"Klingon", "KEY"}}) {
    SCOPED_TRACE(testing::Message() << language << " / " << item);
    for (eng::GameObject* o : allOffers()) o->SetActive(false);
    store().SetString(PhraseLibrary::CurrentLanguage, language);
    store().SetString("iteamname", item);
    gui().CheckLange();
    EXPECT_TRUE(activeOffers().empty());
  }
}

// A launch takes the preview button away, and with it every way back to the
// launch button, until the try is reset.
TEST_F(GUIManagerFlow, ALaunchedTryCannotLaunchAgainBeforeItsReset) {
  StartLevel();
  eng::GameObject* view = pcm().btnView.Get();
  ASSERT_NE(view, nullptr) << "the preview button is the round driver's btnView";
  EXPECT_TRUE(view->activeInHierarchy());
  pcm().OnStartPress();  // the launch button's press and release
  Frames(20);
  pcm().OnFinishPress();
  Frames(1);
  EXPECT_FALSE(view->activeSelf());
  EXPECT_FALSE(pcm().btnPlay->activeSelf());
  pcm().ModeReivew(true);  // a preview that closes now
  EXPECT_FALSE(pcm().btnPlay->activeSelf());

  pcm().click_Reset();
  EXPECT_TRUE(view->activeSelf());
  EXPECT_TRUE(pcm().btnPlay->activeSelf());
  pcm().ModeReivew(false);  // before the next launch the preview still works both ways
  EXPECT_FALSE(pcm().btnPlay->activeSelf());
  pcm().ModeReivew(true);
  EXPECT_TRUE(pcm().btnPlay->activeSelf());
}

// A panel over the round takes the presses aimed at the buttons it covers.
TEST_F(GUIManagerFlow, PanelsOverTheRoundCoverThePreviewButtons) {
  StartLevel();
  ASSERT_EQ(HitAtCentreOf("btnZoomOut"), Object("btnZoomOut"));
  Tap("FreeCoinsBtn");  // a booster panel
  RealSeconds(0.5);
  EXPECT_TRUE(Within(HitAtCentreOf("btnZoomOut"), Object("FreeCoinsPanel")));
  // The pause waits too: no pause panel opens over the booster panel.
  EXPECT_TRUE(Within(HitAtCentreOf("PauseBtn"), Object("FreeCoinsPanel")));
  Tap("FreeCoinsClose");
  RealSeconds(0.5);
  ASSERT_EQ(HitAtCentreOf("btnZoomOut"), Object("btnZoomOut"));
  Tap("PauseBtn");
  RealSeconds(0.3);
  EXPECT_TRUE(Within(HitAtCentreOf("btnZoomOut"), gui().PauseObj.Get()));
  Tap("btnResume");
  RealSeconds(0.3);

  Tap("btnZoomOut");  // the preview: its done button comes a second later
  RealSeconds(1.1);
  ASSERT_EQ(HitAtCentreOf("btnDone"), Object("btnDone"));
  Tap("PauseBtn");
  RealSeconds(0.3);
  EXPECT_TRUE(Within(HitAtCentreOf("btnDone"), gui().PauseObj.Get()));
  Tap("btnResume");
  RealSeconds(0.3);
  Tap("btnDone");
  RealSeconds(1.1);

  ASSERT_EQ(HitAtCentreOf("btnZoomOut"), Object("btnZoomOut"));
  EndScoredRound();  // as a round ends, here without a launch: the preview button is still out
  UntilEndShow();
  EXPECT_TRUE(Within(HitAtCentreOf("btnZoomOut"), &endPanel().gameObject()));
}

// After a round without damage the new try starts without the old countdown,
// so its first step hides the power bar again.
TEST_F(GUIManagerFlow, ARoundWithoutDamageTakesItsCountdownAlong) {
  StartLevel();
  eng::GameObject* bar = pcm().progressBar->gameObject().parent();
  eng::GameObject* countdown = &gui().txtCountdown->gameObject();
  for (const char* step : {"3", "2", "1"}) gui()._Countdown(step);
  gui()._reset();
  Frames(1);
  EXPECT_FALSE(countdown->activeSelf());
  EXPECT_TRUE(bar->activeSelf());
  gui()._Countdown("3");
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_TRUE(countdown->activeSelf());
}

// Pausing over an open booster panel and resuming leaves the bar where the
// panel put it: away.
TEST_F(GUIManagerFlow, ResumeBringsTheBoosterBarBackOnlyWhereThePauseTookIt) {
  StartLevel();
  Tap("FreeCoinsBtn");
  RealSeconds(0.5);
  ASSERT_TRUE(gui().Booster->IsInState("Hidden"));
  int offs = TriggerCount(*gui().Booster, "BoosterOff");
  Tap("PauseBtn");
  RealSeconds(0.3);
  Tap("btnResume");
  RealSeconds(0.5);
  EXPECT_TRUE(gui().Booster->IsInState("Hidden"));
  EXPECT_EQ(TriggerCount(*gui().Booster, "BoosterOff"), offs);  // no flash of a bar that was not there
  EXPECT_EQ(HitAtCentreOf("FreeCoinsBtn"), nullptr);
}

TEST_F(GUIManagerFlow, TwoQuickPressesOnPlayAgainStartOneTry) {
  StartLevel();
  EndScoredRound();
  UntilEndShow();
  int spawns = pcm().isStart;
  Tap("btnAgain");
  Tap("btnAgain");  // the panel is still on screen
  RealSeconds(1.5);
  EXPECT_EQ(pcm().isStart, spawns + 1);
  EXPECT_EQ(TriggerCount(*gui().MoreBlack, "Off"), 1);

  EndScoredRound();  // the next panel takes its own play again
  UntilEndShow();
  Tap("btnAgain");
  RealSeconds(0.2);
  EXPECT_EQ(pcm().isStart, spawns + 2);
}

// The app-events SDK's screens freeze a round in flight until they are gone,
// whatever slow motion would write meanwhile.
TEST_F(GUIManagerFlow, TheAppEventsScreensFreezeARoundUntilTheyAreGone) {
  StartLevel();
  world->CreateObject("SdkStartup")->AddComponent<AppEventsInitialize>();
  Frames(2);
  auto& events = static_cast<eng::LocalAppEvents&>(eng::PlatformServices::Of(*world).appEvents());
  pcm().OnStartPress();
  Frames(20);
  pcm().OnFinishPress();
  Frames(5);
  PlayerMovement* body = PlayerMovement::Instance.Get();
  events.RaiseHideGame(false);
  eng::Vec2 at = body->gameObject().position();
  Frames(30);
  EXPECT_EQ(world->time.timeScale, 0);
  EXPECT_EQ(body->gameObject().position(), at);
  events.RaiseHideGame(true);
  EXPECT_EQ(world->time.timeScale, 1);
  Frames(10);
  EXPECT_NE(body->gameObject().position(), at);
}

}  // namespace
