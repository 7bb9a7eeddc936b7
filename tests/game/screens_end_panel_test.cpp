// The end-of-round panel: its show, double coins, the item reveal and the
// record title.
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_text.h"
#include "game/screens/titlesanimation.h"
#include "game/state/fx_sound.h"
#include "screens_fixture.h"

namespace {

using EndPanel = ScreensWorld;

eng::UIText& Row(ScoreEndGame& panel, int index) { return *panel.TEXTS[size_t(index)].Get(); }

TEST_F(EndPanel, ShowingStopsTheSoundsDestroysTheBannerAndPlaysOnePopup) {
  StartLevel();
  eng::AudioSource& fx = *FXSound::instance->fxSound;
  fx.clip = FXSound::instance->_Character[0].AirFlying;
  fx.loop = true;
  fx.Play();
  int destroys = AdsController::bannerDestroys;
  EndScoredRound();
  EXPECT_EQ(AdsController::bannerDestroys, destroys + 1);
  EXPECT_EQ(fx.clip, FXSound::instance->none);
  EXPECT_FALSE(fx.loop);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_TRUE(endPanel().gameObject().activeSelf());
  UntilEndShow();
  EXPECT_EQ(OneShots("FinishPopup0"), 1);
  EXPECT_FALSE(endPanel().anim->enabled());
  EXPECT_EQ(Row(endPanel(), 1).text, "5000");
}

struct EndPanelCoins : ScreensWorld {
  void Show(const std::string& coinsRow) {
    StartLevel();
    EndScoredRound();
    UntilEndShow();
    Row(endPanel(), 0).text = coinsRow;
    CoinManager::coin = 100;
  }
};

TEST_F(EndPanelCoins, DoubleCoinsPaysTheRowAgainOnceAndShowsBothAmounts) {
  AdsController::rewardLoadedForTests = true;  // when the panel is first made
  Show("37");
  eng::UIButton& button = *endPanel().DoubleCoinBtn.Get();
  ASSERT_TRUE(button.interactable);
  Tap("btnDoubleCoin");
  EXPECT_TRUE(ScoreEndGame::isDoubleCoin);
  EXPECT_FALSE(button.interactable);
  EXPECT_EQ(AdsController::rewardShows, 1);
  AdsController::GrantPendingRewards();
  EXPECT_FALSE(ScoreEndGame::isDoubleCoin);
  EXPECT_EQ(CoinManager::coin, 137);
  EXPECT_EQ(store().GetInt("COIN"), 137);
  EXPECT_EQ(endPanel().TextLastEarnTxt->text, "37");
  EXPECT_EQ(endPanel().TextDoubleTxt->text, "74");
  EXPECT_TRUE(endPanel().TextLastEarn->activeSelf());
  EXPECT_EQ(Row(endPanel(), 0).text, "");
  EXPECT_EQ(gui().txtCoinmain->text, "137");

  ScoreEndGame::isDoubleCoin = true;  // a second grant without a new round
  AdsController::GrantPendingRewards();
  EXPECT_EQ(CoinManager::coin, 137);
  EXPECT_EQ(endPanel().TextDoubleTxt->text, "74");
}

TEST_F(EndPanelCoins, ACustomLevelsDashesPayNothingAndLeaveTheTexts) {
  Show("---");
  ScoreEndGame::isDoubleCoin = true;
  AdsController::GrantPendingRewards();
  EXPECT_EQ(CoinManager::coin, 100);
  EXPECT_EQ(Row(endPanel(), 0).text, "---");
  EXPECT_FALSE(endPanel().TextLastEarn->activeSelf());
  EXPECT_FALSE(ScoreEndGame::isDoubleCoin);
}

TEST_F(EndPanelCoins, APressWithoutAnAdLeavesNothingPendingForALaterAd) {
  AdsController::rewardLoadedForTests = true;  // an ad at the panel's first show...
  Show("37");
  AdsController::rewardLoadedForTests = false;  // ...but none at the press
  Tap("btnDoubleCoin");
  EXPECT_FALSE(ScoreEndGame::isDoubleCoin);
  EXPECT_TRUE(endPanel().DoubleCoinBtn->interactable);
  EXPECT_EQ(AdsController::rewardShows, 0);
  BadLogic::isWatchVideoDiamond1 = true;  // an unrelated ad pays only its own reward
  AdsController::GrantPendingRewards();
  EXPECT_EQ(CoinManager::coin, 1100);
  EXPECT_EQ(Row(endPanel(), 0).text, "37");
}

TEST_F(EndPanel, TheItemRevealShowsTheObjectOfIsItem) {
  StartLevel();
  ScoreEndGame& panel = endPanel();
  const eng::Ref<eng::GameObject>* items[] = {&panel.Diamond1Obj, &panel.Diamond2Obj, &panel.Diamond3Obj,
                                             &panel.DiscountObj, &panel.FreeSpinObj, &panel.UnlockMapObj};
  for (int isItem : {0, 1, 2, 3, 4, 5, 6, 9}) {
    SCOPED_TRACE(isItem);
    for (auto* item : items) (*item)->SetActive(false);
    gui().RestartPanel();
    store().SetInt("isItem", isItem);
    panel.ACheckGetItem();
    for (int i = 0; i < 6; ++i) EXPECT_EQ((*items[i])->activeSelf(), isItem == i + 1) << "item " << i + 1;
    EXPECT_EQ(panel.TransitionObj->activeSelf(), isItem != 0);
    EXPECT_EQ(panel.Par2->activeSelf(), isItem != 0);
    float shrunk = isItem != 0 ? 0 : 1;
    for (auto* o : {&panel.FinishPopup, &panel.StartObj, &panel.MissionObj, &panel.BoosterObj})
      EXPECT_EQ((*o)->localScale.x, shrunk);
  }
}

TEST_F(EndPanel, TheRevealedItemsOfferEndsByHandingThePanelBack) {
  StartLevel();
  store().SetString("iteamname", "BLUE DIAMOND");
  gui().CheckLange();
  store().SetInt("isItem", 2);
  EndScoredRound();
  UntilEndShow();
  ASSERT_TRUE(Until([this] { return endPanel().TransitionObj->activeSelf(); }, 4));
  Tap("TransitionObj");
  eng::GameObject* dialogue = Object("DialoguePanel");
  ASSERT_TRUE(dialogue->activeSelf());
  ASSERT_TRUE(Until([this] { return Button("DialogueOption2") != nullptr; }, 3));
  Tap("DialogueOption2");  // CLOSE
  EXPECT_FALSE(dialogue->activeSelf());
  EXPECT_FALSE(endPanel().TransitionObj->activeSelf());
  EXPECT_EQ(endPanel().FinishPopup->localScale, (eng::Vec2{1, 1}));
  EXPECT_EQ(store().GetInt("isItem"), 0);  // the item is used up: the next round reveals nothing
}

TEST_F(EndPanel, AfterTheShowStopsTimeTheItemIsStillRevealedWithOrWithoutARecord) {
  for (bool record : {false, true}) {
    SCOPED_TRACE(record ? "record" : "no record");
    SetUp();
    if (!record) store().SetInt("0BESTSCORE", 1000000);
    StartLevel();
    store().SetInt("isItem", 2);
    EndScoredRound();
    UntilEndShow();
    double shown = world->time.unscaledTime;
    ASSERT_TRUE(Until([this] { return endPanel().TransitionObj->activeSelf(); }, 4));
    EXPECT_EQ(world->time.timeScale, 0);
    EXPECT_TRUE(endPanel().Diamond2Obj->activeSelf());
    EXPECT_GT(world->time.unscaledTime - shown, 1.5);
  }
}

TEST_F(EndPanel, TheRecordTitleTurnsYellowAtItsClipsEventAndPlayAgainResetsItsScale) {
  StartLevel();
  titlesanimation& title = *gui()._titles.Get();
  eng::UIText& text = *title.TitleText.Get();
  EXPECT_EQ(text.text, "!!! BROKEN COMPLETED !!!");
  EndScoredRound();  // the first round of a map is a record
  UntilEndShow();
  ASSERT_TRUE(Until([&] { return title.Title->IsInState("Change"); }, 3));
  EXPECT_EQ(text.text, "!!! BROKEN COMPLETED !!!");
  EXPECT_EQ(text.color.r, titlesanimation::kNormalColor.r);
  ASSERT_TRUE(Until([&] { return title.Title->log().EventCount("AChangeTitles") == 1; }, 1));
  EXPECT_EQ(text.text, "!!!!! NEW RECORD !!!!!");
  EXPECT_EQ(text.color.b, titlesanimation::kRecordColor.b);
  EXPECT_EQ(text.color.g, titlesanimation::kRecordColor.g);
  Frames(5);
  EXPECT_NE(text.gameObject().localScale.x, 1);
  gui().ClickAgain();
  EXPECT_EQ(text.gameObject().localScale, (eng::Vec2{1, 1}));
}

TEST_F(EndPanel, ARoundWithoutARecordKeepsTheGreyTitle) {
  store().SetInt("0BESTSCORE", 1000000);
  StartLevel();
  EndScoredRound();
  UntilEndShow();
  RealSeconds(2.5);
  titlesanimation& title = *gui()._titles.Get();
  EXPECT_EQ(title.TitleText->text, "!!! BROKEN COMPLETED !!!");
  EXPECT_EQ(title.TitleText->color.b, titlesanimation::kNormalColor.b);
  EXPECT_EQ(title.Title->log().EventCount("AChangeTitles"), 0);
}

// A record, play again, then a lower score in the same scene: the second
// panel has the grey title and no rate button, from its first frame on.
TEST_F(EndPanel, ARoundAfterARecordWithoutOneOfItsOwnShowsTheGreyTitle) {
  StartLevel();
  titlesanimation& title = *gui()._titles.Get();
  eng::GameObject* rate = score().LikeAnimator.Get();
  EndScoredRound(5000);
  UntilEndShow();
  ASSERT_TRUE(Until([&] { return title.TitleText->text == "!!!!! NEW RECORD !!!!!"; }, 3));
  EXPECT_TRUE(rate->activeSelf());

  Tap("btnAgain");
  RealSeconds(1.5);
  EndScoredRound(100);
  EXPECT_FALSE(score().isnewbestscore);
  Frames(1);
  EXPECT_EQ(title.TitleText->text, "!!! BROKEN COMPLETED !!!");
  EXPECT_FALSE(rate->activeSelf());
  UntilEndShow();
  RealSeconds(2.5);  // past the record check
  EXPECT_EQ(title.TitleText->text, "!!! BROKEN COMPLETED !!!");
  EXPECT_EQ(title.TitleText->color.b, titlesanimation::kNormalColor.b);
  EXPECT_FALSE(rate->activeSelf());
}

// The mission's progress at the end of a round is read beside the panel: no
// part of the panel or its backdrop is drawn over the banner, in a wide and
// in a 4:3 window.
TEST_F(EndPanel, TheMissionBannerStaysInSightWhileThePanelIsUp) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    SetUp();
    world->SetScreenSize(width, height);
    StartLevel();
    RealSeconds(3.5);  // the banner has come and gone, as before a launch
    EndScoredRound();
    UntilEndShow();
    RealSeconds(1.5);
    ASSERT_NE(eng::FindUIElement(*world, "MissionBanner"), nullptr);
    EXPECT_EQ(DrawnOver("MissionBanner"), std::vector<std::string>{});
    eng::Rect banner = Object("MissionBanner")->GetComponent<eng::UIRect>()->screenRect();
    EXPECT_GE(banner.min.y, 0);
    EXPECT_LE(banner.max.y, float(height));

    Tap("btnAgain");  // the next try has it back above the launch menu
    RealSeconds(1.5);
    eng::Rect again = Object("MissionBanner")->GetComponent<eng::UIRect>()->screenRect();
    EXPECT_LT(again.max.y, float(height) / 2);
  }
}

// The end panel's box follows the screen-ratio table: a 4:3 screen keeps it,
// a 20:9 one (not in the table) shrinks it.
// Beside it, the record banner and the rate button stay on screen.
TEST_F(EndPanel, TheBoxIsScaledByTheScreenRatioAndTheRecordStaysOnScreen) {
  for (auto [width, scale] : {std::pair{1440, 1.0f}, std::pair{1920, 1.0f}, std::pair{2400, 0.88f}}) {
    SCOPED_TRACE(width);
    SetUp();
    world->SetScreenSize(width, 1080);
    StartLevel();
    EXPECT_FLOAT_EQ(Object("FinishFit")->localScale.x, scale);
    EndScoredRound();  // the first round of a map is a record
    UntilEndShow();
    RealSeconds(3);
    for (const char* beside : {"NewBest", "LikeAnimator"}) {
      const eng::Rect r = Object(beside)->GetComponent<eng::UIRect>()->screenRect();
      EXPECT_GT(r.Width(), 0) << beside;
      EXPECT_LE(r.max.x, float(width)) << beside;
    }
  }
}

// The title sits between the gold dots at the box's top corners: its label
// does not reach them on a wide, a 4:3 or a 20:9 screen.
TEST_F(EndPanel, TheTitleFitsBetweenTheCornerDots) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    SetUp();
    world->SetScreenSize(width, height);
    StartLevel();
    EndScoredRound();
    UntilEndShow();
    RealSeconds(1.5);
    const eng::Rect title = Object("txtTitle")->GetComponent<eng::UIRect>()->screenRect();
    const eng::Rect left = Object("ParticleObj")->GetComponent<eng::UIRect>()->screenRect();
    const eng::Rect right = Object("ParticleObj2")->GetComponent<eng::UIRect>()->screenRect();
    EXPECT_GT(title.Width(), 0);
    EXPECT_GE(title.min.x, left.max.x);
    EXPECT_LE(title.max.x, right.min.x);
  }
}

}  // namespace
