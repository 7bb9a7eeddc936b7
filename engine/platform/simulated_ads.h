#pragma once
// An ads network that needs no network: loads fill after a short real-time
// delay, a rewarded or app-open ad stays "on screen" for a countdown of real
// seconds and then closes itself, and a banner is a rectangle to draw.
// Tests and scripts can refuse fill, make the next show fail, or close the
// ad on screen early. Everything it does is written to its log.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ads_provider.h"

namespace eng {

struct SimulatedAdsSettings {
  double bannerLoadSeconds = 0.2;
  double rewardedLoadSeconds = 0.5;
  double appOpenLoadSeconds = 0.5;
  double rewardedSeconds = 5;  ///< countdown of a rewarded ad on screen
  double appOpenSeconds = 3;
  bool bannerFill = true;
  bool rewardedFill = true;
  bool appOpenFill = true;
  bool failToStart = false;  ///< Initialize throws

  /// Settings from a comma list such as "no-fill-rewarded,fail-start"
  /// (words: no-fill, no-fill-banner, no-fill-rewarded, no-fill-app-open,
  /// fail-start). Unknown words are reported in `unknown`.
  static SimulatedAdsSettings Parse(std::string_view words, std::vector<std::string>* unknown = nullptr);
};

class SimulatedAds : public AdsProvider {
 public:
  enum class Kind { Banner, Rewarded, AppOpen };
  /// The full-screen ad on screen.
  struct OnScreen {
    Kind kind;
    Handle handle;
    double secondsLeft;
  };
  struct BannerView {
    Handle handle;
    std::string unitId;
    int width, height;
    BannerPosition position;
  };

  explicit SimulatedAds(SimulatedAdsSettings settings = {}) : settings_(settings) {}

  SimulatedAdsSettings& settings() { return settings_; }
  /// Fill for later loads of a kind (loads already under way keep theirs).
  void SetFill(Kind kind, bool fill);
  /// The next show of `kind` fails to show instead.
  void FailNextShow(Kind kind) { failNextShow_[int(kind)] = true; }
  /// Closes the full-screen ad on screen now (its close event follows at
  /// the next Poll); false when none is showing.
  bool CloseEarly();
  std::optional<OnScreen> FullScreenAd() const;
  std::optional<BannerView> VisibleBanner() const;
  bool initialized() const { return initialized_; }
  bool sameAppKey() const { return sameAppKey_; }
  const std::vector<std::string>& log() const { return log_; }
  /// How many log lines start with `prefix`.
  int CountLog(std::string_view prefix) const;

  void SetSameAppKey(bool on) override { sameAppKey_ = on; }
  void Initialize(std::function<void()> onComplete) override;
  Handle CreateBanner(const std::string& unitId, int width, int height, BannerPosition position) override;
  void LoadBanner(Handle banner, std::function<void()> onLoaded) override;
  void ShowBanner(Handle banner) override;
  void HideBanner(Handle banner) override;
  void DestroyBanner(Handle banner) override;
  Handle CreateRewarded(const std::string& unitId, RewardedListener listener) override;
  void LoadRewarded(Handle ad) override;
  bool IsRewardedLoaded(Handle ad) const override;
  bool ShowRewarded(Handle ad) override;
  void DestroyRewarded(Handle ad) override;
  void LoadAppOpen(const std::string& unitId, ScreenOrientation orientation, std::function<void(Handle)> onLoaded,
                   std::function<void(const std::string&)> onFailed) override;
  void ShowAppOpen(Handle ad, AppOpenListener listener) override;
  void DestroyAppOpen(Handle ad) override;
  void Poll(double realNow) override;

 private:
  enum class State { Created, Loading, Loaded, FailedToLoad, Showing, Hidden, Done };
  struct Ad {
    Kind kind;
    std::string unitId;
    State state = State::Created;
    double due = 0;  // when the load or the countdown ends
    bool fill = true;
    int width = 0, height = 0;
    BannerPosition position = BannerPosition::Top;
    std::function<void()> onBannerLoaded;
    RewardedListener rewarded;
    std::function<void(Handle)> onAppOpenLoaded;
    std::function<void(const std::string&)> onAppOpenFailed;
    AppOpenListener appOpen;
  };
  Ad* Find(Handle h, Kind kind);
  const Ad* Find(Handle h, Kind kind) const;
  Handle Add(Ad ad);
  void Note(std::string line) { log_.push_back(std::move(line)); }
  void Later(std::function<void()> event) { queue_.push_back(std::move(event)); }
  bool FullScreenBusy() const;
  bool TakeFailNextShow(Kind kind);
  void Finish(Handle h, Ad& ad);
  static const char* Name(Kind kind);

  SimulatedAdsSettings settings_;
  std::map<Handle, Ad> ads_;
  std::vector<std::function<void()>> queue_;
  std::vector<std::string> log_;
  Handle next_ = 1;
  double now_ = 0;
  bool initialized_ = false;
  bool sameAppKey_ = false;
  bool failNextShow_[3] = {false, false, false};
};

}  // namespace eng
