#pragma once
// The ads network as the game sees it: banners, rewarded ads and app-open
// ads behind handles. Every event is queued and delivered from Poll, which
// the frame loop calls on the main thread, never from inside the call that
// caused it, so a handler may start sequences and touch scene objects.
// Every operation on a handle that is unknown or destroyed does nothing.
#include <functional>
#include <string>

namespace eng {

enum class BannerPosition { Top, Bottom };
enum class ScreenOrientation { Landscape, Portrait };

struct RewardedListener {
  std::function<void()> onLoaded;
  std::function<void(const std::string& reason)> onFailedToLoad;
  /// The ad left the screen, watched to its end or closed early.
  std::function<void()> onClosed;
  std::function<void(const std::string& reason)> onFailedToShow;
};

struct AppOpenListener {
  std::function<void()> onPresented;
  std::function<void()> onDismissed;
  std::function<void(const std::string& reason)> onFailedToPresent;
};

class AdsProvider {
 public:
  using Handle = int;  ///< 0 is no ad
  virtual ~AdsProvider() = default;

  /// Serve ads keyed to this app only (same-app-key requests).
  virtual void SetSameAppKey(bool on) = 0;
  /// Starts the network; `onComplete` follows from Poll. May throw when the
  /// network cannot start.
  virtual void Initialize(std::function<void()> onComplete) = 0;

  virtual Handle CreateBanner(const std::string& unitId, int width, int height, BannerPosition position) = 0;
  virtual void LoadBanner(Handle banner, std::function<void()> onLoaded) = 0;
  virtual void ShowBanner(Handle banner) = 0;
  virtual void HideBanner(Handle banner) = 0;
  virtual void DestroyBanner(Handle banner) = 0;

  virtual Handle CreateRewarded(const std::string& unitId, RewardedListener listener) = 0;
  virtual void LoadRewarded(Handle ad) = 0;
  virtual bool IsRewardedLoaded(Handle ad) const = 0;
  /// Puts a loaded ad on screen; false (and nothing else) when it is not loaded.
  virtual bool ShowRewarded(Handle ad) = 0;
  virtual void DestroyRewarded(Handle ad) = 0;

  /// Requests an app-open ad; exactly one of the two callbacks follows.
  virtual void LoadAppOpen(const std::string& unitId, ScreenOrientation orientation,
                           std::function<void(Handle)> onLoaded,
                           std::function<void(const std::string& reason)> onFailed) = 0;
  virtual void ShowAppOpen(Handle ad, AppOpenListener listener) = 0;
  virtual void DestroyAppOpen(Handle ad) = 0;

  /// Advances the network to `realNow` (seconds of real time) and delivers
  /// the events due. Main thread only.
  virtual void Poll(double realNow) = 0;
};

}  // namespace eng
