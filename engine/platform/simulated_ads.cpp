/*
 * Plays the part of an ads network by moving each ad through a small state machine, with time and
 * callbacks both driven by Poll. Ads live in one map, and due times count from the time of the
 * last Poll. Callbacks don't run inside the call that causes them: they are queued and run at the
 * end of a Poll, after the pass over the map, so a handler may create, show or destroy ads. Calls
 * with an unknown handle, or one of another kind, do nothing.
 */
#include "engine/platform/simulated_ads.h"

#include <stdexcept>
#include <utility>

namespace eng {

// Words are matched exactly, without trimming. With "no-fill-banner,,oops" the banner flag goes
// false, the empty word is skipped and "oops" is appended to unknown if the caller passed one.
SimulatedAdsSettings SimulatedAdsSettings::Parse(std::string_view words, std::vector<std::string>* unknown) {
  SimulatedAdsSettings s;
  while (!words.empty()) {
    size_t comma = words.find(',');
    std::string_view w = words.substr(0, comma);
    // npos + 1 would wrap round to 0 and give back the same text, so the last word empties the
    // view to end the loop.
    words = comma == std::string_view::npos ? std::string_view{} : words.substr(comma + 1);
    if (w.empty()) continue;
    if (w == "no-fill") s.bannerFill = s.rewardedFill = s.appOpenFill = false;
    else if (w == "no-fill-banner") s.bannerFill = false;
    else if (w == "no-fill-rewarded") s.rewardedFill = false;
    else if (w == "no-fill-app-open") s.appOpenFill = false;
    else if (w == "fail-start") s.failToStart = true;
    else if (unknown) unknown->emplace_back(w);
  }
  return s;
}

const char* SimulatedAds::Name(Kind kind) {
  switch (kind) {
    case Kind::Banner: return "banner";
    case Kind::Rewarded: return "rewarded";
    case Kind::AppOpen: return "app-open";
  }
  return "?";
}

// Checking the kind as well keeps a banner handle from working in a rewarded call. The pointer
// outlives additions to the map, but not the erase of this ad.
SimulatedAds::Ad* SimulatedAds::Find(Handle h, Kind kind) {
  auto it = ads_.find(h);
  return it != ads_.end() && it->second.kind == kind ? &it->second : nullptr;
}
const SimulatedAds::Ad* SimulatedAds::Find(Handle h, Kind kind) const {
  auto it = ads_.find(h);
  return it != ads_.end() && it->second.kind == kind ? &it->second : nullptr;
}

// Handles count up from 1 and are not reused, so the handle of a destroyed ad finds nothing rather
// than a newer ad.
SimulatedAds::Handle SimulatedAds::Add(Ad ad) {
  Handle h = next_++;
  ads_.emplace(h, std::move(ad));
  return h;
}

void SimulatedAds::SetFill(Kind kind, bool fill) {
  switch (kind) {
    case Kind::Banner: settings_.bannerFill = fill; break;
    case Kind::Rewarded: settings_.rewardedFill = fill; break;
    case Kind::AppOpen: settings_.appOpenFill = fill; break;
  }
}

// Plain prefix match: "load" also counts "loaded" lines, and "show banner 1" also counts banner
// 12.
int SimulatedAds::CountLog(std::string_view prefix) const {
  int n = 0;
  for (const auto& line : log_) n += line.starts_with(prefix);
  return n;
}

bool SimulatedAds::FullScreenBusy() const { return FullScreenAd().has_value(); }

// At most one ad can match, because both full-screen shows fail while FullScreenBusy. Due at 15
// with the last Poll at 12 gives 3 seconds left; a passed due time gives 0.
std::optional<SimulatedAds::OnScreen> SimulatedAds::FullScreenAd() const {
  for (const auto& [h, ad] : ads_)
    if (ad.kind != Kind::Banner && ad.state == State::Showing)
      return OnScreen{ad.kind, h, ad.due > now_ ? ad.due - now_ : 0};
  return std::nullopt;
}

std::optional<SimulatedAds::BannerView> SimulatedAds::VisibleBanner() const {
  for (const auto& [h, ad] : ads_)
    if (ad.kind == Kind::Banner && ad.state == State::Showing)
      return BannerView{h, ad.unitId, ad.width, ad.height, ad.position};
  return std::nullopt;
}

// Reads and clears the flag in one step, so one FailNextShow fails one show.
bool SimulatedAds::TakeFailNextShow(Kind kind) {
  return std::exchange(failNextShow_[int(kind)], false);
}

void SimulatedAds::Initialize(std::function<void()> onComplete) {
  Note("initialize");
  // Throws before anything is queued, so after a failed start onComplete isn't called, though the
  // log keeps the attempt.
  if (settings_.failToStart) throw std::runtime_error("the simulated ads network was told not to start");
  Later([this, onComplete = std::move(onComplete)] {
    initialized_ = true;
    Note("initialized");
    if (onComplete) onComplete();
  });
}

// --- Banner -------------------------------------------------------------------

SimulatedAds::Handle SimulatedAds::CreateBanner(const std::string& unitId, int width, int height,
                                                BannerPosition position) {
  Ad ad{Kind::Banner, unitId};
  ad.width = width;
  ad.height = height;
  ad.position = position;
  Handle h = Add(std::move(ad));
  Note("create banner " + std::to_string(h) + " " + unitId + " " + std::to_string(width) + "x" +
       std::to_string(height) + (position == BannerPosition::Top ? " top" : " bottom"));
  return h;
}

// Works once per banner: a second load is ignored and its callback dropped. Fill is fixed here, so
// a later SetFill doesn't change this load.
void SimulatedAds::LoadBanner(Handle h, std::function<void()> onLoaded) {
  Ad* ad = Find(h, Kind::Banner);
  if (!ad || ad->state != State::Created) return;
  ad->state = State::Loading;
  // With the last Poll at 10 and 0.2 seconds to load, the first Poll at 10.2 or later finishes it.
  ad->due = now_ + settings_.bannerLoadSeconds;
  ad->fill = settings_.bannerFill;
  ad->onBannerLoaded = std::move(onLoaded);
  Note("load banner " + std::to_string(h));
}

void SimulatedAds::ShowBanner(Handle h) {
  Ad* ad = Find(h, Kind::Banner);
  if (!ad || (ad->state != State::Loaded && ad->state != State::Hidden)) return;
  ad->state = State::Showing;
  Note("show banner " + std::to_string(h));
}

void SimulatedAds::HideBanner(Handle h) {
  Ad* ad = Find(h, Kind::Banner);
  if (!ad || ad->state != State::Showing) return;
  ad->state = State::Hidden;
  Note("hide banner " + std::to_string(h));
}

void SimulatedAds::DestroyBanner(Handle h) {
  if (!Find(h, Kind::Banner)) return;
  ads_.erase(h);
  Note("destroy banner " + std::to_string(h));
}

// --- Rewarded -----------------------------------------------------------------

SimulatedAds::Handle SimulatedAds::CreateRewarded(const std::string& unitId, RewardedListener listener) {
  Ad ad{Kind::Rewarded, unitId};
  ad.rewarded = std::move(listener);
  Handle h = Add(std::move(ad));
  Note("create rewarded " + std::to_string(h) + " " + unitId);
  return h;
}

void SimulatedAds::LoadRewarded(Handle h) {
  Ad* ad = Find(h, Kind::Rewarded);
  if (!ad || ad->state != State::Created) return;
  ad->state = State::Loading;
  ad->due = now_ + settings_.rewardedLoadSeconds;
  ad->fill = settings_.rewardedFill;
  Note("load rewarded " + std::to_string(h));
}

bool SimulatedAds::IsRewardedLoaded(Handle h) const {
  const Ad* ad = Find(h, Kind::Rewarded);
  return ad && ad->state == State::Loaded;
}

// True means that the ad was used up and an outcome follows through the listener, even for a
// failed show; false means it wasn't loaded and no event comes.
bool SimulatedAds::ShowRewarded(Handle h) {
  Ad* ad = Find(h, Kind::Rewarded);
  if (!ad || ad->state != State::Loaded) return false;
  // The flag is tested first, so it is spent even when another ad is already on screen.
  if (TakeFailNextShow(Kind::Rewarded) || FullScreenBusy()) {
    ad->state = State::Done;  // a shown ad is used up, whether it made it to the screen or not
    Note("failed to show rewarded " + std::to_string(h));
    // The callback is copied, so the event still works if the ad is destroyed before the next
    // Poll.
    Later([cb = ad->rewarded.onFailedToShow] {
      if (cb) cb("the simulated ad could not be shown");
    });
    return true;
  }
  ad->state = State::Showing;
  ad->due = now_ + settings_.rewardedSeconds;
  Note("show rewarded " + std::to_string(h));
  return true;
}

void SimulatedAds::DestroyRewarded(Handle h) {
  if (!Find(h, Kind::Rewarded)) return;
  ads_.erase(h);
  Note("destroy rewarded " + std::to_string(h));
}

// --- App open -----------------------------------------------------------------

void SimulatedAds::LoadAppOpen(const std::string& unitId, ScreenOrientation orientation,
                               std::function<void(Handle)> onLoaded, std::function<void(const std::string&)> onFailed) {
  Ad ad{Kind::AppOpen, unitId};
  ad.state = State::Loading;
  ad.due = now_ + settings_.appOpenLoadSeconds;
  ad.fill = settings_.appOpenFill;
  ad.onAppOpenLoaded = std::move(onLoaded);
  ad.onAppOpenFailed = std::move(onFailed);
  Handle h = Add(std::move(ad));
  Note("load app-open " + std::to_string(h) + " " + unitId +
       (orientation == ScreenOrientation::Landscape ? " landscape" : " portrait"));
}

void SimulatedAds::ShowAppOpen(Handle h, AppOpenListener listener) {
  Ad* ad = Find(h, Kind::AppOpen);
  if (!ad) return;
  // The state is tested first, so an ad that isn't loaded leaves a pending FailNextShow for a
  // later one.
  if (ad->state != State::Loaded || TakeFailNextShow(Kind::AppOpen) || FullScreenBusy()) {
    ad->state = State::Done;
    Note("failed to present app-open " + std::to_string(h));
    Later([cb = std::move(listener.onFailedToPresent)] {
      if (cb) cb("the simulated ad could not be presented");
    });
    return;
  }
  ad->state = State::Showing;
  ad->due = now_ + settings_.appOpenSeconds;
  ad->appOpen = std::move(listener);
  Note("show app-open " + std::to_string(h));
  Later([cb = ad->appOpen.onPresented] {
    if (cb) cb();
  });
}

void SimulatedAds::DestroyAppOpen(Handle h) {
  if (!Find(h, Kind::AppOpen)) return;
  ads_.erase(h);
  Note("destroy app-open " + std::to_string(h));
}

// --- Time ---------------------------------------------------------------------

bool SimulatedAds::CloseEarly() {
  for (auto& [h, ad] : ads_)
    if (ad.kind != Kind::Banner && ad.state == State::Showing) {
      Note(std::string("closed early ") + Name(ad.kind) + " " + std::to_string(h));
      Finish(h, ad);
      return true;
    }
  return false;
}

// The ad stays in the map as Done until its owner destroys it, so Poll can call this while looping
// over the map.
void SimulatedAds::Finish(Handle h, Ad& ad) {
  ad.state = State::Done;
  if (ad.kind == Kind::Rewarded) {
    Note("closed rewarded " + std::to_string(h));
    Later([cb = ad.rewarded.onClosed] {
      if (cb) cb();
    });
  } else {
    Note("dismissed app-open " + std::to_string(h));
    Later([cb = ad.appOpen.onDismissed] {
      if (cb) cb();
    });
  }
}

void SimulatedAds::Poll(double realNow) {
  now_ = realNow;
  for (auto& [h, ad] : ads_) {
    if (ad.state == State::Loading && ad.due <= now_) {
      const std::string id = std::to_string(h);
      ad.state = ad.fill ? State::Loaded : State::FailedToLoad;
      Note(std::string(ad.fill ? "loaded " : "no fill ") + Name(ad.kind) + " " + id);
      switch (ad.kind) {
        case Kind::Banner:
          if (ad.fill) Later([cb = ad.onBannerLoaded] { if (cb) cb(); });
          break;  // a banner without fill just never shows
        case Kind::Rewarded:
          if (ad.fill) Later([cb = ad.rewarded.onLoaded] { if (cb) cb(); });
          else Later([cb = ad.rewarded.onFailedToLoad] { if (cb) cb("no fill"); });
          break;
        case Kind::AppOpen:
          if (ad.fill) Later([cb = ad.onAppOpenLoaded, handle = h] { if (cb) cb(handle); });
          else Later([cb = ad.onAppOpenFailed] { if (cb) cb("no fill"); });
          break;
      }
    } else if (ad.state == State::Showing && ad.kind != Kind::Banner && ad.due <= now_) {
      Finish(h, ad);
    }
  }
  // Events raised by these handlers wait for the next poll.
  std::vector<std::function<void()>> due;
  // Swapping the queue out first lets handlers call Later without upsetting the loop below; events
  // raised in the pass above, such as a finished load, still run in this Poll.
  due.swap(queue_);
  for (auto& event : due) event();
}

}  // namespace eng
