#pragma once
// The game's entry point to the platform services. Until the services
// package is in, only the calls the screens need exist: the rewarded ad is
// forwarded to the ads controller, and links are recorded, not opened.
#include <string>

class AllServicesControls {
 public:
  /// The store page link (configuration).
  static inline std::string UrlStore = "https://play.google.com/store/apps/details?id=ragdoll.sandbox";

  /// Shows a rewarded ad if one is loaded; the caller has set its pending flag.
  static void ShowRewardedAds();
  /// Opens the store page.
  static void RateClicked() { OpenUrl(UrlStore); }
  /// The game's store page (the end panel's rate button).
  static void OpenStorePage() { OpenUrl(UrlStore); }

  /// The link the platform was last asked to open, for tests and dumps.
  static inline std::string lastOpenedUrl;
  static void OpenUrl(const std::string& url) { lastOpenedUrl = url; }
};
