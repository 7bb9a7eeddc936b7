// Which panel the booster bar opens, and what the bar shows after its check.
#include "boosters_fixture.h"

// The level starts with no coins and the balance is still 0 after the tutorial, so the vane can't
// have been paid for.
TEST_F(BoosterLevel, FirstVaneComesFreeFromTheTutorialThenTheVaneButtonOpensTheUpgradePanel) {
  EnterLevel(0);
  eng::GameObject& fan = FanControl();
  Tap("VaneBtn");
  Settle();
  EXPECT_TRUE(Shown(boosters().VaneTutorial));
  EXPECT_TRUE(Hidden(boosters().BoosterAnimator));
  EXPECT_TRUE(Hidden(boosters().StartAnimator));

  Tap("VaneTutDoneBtn");
  Settle();
  EXPECT_EQ(data().VaneBamboo(), 1);
  EXPECT_EQ(store().GetInt("isTutVaneDone", 0), 1);
  EXPECT_EQ(CoinManager::coin, 0);
  EXPECT_TRUE(fan.activeSelf());  // the fan control unlocks at once
  EXPECT_TRUE(BarAndMenuBack());
  EXPECT_TRUE(boosters().VaneStatus->activeSelf());  // the bar came in again and counted it
  EXPECT_EQ(boosters().VaneNumberTxt->text, "1");

  // The same button now leads elsewhere because one vane is owned, and the buy panel must stay
  // hidden although the tutorial is done.
  Tap("VaneBtn");
  Settle();
  EXPECT_TRUE(Shown(boosters().VaneUpgradeAnimator));
  EXPECT_TRUE(Hidden(boosters().VaneBambooBuy));
}

// A vane in stock or the permanent vane leads to the upgrade panel whatever the tutorial flag
// says. Only with neither does the flag decide: 0 gives the tutorial, 1 the buy panel. So {0, 0,
// 1} expects "upgrade" even though the tutorial was never done.
TEST_F(BoosterLevel, VaneButtonChoosesItsPanelFromCountTutorialAndPermanentVane) {
  struct Case {
    int vanes, tutDone, forever;
    const char* panel;
  };
  const Case cases[] = {
      {0, 0, 0, "tutorial"}, {0, 1, 0, "buy"},     {2, 1, 0, "upgrade"},
      {0, 0, 1, "upgrade"},  {0, 1, 1, "upgrade"},
      {1, 0, 0, "upgrade"},  // vanes without the tutorial: still a panel, never a stuck menu
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vanes << " vanes, tutorial " << c.tutDone << ", forever " << c.forever);
    // Each case starts again from a fresh set-up, so no panel or count carries over from the case
    // before.
    SetUp();
    // All three keys are written each time, zeros included, because EnterLevel empties the map
    // once it has stored it.
    saved["VaneBamboo"] = c.vanes;
    saved["isTutVaneDone"] = c.tutDone;
    saved["isBuyVanForever"] = c.forever;
    EnterLevel();
    boosters().ClickedVaneBamboo();
    Settle();
    // The first panel found in its Shown state names the result, and "none" makes a case fail when
    // the click opened nothing.
    const std::string panel = Shown(boosters().VaneTutorial)          ? "tutorial"
                              : Shown(boosters().VaneBambooBuy)       ? "buy"
                              : Shown(boosters().VaneUpgradeAnimator) ? "upgrade"
                                                                      : "none";
    EXPECT_EQ(panel, c.panel);
  }
}

TEST_F(BoosterLevel, PermanentVaneShowsTheTickAndUpgradeButtonButNoCount) {
  saved["isBuyVanForever"] = 1;
  // Three vanes are stored so that a hidden count can only come from the permanent vane, not from
  // an empty stock.
  saved["VaneBamboo"] = 3;
  EnterLevel();
  EXPECT_TRUE(boosters().TickIcon->activeSelf());
  EXPECT_TRUE(boosters().UpgradeBtn->activeSelf());
  EXPECT_FALSE(boosters().VaneStatus->activeSelf());
}

TEST_F(BoosterLevel, OwnedMagnetIsEquippedAndItsButtonDisabledUntilTheyRunOut) {
  saved["MagnetOwn"] = 2;
  EnterLevel();
  EXPECT_TRUE(boosters().TickIconMagnet->activeSelf());
  EXPECT_FALSE(boosters().MagnetBtn->interactable);
  // Checked with an assert because the next line dereferences the instance.
  ASSERT_NE(PlayerMovement::Instance.Get(), nullptr);
  EXPECT_TRUE(PlayerMovement::Instance->MagnetObj->activeSelf());

  data().RemoveMagnet(2);  // two launches spend them
  // The bar is run again by hand after the stock drops from 2 to 0, then its clips get time to
  // finish before the icons are read.
  boosters().BoosterONNOW();
  Settle();
  EXPECT_FALSE(boosters().TickIconMagnet->activeSelf());
  EXPECT_TRUE(boosters().MagnetBtn->interactable);
}

TEST_F(BoosterLevel, MagnetButtonOpensTheTutorialUntilItHasBeenAnswered) {
  EnterLevel();
  Tap("MagnetBtn");
  Settle();
  EXPECT_TRUE(Shown(boosters().MagnetTutorial));
  // Closing the tutorial without taking its offer also counts as an answer: the flag is stored,
  // and the next tap goes to the buy panel.
  Tap("MagnetTutorialClose");
  Settle();
  EXPECT_EQ(store().GetInt("isTutMagnetDone", 0), 1);
  EXPECT_TRUE(BarAndMenuBack());
  Tap("MagnetBtn");
  Settle();
  EXPECT_TRUE(Shown(boosters().MagnetBuy));
  EXPECT_TRUE(Hidden(boosters().MagnetTutorial));
}

TEST_F(BoosterLevel, WatchButtonsAreEnabledOnlyWhileARewardedAdIsLoaded) {
  EnterLevel();
  for (bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "ad loaded" : "no ad");
    // Set before the panels are shown. No frame is run before the buttons are read, so the Show
    // calls themselves must update them, and the second pass proves that a disabled button is
    // enabled again.
    AdsController::rewardLoadedForTests = loaded;
    boosters().ShowFreeCoinPanel();
    boosters().ShowVaneBambooPanelBuy();
    boosters().ShowMagnetPanelTutorial();
    boosters().ShowMagnetPanelBuy();
    for (auto* b : {&boosters().FreeCoinsWatchBtn, &boosters().VaneWatchBtn, &boosters().MagnetTutorialWatchBtn,
                    &boosters().MagnetBuyWatchBtn})
      EXPECT_EQ((*b)->interactable, loaded);
  }
}

// Each button of the booster bar carries a mark of what it sells, drawn
// inside it whatever the player owns (the status dots come and go).
TEST_F(BoosterLevel, EveryBarButtonShowsAMarkOfItsBooster) {
  EnterLevel();
  for (const char* name : {"FreeCoinsBtn", "VaneBtn", "MagnetBtn"}) {
    SCOPED_TRACE(name);
    eng::GameObject* button = eng::FindUIElement(*world, name);
    ASSERT_NE(button, nullptr);
    const eng::Rect area = button->GetComponent<eng::UIRect>()->screenRect();
    int marks = 0;
    // Only direct children count as marks. Inactive ones, disabled graphics and empty texts are
    // passed over, since they put nothing on screen.
    for (eng::GameObject* child : button->children()) {
      if (!child->activeInHierarchy()) continue;
      const auto* graphic = child->GetComponent<eng::UIGraphic>();
      const auto* text = child->GetComponent<eng::UIText>();
      if (!graphic || !graphic->enabled() || (text && text->text.empty())) continue;
      const eng::Rect r = child->GetComponent<eng::UIRect>()->screenRect();
      // The centre decides, so a mark that sticks out over the button's edge still counts.
      if (area.Contains(r.Center())) ++marks;
    }
    EXPECT_GT(marks, 0);
  }
}
