// The ads controller over the simulated network: the grant order of a closed
// rewarded ad, early close, no fill, failed shows, the banner, the app-open
// ad on return to the foreground, and a network that does not start.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/services/no_ads_configure.h"
#include "game/state/data_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/music.h"
#include "services_fixture.h"

namespace {

using Kind = eng::SimulatedAds::Kind;
using AdsFlow = ServicesWorld;

// Tests read this before and after an ad and compare the difference, so they don't depend on the
// starting count. It needs the DataManager singleton to exist.
int Magnets() { return DataManager::Instance->Magnet(); }

TEST_F(AdsFlow, OneCloseGrantsEveryPendingFlagInTheFixedOrder) {
  game::CreateServiceSingletons(*world);
  StartLevel();
  ASSERT_TRUE(UntilRewardLoaded());
  std::vector<std::string> order;
  // -1 marks a callback that never ran, since neither expected value can be negative one: the
  // checks below want the starting coins plus 1000, and 1.
  int coinsAtCoupon = -1, numOpenAtVane = -1;
  const int startCoins = CoinManager::coin;
  // Each handler notes its name, and the first two also take a snapshot at that moment. The
  // snapshots show what had been paid before the event was raised, which the final totals could
  // not.
  int subs[] = {
      DataManager::Discount2OwnUpdated.SubscribeForWholeRun([&](int) {
        order.push_back("coupon");
        coinsAtCoupon = CoinManager::coin;
      }),
      DataManager::VaneBambooUpdated.SubscribeForWholeRun([&](int) {
        order.push_back("vane");
        numOpenAtVane = store().GetInt("numOpen");
      }),
      DataManager::MagnetUpdated.SubscribeForWholeRun([&](int) { order.push_back("magnet"); }),
  };
  // Set in the reverse of the grant order, so the order is the controller's.
  GUIManagerPVP::isDoublePVP = true;
  // The two magnet flags are separate grants: with both set, one close raises the magnet event
  // twice and adds two magnets.
  BoosterManager::isWatchVideoForMagnetTutorial = true;
  BoosterManager::isWatchVideoForMagnet = true;
  BoosterManager::isWatchVideoForVane = true;
  BadLogic::isWatchVideoDiscount = true;
  BadLogic::isWatchVideoDiamond1 = true;
  DailyEvent::isFreeAd = 2;  // only exactly 1 is pending
  const int magnets = Magnets();

  ASSERT_TRUE(AdsController::ShowReward());
  Frames(1);
  ASSERT_TRUE(ads().CloseEarly());
  Frames(1);
  // The events are static and the handlers hold references to this test's locals, so they have to
  // be removed before the function returns; otherwise a later raise would write into a dead stack
  // frame.
  DataManager::Discount2OwnUpdated.Unsubscribe(subs[0]);
  DataManager::VaneBambooUpdated.Unsubscribe(subs[1]);
  DataManager::MagnetUpdated.Unsubscribe(subs[2]);

  EXPECT_EQ(order, (std::vector<std::string>{"coupon", "vane", "magnet", "magnet"}));
  EXPECT_EQ(coinsAtCoupon, startCoins + 1000) << "the diamond comes before the coupon";
  EXPECT_EQ(numOpenAtVane, 1) << "no free open was pending";
  EXPECT_EQ(Magnets(), magnets + 2);
  EXPECT_FALSE(BadLogic::isWatchVideoDiamond1 || BadLogic::isWatchVideoDiscount);
  EXPECT_FALSE(BoosterManager::isWatchVideoForVane || BoosterManager::isWatchVideoForMagnet ||
               BoosterManager::isWatchVideoForMagnetTutorial || GUIManagerPVP::isDoublePVP);
  EXPECT_EQ(DailyEvent::isFreeAd, 2);
}

TEST_F(AdsFlow, AnAdClosedEarlyPaysAtTheEndOfThatFrameReplacesItselfAndRestoresTheVolumes) {
  // Each round calls SetUp again for a fresh world, so the ad numbers in the log and the counts
  // start over.
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    SetUp();
    Boot();
    ASSERT_TRUE(UntilRewardLoaded());
    SettingsPrefs::_sound = sound;
    // 0.5 is neither of the two expected results, 1 with sound on and 0 with it off, so the checks
    // after the close can only pass if the controller wrote the volumes itself.
    FXSound::instance->fxSound->volume = 0.5f;
    Music::instance->musicAudioSource->volume = 0.5f;
    const int magnets = Magnets();
    BoosterManager::isWatchVideoForMagnetTutorial = true;
    ASSERT_TRUE(AdsController::ShowReward());
    Frames(1);
    EXPECT_TRUE(Object("SimulatedAdPanel")->activeInHierarchy());
    RealSeconds(0.5);
    // Half a second into the ad the flag is still pending. The payment belongs to the close, not
    // to the show.
    EXPECT_EQ(Magnets(), magnets) << "nothing is paid while the ad is on screen";
    Tap("btnCloseAd");
    EXPECT_EQ(Magnets(), magnets + 1);
    EXPECT_FALSE(BoosterManager::isWatchVideoForMagnetTutorial);
    float volume = sound ? 1.0f : 0.0f;
    EXPECT_EQ(FXSound::instance->fxSound->volume, volume);
    EXPECT_EQ(Music::instance->musicAudioSource->volume, volume);
    Frames(1);
    EXPECT_FALSE(Object("SimulatedAdPanel")->activeInHierarchy());

    const auto& log = ads().log();
    // Gives the position of the first log entry equal to the line, or the log's size if there is
    // none. The comparisons below use it to check order: the close, the destroy of ad 2, the
    // creation of ad 3, then its load.
    auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
    EXPECT_EQ(ads().CountLog("destroy rewarded"), 1);
    EXPECT_LT(at("closed early rewarded 2"), at("destroy rewarded 2"));
    EXPECT_LT(at("destroy rewarded 2"), at("create rewarded 3 sim-rewarded"));
    EXPECT_LT(at("create rewarded 3 sim-rewarded"), at("load rewarded 3"));
    EXPECT_TRUE(UntilRewardLoaded()) << "the next ad is ready for the next button";
    // Long enough for any late callback to arrive. The grant cleared its flag, so nothing is left
    // to pay a second time.
    RealSeconds(10);
    EXPECT_EQ(Magnets(), magnets + 1) << "paid once";
  }
}

TEST_F(AdsFlow, AnAdLeftToItsCountdownClosesItselfInRealTimeAndPays) {
  Boot();
  ASSERT_TRUE(UntilRewardLoaded());
  const int magnets = Magnets();
  BoosterManager::isWatchVideoForMagnet = true;
  world->time.timeScale = 0;  // the end panel stops the clock; the ad runs on
  ASSERT_TRUE(AdsController::ShowReward());
  // The two waits bracket a countdown of about five seconds: nothing is paid after 4.9 s, and one
  // magnet is there after 5.1 s. With the time scale at 0, a countdown on game time would never
  // get there.
  RealSeconds(4.9);
  EXPECT_EQ(Magnets(), magnets);
  RealSeconds(0.2);
  EXPECT_EQ(Magnets(), magnets + 1);
}

TEST_F(AdsFlow, WithoutFillTheWatchBadgeIsOffAndAPressShowsNothing) {
  struct Case {
    bool fill;
    const char* status;
    float alpha;
  };
  for (Case c : {Case{true, "Free Ads", 1.0f}, Case{false, "No Ads", 0.8f}}) {
    SCOPED_TRACE(c.status);
    SetUp();
    // The fill has to be set before the singletons exist, because the controller asks for its
    // rewarded ad once at start-up and does not ask again after a no-fill.
    ads().SetFill(Kind::Rewarded, c.fill);
    // Only the objects are created, without Boot's frame, so the next check sees the controller
    // before the network has started.
    CreateSingletons();
    EXPECT_FALSE(AdsController::IsRewardLoaded()) << "nothing is loaded before the network starts";
    RealSeconds(1);
    eng::GameObject* badge = world->CreateObject("Badge");
    // The badge is built inactive and switched on once its button, text and images are assigned,
    // so that its component first runs with everything wired.
    badge->SetActive(false);
    auto* config = badge->AddComponent<NoAdsConfigure>();
    config->viewButton = badge->AddComponent<eng::UIButton>();
    config->statusInfo = world->CreateObject("Status", badge)->AddComponent<eng::UIText>();
    auto* image = world->CreateObject("Icon", badge)->AddComponent<eng::UIImage>();
    // The starting alpha of 0.3 differs from both expected values, 1 and 0.8, so a badge that
    // never touched the icon would fail. Blue has to stay at 0.6: only the alpha may change.
    image->color = eng::Color(0.2f, 0.4f, 0.6f, 0.3f);
    config->activeObjects = {image};
    badge->SetActive(true);
    Frames(1);
    EXPECT_EQ(config->statusInfo->text, c.status);
    EXPECT_EQ(config->viewButton->interactable, c.fill);
    EXPECT_EQ(image->color.a, c.alpha);
    EXPECT_EQ(image->color.b, 0.6f);
    EXPECT_EQ(AdsController::ShowReward(), c.fill);
    EXPECT_EQ(AdsController::rewardShows, c.fill ? 1 : 0);
    EXPECT_EQ(ads().CountLog("create rewarded"), 1) << "a rewarded ad that found no fill is not retried";
  }
}

TEST_F(AdsFlow, AFailedShowKeepsTheFlagLoadsAFreshAdAndTheNextClosePaysIt) {
  Boot();
  ASSERT_TRUE(UntilRewardLoaded());
  const int magnets = Magnets();
  // Affects the next rewarded show only. The second show in this test goes through without any
  // reset.
  ads().FailNextShow(Kind::Rewarded);
  BoosterManager::isWatchVideoForMagnet = true;
  AdsController::ShowReward();
  Frames(1);
  EXPECT_EQ(ads().CountLog("failed to show rewarded"), 1);
  // A failed show is not a close: the flag stays set and nothing is paid. It isn't set again
  // below, so the single magnet at the end comes from the press that failed.
  EXPECT_TRUE(BoosterManager::isWatchVideoForMagnet);
  EXPECT_EQ(platform->log().Count("rewarded ad failed to show"), 1);
  // The ad that failed is not reused. The next show has to wait until the replacement has loaded.
  ASSERT_TRUE(UntilRewardLoaded());
  ASSERT_TRUE(AdsController::ShowReward());
  Frames(1);
  ads().CloseEarly();
  Frames(1);
  EXPECT_EQ(Magnets(), magnets + 1);
}

TEST_F(AdsFlow, TheBannerShowsOnceLoadedAndEveryDestroyAfterTheFirstIsHarmless) {
  Boot();
  AdsController::RequestBanner();
  Frames(1);
  // A request only starts the load, so one frame later there is no banner yet. A quarter of a
  // second is enough for it to arrive.
  EXPECT_FALSE(ads().VisibleBanner());
  RealSeconds(0.25);
  ASSERT_TRUE(ads().VisibleBanner());
  EXPECT_EQ(ads().VisibleBanner()->unitId, "sim-banner");
  EXPECT_EQ(ads().VisibleBanner()->width, 320);
  EXPECT_EQ(ads().VisibleBanner()->height, 50);
  EXPECT_EQ(ads().VisibleBanner()->position, eng::BannerPosition::Top);
  EXPECT_TRUE(CanvasHelper::bannerShown);
  EXPECT_EQ(CanvasHelper::value, 0.0f);
  Frames(1);
  EXPECT_TRUE(Object("SimulatedBanner")->activeInHierarchy());

  // Three calls in a row end in one logged destroy. The callers don't coordinate, so a destroy
  // without a banner has to do nothing.
  AdsController::DestroyBanner();  // the end panel
  AdsController::DestroyBanner();  // then play again
  AllServicesControls::HideBanner();
  EXPECT_FALSE(ads().VisibleBanner());
  EXPECT_FALSE(CanvasHelper::bannerShown);
  EXPECT_EQ(ads().CountLog("destroy banner"), 1);
  Frames(1);
  EXPECT_FALSE(Object("SimulatedBanner")->activeInHierarchy());

  // The menu pressed before the banner loaded: it never appears.
  AdsController::RequestBanner();
  // Cancels a load that is still under way. The second of waiting that follows would be long
  // enough for the banner to appear if the load were still alive.
  AdsController::DestroyBanner();
  RealSeconds(1);
  EXPECT_FALSE(ads().VisibleBanner());
  EXPECT_FALSE(CanvasHelper::bannerShown);

  // A second request replaces the first; a hidden banner stays hidden.
  AllServicesControls::ShowBanner();
  RealSeconds(0.25);
  AllServicesControls::ShowBanner();
  RealSeconds(0.25);
  // Four creations: the first banner, the one cancelled while loading, and the two ShowBanner
  // calls. Three destroys: the first banner, the cancelled one, and the one replaced by the second
  // ShowBanner. The fourth is still visible.
  EXPECT_EQ(ads().CountLog("create banner"), 4);
  EXPECT_EQ(ads().CountLog("destroy banner"), 3);
  EXPECT_TRUE(ads().VisibleBanner());
  AllServicesControls::HideBanner();
  RealSeconds(1);
  EXPECT_FALSE(ads().VisibleBanner());
}

TEST_F(AdsFlow, AnAppOpenAdShowsOnEachReturnToTheForegroundButNeverTwiceAtOnce) {
  Boot();
  RealSeconds(1);
  // The ad has to be loaded before the app leaves; the one-second wait above is for that.
  ASSERT_TRUE(controller().holdsAppOpen());
  eng::AppLifecycle& app = platform->lifecycle();
  app.Notify(eng::AppState::Background);
  EXPECT_FALSE(ads().FullScreenAd());
  app.Notify(eng::AppState::Foreground);
  app.Notify(eng::AppState::Background);
  // Both returns fall between two frames, while the first show is still waiting to be presented.
  // The second must not start another, hence the single "Displayed" entry.
  app.Notify(eng::AppState::Foreground);  // back again before it is presented
  Frames(1);
  ASSERT_TRUE(ads().FullScreenAd());
  EXPECT_EQ(ads().FullScreenAd()->kind, Kind::AppOpen);
  EXPECT_EQ(platform->log().Count("Displayed app open ad"), 1);
  EXPECT_TRUE(controller().isShowingAppOpen());
  app.Notify(eng::AppState::Background);
  // The same round trip with the ad already on screen: a return during a showing ad must not show
  // a second.
  app.Notify(eng::AppState::Foreground);
  EXPECT_EQ(ads().CountLog("show app-open"), 1);

  RealSeconds(3.1);  // its countdown
  EXPECT_FALSE(ads().FullScreenAd());
  EXPECT_FALSE(controller().isShowingAppOpen());
  // One load from start-up and one from the dismissal. A new load for each return to the
  // foreground would make the count higher.
  EXPECT_EQ(ads().CountLog("load app-open"), 2) << "exactly one new load after the dismissal";
  // Gives the replacement ad time to load, so that the next return has one to show.
  RealSeconds(1);
  app.Notify(eng::AppState::Background);
  app.Notify(eng::AppState::Foreground);
  Frames(1);
  EXPECT_EQ(ads().CountLog("show app-open"), 2);
}

TEST_F(AdsFlow, AFailedAppOpenLoadIsLoggedOnceAndNothingShowsForTheRun) {
  // Set before Boot, since the app-open ad is requested during start-up.
  ads().SetFill(Kind::AppOpen, false);
  Boot();
  RealSeconds(1);
  platform->lifecycle().Notify(eng::AppState::Background);
  platform->lifecycle().Notify(eng::AppState::Foreground);
  RealSeconds(2);
  EXPECT_EQ(platform->log().Count("Failed to load the ad. (reason: no fill)"), 1);
  // Still one after a return to the foreground and two more seconds: neither the failure nor the
  // return triggers a retry.
  EXPECT_EQ(ads().CountLog("load app-open"), 1);
  EXPECT_EQ(ads().CountLog("show app-open"), 0);
}

TEST_F(AdsFlow, ANetworkThatDoesNotStartLeavesTheGameRunningWithoutAds) {
  ads().settings().failToStart = true;
  Boot();
  RealSeconds(1);
  // True although the network failed, so isInitialized doesn't tell whether ads are available.
  // Callers have to ask IsRewardLoaded, or look at what ShowReward returns.
  EXPECT_TRUE(controller().isInitialized());
  EXPECT_FALSE(AdsController::IsRewardLoaded());
  EXPECT_FALSE(AdsController::ShowReward());
  EXPECT_EQ(platform->log().Count("the network did not start"), 1);
}

TEST_F(AdsFlow, ASecondControllerDestroysItselfAndTheFirstKeepsItsAds) {
  Boot();
  AdsController* first = &controller();
  // Creates the service objects a second time in the same world, as loading the boot scene again
  // would. The two frames give the newcomer time to remove itself, and the network must not be
  // initialised twice.
  game::CreateServiceSingletons(*world);
  Frames(2);
  EXPECT_EQ(AdsController::GetInstance.Get(), first);
  EXPECT_EQ(world->FindObjectsOfType<AdsController>().size(), 1u);
  EXPECT_EQ(std::count(ads().log().begin(), ads().log().end(), "initialize"), 1);
}

}  // namespace
