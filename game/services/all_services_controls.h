#pragma once
// The game's one door to the platform services: rewarded ads and the banner
// (through the ads controller), the leaderboards and achievements, the store
// review prompt and store page, the tracking-consent request, and sharing a
// screenshot with the best score. A persistent object; the static calls are
// safe without it (those that need its configuration then do nothing).
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/content/services_settings.h"

class AllServicesControls : public eng::Component {
 public:
  static inline eng::Ref<AllServicesControls> Instance;

  // Configuration (the boot scene sets these from the services settings).
  std::string leaderboardBestScore, leaderboardBestDistance, leaderboardTotalCoins, leaderboardBestStage,
      leaderboardCharactersUnlock, leaderboardVehiclesUnlock, leaderboardPropsUnlock, leaderboardPlayTimes;
  std::string Achievement_Newbie, Achievement_BronzeHandymanMedal, Achievement_SilverHandymanMedal,
      Achievement_GoldHandymanMedal, Achievement_BlonzeDiscovererMedal, Achievement_SilverDiscovererMedal,
      Achievement_GoldDiscovererMedal, Achievement_BlonzeCollectorMedal, Achievement_SilverCollectorMedal,
      Achievement_GoldCollectorMedal, Achievement_BronzeAspirantsMedal, Achievement_SilverAspirantsMedal,
      Achievement_GoldAspirantsMedal, Achievement_BronzeCleverMedal, Achievement_SilverCleverMedal,
      Achievement_GoldCleverMedal, Achievement_BronzeRickMedal, Achievement_SilverRickMedal,
      Achievement_GoldRickMedal;
  /// The store page link.
  static inline std::string UrlStore{services_settings::kStoreUrl};

  std::string TwoStepScreenshotName = "screenshot";
  std::string TwoStepScreenshotPath;  ///< the last saved screenshot; "" when the save failed
  std::string shareScore, shareTotalCoins, ShareContent;

  /// Shows a rewarded ad if one is loaded; the caller has set its pending flag.
  static void ShowRewardedAds();
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  /// The tracking-consent request of every home start; the answer is not used.
  static void InitAllService();
  /// Reports the eight boards when game services are signed in, else starts the sign-in.
  static void InitLeaderBoard();
  /// The home screen's board button: as InitLeaderBoard, then the boards screen.
  static void ShowLeaderboardUI();
  static void ShowAchievementUI();
  static void RequestRating();
  /// Opens the store page.
  static void RateClicked() { OpenUrl(UrlStore); }
  /// The game's store page (the end panel's rate button).
  static void OpenStorePage() { OpenUrl(UrlStore); }
  /// Shares a screenshot with the current map's best score and the wallet.
  static void ShareScreenshot();

  static void UnlockNewbie();
  static void UnlockAchievement_BronzeHandymanMedal();
  static void UnlockAchievement_SilverHandymanMedal();
  static void UnlockAchievement_GoldHandymanMedal();
  static void UnlockAchievement_BlonzeDiscovererMedal();
  static void UnlockAchievement_SilverDiscovererMedal();
  static void UnlockAchievement_GoldDiscovererMedal();
  static void UnlockAchievement_BlonzeCollectorMedal();
  static void UnlockAchievement_SilverCollectorMedal();
  static void UnlockAchievement_GoldCollectorMedal();
  static void UnlockAchievement_BronzeAspirantsMedal();
  static void UnlockAchievement_SilverAspirantsMedal();
  static void UnlockAchievement_GoldAspirantsMedal();
  static void UnlockAchievement_BronzeCleverMedal();
  static void UnlockAchievement_SilverCleverMedal();
  static void UnlockAchievement_GoldCleverMedal();
  static void UnlockAchievement_BronzeRickMedal();
  static void UnlockAchievement_SilverRickMedal();
  static void UnlockAchievement_GoldRickMedal();

  /// The services runtime has started: the boards are reported.
  void OnServicesRuntimeInitialized() { InitLeaderBoard(); }

  /// The share text for a best score and a wallet.
  static std::string ShareText(int bestScore, int coins, const std::string& link);
  /// The value of the best-score board: the best of every map's best score.
  static int BestScoreForBoard();

  /// Opens a web link through the platform (logged on a desktop).
  static void OpenUrl(const std::string& url);
  /// The link the platform was last asked to open, for tests and dumps.
  static inline std::string lastOpenedUrl;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void Unlock(std::string AllServicesControls::*field);
  void ReportLeaderboards();
  eng::Sequence ShareScreenshotSequence();
  int runtimeSubscription_ = 0;
};
