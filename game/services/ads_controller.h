#pragma once
// Banner, rewarded and app-open ads. Until the simulated ad provider is in,
// no ad is ever loaded and the banner calls only count.
class AdsController {
 public:
  static void RequestBanner() { ++bannerRequests; }
  static void DestroyBanner() { ++bannerDestroys; }
  static bool IsRewardLoaded() { return rewardLoadedForTests; }

  static inline int bannerRequests = 0;
  static inline int bannerDestroys = 0;
  /// Lets tests pretend a rewarded ad is loaded.
  static inline bool rewardLoadedForTests = false;
};
