// Buying boosters for coins, the vane upgrade ladder and the watch-an-ad
// alternatives.
#include "boosters_fixture.h"
#include "engine/ui/ui_rect.h"

namespace {
using Op = void (BoosterManager::*)();
}

// Each row runs once with 499 coins and once with 500, the two sides of the price. The table holds
// member pointers, so one body can open a panel, buy from it and read the matching count for vanes
// and magnets alike.
TEST_F(BoosterLevel, BoosterPurchasesChargeFiveHundredOrShowTheNoticeAndChangeNothing) {
  struct Case {
    const char* what;
    Op open, buy;
    eng::Ref<eng::Animator> BoosterManager::*panel;
    int (DataManager::*count)() const;
  };
  const Case cases[] = {
      {"vane", &BoosterManager::ShowVaneBambooPanelBuy, &BoosterManager::BuyVane, &BoosterManager::VaneBambooBuy,
       &DataManager::VaneBamboo},
      {"magnet", &BoosterManager::ShowMagnetPanelBuy, &BoosterManager::BuyMagnet, &BoosterManager::MagnetBuy,
       &DataManager::Magnet},
      {"magnet from its tutorial", &BoosterManager::ShowMagnetPanelTutorial, &BoosterManager::BuyMagnetTutorial,
       &BoosterManager::MagnetTutorial, &DataManager::Magnet},
  };
  for (const Case& c : cases)
    for (int coins : {499, 500}) {
      SCOPED_TRACE(testing::Message() << c.what << " with " << coins << " coins");
      SetUp();
      EnterLevel(coins);
      // Taken only after EnterLevel, because the manager instance comes with the scene that was
      // just loaded.
      BoosterManager& b = boosters();
      (b.*c.open)();
      Settle();
      (b.*c.buy)();
      Settle();
      const bool bought = coins >= 500;
      EXPECT_EQ((data().*c.count)(), bought ? 1 : 0);
      EXPECT_EQ(CoinManager::coin, bought ? 0 : 499);
      // The stored wallet must agree with the one in memory. The default of -1 keeps a missing key
      // from passing as an empty wallet.
      EXPECT_EQ(store().GetInt("COIN", -1), bought ? 0 : 499);
      EXPECT_EQ(NoticeShowing(), !bought);
      EXPECT_EQ(Shown(b.*c.panel), !bought);  // too few coins keeps the panel open
      if (bought) { EXPECT_TRUE(BarAndMenuBack()); }
    }
}

// The fan control is made after the level has loaded and starts inactive, so it can only be active
// at the end because the purchase switched it on. No Settle follows the tap, which is what "at
// once" means here.
TEST_F(BoosterLevel, BoughtVaneUnlocksTheFanControlAtOnce) {
  saved["isTutVaneDone"] = 1;
  EnterLevel(500);
  eng::GameObject& fan = FanControl();
  boosters().ClickedVaneBamboo();
  Settle();
  Tap("VaneBuyBtn");
  EXPECT_TRUE(fan.activeSelf());
}

// The wallet of 5250 is the exact sum of the four prices, 500 + 1,000 + 1,500 + 2,250. It
// therefore falls to 4750, 3750, 2250 and finally 0, and a wrong charge at one step shows in the
// steps after it.
TEST_F(BoosterLevel, UpgradeLadderChargesAddsFlyingTimeAndLabelsTheNextStep) {
  struct Step {
    int coinsAfter;
    float flyingAfter;
    const char* levelPhrase;
    std::string priceLabel;
  };
  EnterLevel(5250);
  // Each row holds the state after its upgrade, so the price label is that of the following step:
  // after paying 500 the button reads "1,000". The last row has no following step and shows a
  // phrase instead of a price.
  const Step steps[] = {
      {4750, 6.0f, "Level2Now", "1,000"},
      {3750, 8.0f, "Level3Now", "1,500"},
      {2250, 10.0f, "Level4Now", "2,250"},
      {0, 13.0f, "LevelMaxNow", TranslatePhrase("Fulled")},
  };
  BoosterManager& b = boosters();
  b.ShowVaneBambooPanelUpgrade();
  Settle();
  EXPECT_EQ(b.lvtxt->text, TranslatePhrase("Level1Now"));
  EXPECT_EQ(b.PriceUpgardeTxt->text, "500");
  // Counted before the first upgrade, so that only the difference is compared later and earlier
  // plays of the same sound do not matter.
  const int upgradeSounds = OneShots(FXSound::instance->Upgrade->name());
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(testing::Message() << "upgrade " << i + 1);
    b.UpgradeVane();
    EXPECT_EQ(CoinManager::coin, steps[i].coinsAfter);
    EXPECT_EQ(store().GetInt("LevelVane", -1), int(i) + 1);
    EXPECT_EQ(b.lv, int(i) + 1);
    EXPECT_FLOAT_EQ(data().TimeFlying(), steps[i].flyingAfter);
    EXPECT_EQ(b.lvtxt->text, TranslatePhrase(steps[i].levelPhrase));
    EXPECT_EQ(b.PriceUpgardeTxt->text, steps[i].priceLabel);
    // Entry 0 belongs to the vane before any upgrade, hence the offset: the first pass, with i =
    // 0, expects entry 1.
    EXPECT_EQ(b.LevelIMG->color, b.spriteLevel[i + 1]);
  }
  // Four upgrades give three plays of the ordinary sound, because the one that reaches the top
  // plays the completion sound instead.
  EXPECT_EQ(OneShots(FXSound::instance->Upgrade->name()) - upgradeSounds, 3);
  EXPECT_EQ(OneShots(FXSound::instance->UpgradeComplete->name()), 1);
  EXPECT_FALSE(b.CoinIconIMG->activeSelf());
  // With the coin icon hidden, the label sits at its parent's origin rather than beside the icon.
  EXPECT_EQ(b.PriceUpgardeTxt->gameObject().GetComponent<eng::UIRect>()->localPosition(), (eng::Vec2{0, 0}));
  EXPECT_TRUE(Shown(b.VaneUpgradeAnimator));  // stays open for the next level

  // Far more than any step costs, so only the level limit can be what stops this upgrade.
  CoinManager::coin = 10000;
  b.UpgradeVane();  // at the top nothing happens
  EXPECT_EQ(CoinManager::coin, 10000);
  EXPECT_EQ(store().GetInt("LevelVane", -1), 4);
  EXPECT_FLOAT_EQ(data().TimeFlying(), 13.0f);

  // A later visit opens the panel at the top level.
  world->LoadSceneNow("Main");
  // The instance is tested first because boosters() dereferences it, and it may not be there yet
  // while the reloaded scene starts.
  ASSERT_TRUE(Until([this] { return BoosterManager::Instance && boosters().BoosterAnimator->IsInState("Shown"); }, 5));
  boosters().ShowVaneBambooPanelUpgrade();
  EXPECT_EQ(boosters().lvtxt->text, TranslatePhrase("LevelMaxNow"));
  EXPECT_FALSE(boosters().CoinIconIMG->activeSelf());
}

// At level 1 the next step costs 1,000, so 999 is one coin short. Wallet, stored level, flying
// time and price label must all stay as they were.
TEST_F(BoosterLevel, UpgradeWithTooFewCoinsShowsTheNoticeAndChangesNothing) {
  saved["LevelVane"] = 1;
  EnterLevel(999);
  const float flying = data().TimeFlying();
  boosters().ShowVaneBambooPanelUpgrade();
  boosters().UpgradeVane();
  Settle();
  EXPECT_TRUE(NoticeShowing());
  EXPECT_TRUE(Shown(boosters().VaneUpgradeAnimator));
  EXPECT_EQ(CoinManager::coin, 999);
  EXPECT_EQ(store().GetInt("LevelVane", -1), 1);
  EXPECT_FLOAT_EQ(data().TimeFlying(), flying);
  EXPECT_EQ(boosters().PriceUpgardeTxt->text, "1,000");
}

// Follows one reward through both halves: pressing watch raises the row's flag and shows the ad
// but leaves the bar and menu hidden, and only the grant clears the flag, adds one booster and
// brings them back.
TEST_F(BoosterLevel, BoosterAdPaysWhenItClosesAndOnlyThenBringsTheLaunchMenuBack) {
  struct Case {
    const char* what;
    Op open, watch;
    bool* flag;
    int (DataManager::*count)() const;
  };
  const Case cases[] = {
      {"vane", &BoosterManager::ShowVaneBambooPanelBuy, &BoosterManager::WatchVideoForVaneBamboo,
       &BoosterManager::isWatchVideoForVane, &DataManager::VaneBamboo},
      {"magnet", &BoosterManager::ShowMagnetPanelBuy, &BoosterManager::WatchVideoForMagnetBuy,
       &BoosterManager::isWatchVideoForMagnet, &DataManager::Magnet},
      {"magnet tutorial", &BoosterManager::ShowMagnetPanelTutorial, &BoosterManager::WatchVideoForMagnetTutorial,
       &BoosterManager::isWatchVideoForMagnetTutorial, &DataManager::Magnet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    EnterLevel();
    AdsController::rewardLoadedForTests = true;
    BoosterManager& b = boosters();
    b.ClickedMagnet();  // any opening hides the bar and the menu first
    (b.*c.open)();
    Settle();
    (b.*c.watch)();
    Settle();
    EXPECT_TRUE(*c.flag);
    EXPECT_EQ(AdsController::rewardShows, 1);
    EXPECT_TRUE(Hidden(b.BoosterAnimator));
    EXPECT_TRUE(Hidden(b.StartAnimator));

    AdsController::GrantPendingRewards();  // the ad closes
    Settle();
    EXPECT_FALSE(*c.flag);
    EXPECT_EQ((data().*c.count)(), 1);
    EXPECT_TRUE(BarAndMenuBack());
  }
}

// Unlike the test above, this one never marks a rewarded ad as loaded. The watch methods are
// called directly, which gets past the disabled buttons, so the methods themselves must cope with
// having no ad.
TEST_F(BoosterLevel, WatchPressedWithoutAnAdRequestsNothingAndGivesTheLaunchMenuBack) {
  struct Case {
    Op open, watch;
    eng::Ref<eng::Animator> BoosterManager::*panel;
  };
  const Case cases[] = {
      {&BoosterManager::ClickedFreeCoins, &BoosterManager::WatchVideoForFreeCoins, &BoosterManager::FreeCoins},
      {&BoosterManager::ShowVaneBambooPanelBuy, &BoosterManager::WatchVideoForVaneBamboo,
       &BoosterManager::VaneBambooBuy},
      {&BoosterManager::ShowMagnetPanelBuy, &BoosterManager::WatchVideoForMagnetBuy, &BoosterManager::MagnetBuy},
      {&BoosterManager::ClickedMagnet, &BoosterManager::WatchVideoForMagnetTutorial,
       &BoosterManager::MagnetTutorial},
  };
  for (const Case& c : cases) {
    SetUp();
    EnterLevel();
    BoosterManager& b = boosters();
    b.ClickedFreeCoins();  // any opening hides the bar and the menu first
    (b.*c.open)();
    Settle();
    // An assertion that ends the test, since a panel that never opened would make the later check
    // for a hidden panel pass without proving anything.
    ASSERT_TRUE(Shown(b.*c.panel));
    (b.*c.watch)();
    Settle();
    EXPECT_EQ(AdsController::rewardShows, 0);
    // All four flags are checked, not just the row's own, because one left raised would mark a
    // reward as awaited although no ad was shown.
    EXPECT_FALSE(BoosterManager::isWatchVideoForVane || BoosterManager::isWatchVideoForMagnet ||
                 BoosterManager::isWatchVideoForMagnetTutorial || BoosterManager::isWatchVideoForFreeCoins);
    EXPECT_TRUE(BarAndMenuBack());  // without it the try could never be launched
    EXPECT_TRUE(Hidden(b.*c.panel));
  }
}
