#pragma once
// Banner, rewarded and app-open ads. Until the simulated ad provider is in,
// no ad is ever loaded unless a test says so, the banner calls only count,
// and a test (or a script) closes the pretend rewarded ad, which pays the
// pending rewards the screens own.
class AdsController {
 public:
  static void RequestBanner() { ++bannerRequests; }
  static void DestroyBanner() { ++bannerDestroys; }
  static bool IsRewardLoaded() { return rewardLoadedForTests; }
  /// Shows the rewarded ad when one is loaded; otherwise nothing (the
  /// caller's pending flag stays set).
  static void ShowReward();
  /// The rewarded ad closed: grants every pending reward of the screens, in
  /// the dispatch order (double coins, the three diamonds, the coupon, the
  /// free bonus game). Paid on close, watched to the end or not.
  static void HandleRewardedAdClosed();

  static inline int bannerRequests = 0;
  static inline int bannerDestroys = 0;
  static inline int rewardShows = 0;
  /// Lets tests pretend a rewarded ad is loaded.
  static inline bool rewardLoadedForTests = false;
};
