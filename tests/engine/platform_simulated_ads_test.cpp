// The simulated ads network: fill after a real-time delay, a countdown that
// closes the ad by itself, early close, no fill, failed shows, and handles
// that are safe to use after they are destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/simulated_ads.h"

namespace {

using eng::SimulatedAds;

// Turns listener calls into short words, dropping the error texts, so tests compare only which
// events came and in what order. The callbacks capture this, so a Recorder must stay where it is
// for as long as an event can still arrive.
struct Recorder {
  std::vector<std::string> events;
  eng::RewardedListener Rewarded() {
    return {[this] { events.push_back("loaded"); }, [this](const std::string&) { events.push_back("no fill"); },
            [this] { events.push_back("closed"); }, [this](const std::string&) { events.push_back("failed to show"); }};
  }
};

TEST(SimulatedAds, ARewardedAdLoadsShowsCountsDownAndClosesItselfWithEveryEventFromPoll) {
  SimulatedAds ads;
  Recorder r;
  auto h = ads.CreateRewarded("unit", r.Rewarded());
  ads.LoadRewarded(h);
  ads.Poll(0.4);
  EXPECT_FALSE(ads.IsRewardedLoaded(h));
  ads.Poll(0.5);
  EXPECT_TRUE(ads.IsRewardedLoaded(h));
  EXPECT_EQ(r.events, (std::vector<std::string>{"loaded"}));

  ASSERT_TRUE(ads.ShowRewarded(h));
  EXPECT_FALSE(ads.IsRewardedLoaded(h));  // used up once shown
  ads.Poll(2.5);
  ASSERT_TRUE(ads.FullScreenAd());
  // Shown at 0.5 with 5 seconds to run, the ad has 0.5 + 5 - 2.5 = 3 left.
  EXPECT_DOUBLE_EQ(ads.FullScreenAd()->secondsLeft, 3);
  ads.Poll(5.49);
  // A hundredth of a second before the end, "loaded" is still the only event.
  EXPECT_EQ(r.events.size(), 1u);
  ads.Poll(5.5);
  EXPECT_FALSE(ads.FullScreenAd());
  EXPECT_EQ(r.events, (std::vector<std::string>{"loaded", "closed"}));
  EXPECT_FALSE(ads.ShowRewarded(h));  // a closed ad cannot be shown again
}

TEST(SimulatedAds, CloseEarlyClosesAtTheNextPollAndOnlyOnce) {
  SimulatedAds ads;
  Recorder r;
  auto h = ads.CreateRewarded("unit", r.Rewarded());
  ads.LoadRewarded(h);
  ads.Poll(1);
  ads.ShowRewarded(h);
  ads.Poll(1.5);
  ASSERT_TRUE(ads.CloseEarly());
  EXPECT_EQ(r.events.size(), 1u) << "the close must not be delivered inside the call";
  // With a close already pending, a second request is turned down.
  EXPECT_FALSE(ads.CloseEarly());
  ads.Poll(1.6);
  // The countdown would have run out at about 6, so polling at 20 shows that it does not add a
  // second "closed".
  ads.Poll(20);
  EXPECT_EQ(r.events, (std::vector<std::string>{"loaded", "closed"}));
}

TEST(SimulatedAds, NoFillAndAFailedShowAreReportedAndLeaveNothingOnScreen) {
  SimulatedAds ads;
  Recorder r;
  ads.SetFill(SimulatedAds::Kind::Rewarded, false);
  auto empty = ads.CreateRewarded("unit", r.Rewarded());
  ads.LoadRewarded(empty);
  ads.Poll(1);
  EXPECT_FALSE(ads.IsRewardedLoaded(empty));
  // Showing an ad that never filled is refused by the return value alone; no further event follows
  // "no fill".
  EXPECT_FALSE(ads.ShowRewarded(empty));
  EXPECT_EQ(r.events, (std::vector<std::string>{"no fill"}));

  ads.SetFill(SimulatedAds::Kind::Rewarded, true);
  auto h = ads.CreateRewarded("unit", r.Rewarded());
  ads.LoadRewarded(h);
  ads.Poll(2);
  ads.FailNextShow(SimulatedAds::Kind::Rewarded);
  // A forced failure looks different from a refusal: the call itself returns true, and the failure
  // arrives as an event from the next Poll.
  EXPECT_TRUE(ads.ShowRewarded(h));
  ads.Poll(2.1);
  EXPECT_FALSE(ads.FullScreenAd());
  EXPECT_EQ(r.events.back(), "failed to show");
}

TEST(SimulatedAds, ABannerDestroyedBeforeItLoadsNeverShowsAndDestroyedHandlesAreNoOps) {
  SimulatedAds ads;
  int loaded = 0;
  auto h = ads.CreateBanner("b", 320, 50, eng::BannerPosition::Top);
  ads.LoadBanner(h, [&] { ++loaded; });
  ads.DestroyBanner(h);
  // Far beyond the loading delay, so a load that had survived the destroy would have raised the
  // count by now.
  ads.Poll(5);
  EXPECT_EQ(loaded, 0);
  // Calls on a dead handle change nothing and the repeated destroy is not logged, which keeps the
  // count below at 1.
  ads.DestroyBanner(h);
  ads.HideBanner(h);
  ads.ShowBanner(h);
  EXPECT_FALSE(ads.VisibleBanner());
  EXPECT_EQ(ads.CountLog("destroy banner"), 1);

  auto shown = ads.CreateBanner("b", 320, 50, eng::BannerPosition::Top);
  ads.LoadBanner(shown, [&] { ++loaded; });
  // The clock already stands at 5, so this gives the new banner 0.2 seconds to load.
  ads.Poll(5.2);
  ads.ShowBanner(shown);
  ASSERT_TRUE(ads.VisibleBanner());
  EXPECT_EQ(ads.VisibleBanner()->width, 320);
  ads.HideBanner(shown);
  EXPECT_FALSE(ads.VisibleBanner());
}

TEST(SimulatedAds, AnAppOpenAdIsPresentedThenDismissedAfterItsCountdown) {
  SimulatedAds ads;
  SimulatedAds::Handle held = 0;
  std::vector<std::string> events;
  ads.LoadAppOpen("a", eng::ScreenOrientation::Landscape, [&](SimulatedAds::Handle h) { held = h; },
                  [&](const std::string&) { events.push_back("failed to load"); });
  ads.Poll(1);
  // The load callback is what fills in held; it starts at 0, so a value other than 0 proves that
  // the callback ran with a usable handle.
  ASSERT_NE(held, 0);
  ads.ShowAppOpen(held, {[&] { events.push_back("presented"); }, [&] { events.push_back("dismissed"); },
                         [&](const std::string&) { events.push_back("failed"); }});
  ads.Poll(1.1);
  EXPECT_EQ(ads.FullScreenAd()->kind, SimulatedAds::Kind::AppOpen);
  // The ad was shown at 1 and is gone by 4.1, a shorter countdown than the 5 seconds of a rewarded
  // ad.
  ads.Poll(4.1);
  EXPECT_EQ(events, (std::vector<std::string>{"presented", "dismissed"}));
}

TEST(SimulatedAds, SettingsFromAWordList) {
  std::vector<std::string> unknown;
  // The empty word between the two commas is skipped without being reported, while "loud" ends up
  // in the unknown list. Kinds that are not named keep their fill.
  auto s = eng::SimulatedAdsSettings::Parse("no-fill-rewarded,,fail-start,loud", &unknown);
  EXPECT_FALSE(s.rewardedFill);
  EXPECT_TRUE(s.bannerFill);
  EXPECT_TRUE(s.appOpenFill);
  EXPECT_TRUE(s.failToStart);
  EXPECT_EQ(unknown, (std::vector<std::string>{"loud"}));
  // The bare word switches off all three kinds at once, and the list of unknown words may be left
  // out.
  auto none = eng::SimulatedAdsSettings::Parse("no-fill");
  EXPECT_FALSE(none.bannerFill || none.rewardedFill || none.appOpenFill);
}

}  // namespace
