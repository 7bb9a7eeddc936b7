#pragma once
// The one persistent object that drives the ads network: the banner during a
// try, rewarded ads the player asks for in exchange for a reward, and an
// app-open ad whenever the app returns to the foreground. When a rewarded ad
// closes, watched to its end or not, every pending reward is paid in a fixed
// order (GrantPendingRewards). The static calls are safe without a
// controller: nothing is loaded then, so nothing shows.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/platform/ads_provider.h"
#include "engine/platform/app_lifecycle.h"

namespace eng {
class PlatformServices;
}

class AdsController : public eng::Component {
 public:
  static inline eng::Ref<AdsController> GetInstance;

  // Configuration (the boot scene sets these).
  std::string androidBannerID, androidRewardedVideoID, androidAppOpenID;

  /// The held rewarded ad is loaded (false before the network has started).
  static bool IsRewardLoaded();
  /// Shows the loaded rewarded ad and answers true; without one does nothing
  /// and answers false, so the caller can leave its pending flag unset.
  static bool ShowReward();
  /// A new 320×50 banner at the top; shown once it has loaded.
  static void RequestBanner();
  static void DestroyBanner();
  /// Hides the banner; only a new RequestBanner shows one again.
  static void HideBanner();
  /// Pays every pending reward, in the fixed order, clearing each flag
  /// before its grant. A grant whose scene object is gone is dropped.
  static void GrantPendingRewards();

  /// The rewarded ad's closed event: at the end of the frame, the ad is
  /// replaced and the rewards are paid.
  void HandleRewardedAdClosed();

  bool isInitialized() const { return _isInitialized; }
  bool isShowingAppOpen() const { return _isShowingAd; }
  bool holdsAppOpen() const { return _appOpen != 0; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // Counters the screens' tests read; rewardLoadedForTests lets a test
  // pretend a rewarded ad is loaded without a controller.
  static inline int bannerRequests = 0;
  static inline int bannerDestroys = 0;
  static inline int rewardShows = 0;
  static inline bool rewardLoadedForTests = false;
  /// Raised when a rewarded ad fails to show, so a button that took
  /// something for it can give it back.
  static inline eng::Event<> RewardedFailedToShow;

 private:
  eng::PlatformServices& Platform() const;
  eng::AdsProvider& Ads() const;
  void StartNetwork();
  void LoadRewardedAd();
  void HandleRewardedFailedToShow(const std::string& reason);
  void LoadAppOpenAd();
  void HandleAppStateChanged(eng::AppState state);
  void ShowAppOpenAd();
  void DropAppOpen();
  eng::Sequence Dispatch();

  eng::AdsProvider::Handle _banner = 0;    // the last banner created; its calls are no-ops once destroyed
  eng::AdsProvider::Handle _rewarded = 0;  // replaced after every close
  eng::AdsProvider::Handle _appOpen = 0;   // dropped after it is shown or fails
  bool _isShowingAd = false;
  bool _isInitialized = false;
};
