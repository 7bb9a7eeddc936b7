/*
 * Runs rewarded, banner and app-open ads through the platform's ads provider, with one registered
 * controller holding a handle for each kind. OnStart starts the network, and its callback loads
 * the first app-open and rewarded ads. After that each shown ad is destroyed and a new one
 * requested when it closes or fails to show. The static calls go through GetInstance and do
 * nothing on the network without it. Provider callbacks hold a Ref and test it, since they can
 * arrive after the controller is gone.
 */
#include "game/services/ads_controller.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "game/screens/canvas_helper.h"

namespace {
constexpr int kBannerWidth = 320;  // the standard banner size
constexpr int kBannerHeight = 50;
}  // namespace

eng::PlatformServices& AdsController::Platform() const { return eng::PlatformServices::Of(world()); }
eng::AdsProvider& AdsController::Ads() const { return Platform().ads(); }

// --- Start-up -------------------------------------------------------------------

void AdsController::OnCreate() {
  // A second controller, such as one made when its scene loads again, removes its own object and
  // leaves the registered one in place.
  if (AdsController* other = GetInstance.Get(); other && other != this) {
    world().Destroy(&gameObject());
    return;
  }
  GetInstance = this;
  world().DontDestroyOnLoad(&gameObject());
}

void AdsController::OnStart() {
  // The instance test keeps a duplicate from starting the network. The flag is set before the
  // start, so a start that throws is not tried again.
  if (GetInstance.Get() != this || _isInitialized) return;
  _isInitialized = true;
  StartNetwork();
  Platform().lifecycle().stateChanged.Subscribe([this](eng::AppState s) { HandleAppStateChanged(s); }, this);
}

void AdsController::StartNetwork() {
  try {
    Ads().SetSameAppKey(true);
    eng::Ref<AdsController> self(this);
    Ads().Initialize([self] {
      if (AdsController* c = self.Get()) {
        c->LoadAppOpenAd();
        c->LoadRewardedAd();
      }
    });
  } catch (const std::exception& e) {
    // The game runs on without ads: nothing loads, every watch button stays off.
    Platform().log().Write(std::string("ads: the network did not start: ") + e.what());
  } catch (...) {
    Platform().log().Write("ads: the network did not start");
  }
}

void AdsController::OnDestroy() {
  // A duplicate being destroyed must not clear the registration of the live controller.
  if (GetInstance.Get() == this) GetInstance = nullptr;
}

// --- Rewarded -------------------------------------------------------------------

bool AdsController::IsRewardLoaded() {
  if (rewardLoadedForTests) return true;
  AdsController* c = GetInstance.Get();
  return c && c->_rewarded != 0 && c->Ads().IsRewardedLoaded(c->_rewarded);
}

bool AdsController::ShowReward() {
  AdsController* c = GetInstance.Get();
  bool shown = c && c->_rewarded != 0 && c->Ads().ShowRewarded(c->_rewarded);
  if (!shown && rewardLoadedForTests) shown = true;  // the pretend ad "shows" and a test closes it
  // Counts real and pretend shows alike, but not refused ones.
  if (shown) ++rewardShows;
  return shown;
}

void AdsController::LoadRewardedAd() {
  eng::Ref<AdsController> self(this);
  eng::RewardedListener listener;
  listener.onClosed = [self] {
    if (AdsController* c = self.Get()) c->HandleRewardedAdClosed();
  };
  listener.onFailedToShow = [self](const std::string& reason) {
    if (AdsController* c = self.Get()) c->HandleRewardedFailedToShow(reason);
  };
  _rewarded = Ads().CreateRewarded(androidRewardedVideoID, std::move(listener));
  Ads().LoadRewarded(_rewarded);
}

void AdsController::HandleRewardedAdClosed() { StartSequence(Dispatch()); }

eng::Sequence AdsController::Dispatch() {
  co_await eng::EndOfFrame();  // the ad's own closing finishes before anything is paid
  // The old handle is destroyed before LoadRewardedAd overwrites _rewarded; in the other order the
  // new ad would be destroyed and the old one lost.
  Ads().DestroyRewarded(_rewarded);
  LoadRewardedAd();
  GrantPendingRewards();
}

void AdsController::HandleRewardedFailedToShow(const std::string& reason) {
  // The pending flags stay set: the next rewarded ad that closes pays them.
  Platform().log().Write("ads: rewarded ad failed to show: " + reason);
  Ads().DestroyRewarded(_rewarded);
  LoadRewardedAd();
  RewardedFailedToShow.Invoke();
}

// --- Banner ---------------------------------------------------------------------

void AdsController::RequestBanner() {
  ++bannerRequests;
  AdsController* c = GetInstance.Get();
  if (!c) return;
  // The previous banner goes first, because _banner has room for one handle. This also raises
  // bannerDestroys, so with a controller each request adds one to both counters.
  DestroyBanner();
  eng::AdsProvider& ads = c->Ads();
  const eng::AdsProvider::Handle banner =
      ads.CreateBanner(c->androidBannerID, kBannerWidth, kBannerHeight, eng::BannerPosition::Top);
  c->_banner = banner;
  eng::Ref<AdsController> self(c);
  ads.LoadBanner(banner, [self, banner] {
    AdsController* live = self.Get();
    // A banner may finish loading after it was replaced. If banner 5 is requested and then banner
    // 6, the callback for 5 finds 6 in _banner and leaves the canvas and the screen alone.
    if (!live || live->_banner != banner) return;
    CanvasHelper::Offset(0.0f);
    live->Ads().ShowBanner(banner);
  });
}

void AdsController::DestroyBanner() {
  ++bannerDestroys;
  AdsController* c = GetInstance.Get();
  if (!c || c->_banner == 0) return;
  // The canvas offset made for the banner is undone together with the banner.
  CanvasHelper::Reset();
  c->Ads().DestroyBanner(c->_banner);  // a second destroy of the same banner does nothing
}

void AdsController::HideBanner() {
  AdsController* c = GetInstance.Get();
  if (!c || c->_banner == 0) return;
  CanvasHelper::Reset();
  c->Ads().HideBanner(c->_banner);
}

// --- App open -------------------------------------------------------------------

void AdsController::LoadAppOpenAd() {
  eng::Ref<AdsController> self(this);
  Ads().LoadAppOpen(
      androidAppOpenID, eng::ScreenOrientation::Landscape,
      [self](eng::AdsProvider::Handle ad) {
        if (AdsController* c = self.Get()) c->_appOpen = ad;
      },
      [self](const std::string& reason) {
        if (AdsController* c = self.Get()) {
          c->Platform().log().Write("Failed to load the ad. (reason: " + reason + ")");
          // Zero means no ad is held, so ShowAppOpenAd returns early.
          c->_appOpen = 0;
        }
      });
}

void AdsController::HandleAppStateChanged(eng::AppState state) {
  // Going to the background is ignored; only the return shows an ad.
  if (state == eng::AppState::Foreground) ShowAppOpenAd();
}

void AdsController::ShowAppOpenAd() {
  if (_appOpen == 0 || _isShowingAd) return;
  // Showing counts from the request, so a second return before "presented"
  // does not show the same ad twice.
  _isShowingAd = true;
  eng::Ref<AdsController> self(this);
  eng::AppOpenListener listener;
  listener.onPresented = [self] {
    if (AdsController* c = self.Get()) {
      c->Platform().log().Write("Displayed app open ad");
      c->_isShowingAd = true;
    }
  };
  listener.onDismissed = [self] {
    if (AdsController* c = self.Get()) {
      // DropAppOpen must come before the new load: it clears _appOpen and _isShowingAd, and run
      // afterwards it could throw away a handle that had just arrived.
      c->DropAppOpen();
      c->LoadAppOpenAd();
    }
  };
  listener.onFailedToPresent = [self](const std::string& reason) {
    if (AdsController* c = self.Get()) {
      c->Platform().log().Write("Failed to present the ad (reason: " + reason + ")");
      c->DropAppOpen();
      c->LoadAppOpenAd();
    }
  };
  Ads().ShowAppOpen(_appOpen, std::move(listener));
}

void AdsController::DropAppOpen() {
  Ads().DestroyAppOpen(_appOpen);
  _appOpen = 0;
  _isShowingAd = false;
}
