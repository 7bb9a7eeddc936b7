#pragma once
// The platform services a phone would give the game, as desktop stand-ins:
// ads, game services, store, tracking consent, sharing, screenshots, the
// measurement SDKs and the app's foreground state. One frame system owns
// them and polls them before the frame updates, so every completion arrives
// on the main thread in frame order.
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/ads_provider.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/platform/dev_log.h"
#include "engine/platform/game_services.h"
#include "engine/platform/measurement_sdks.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/share_sheet.h"
#include "engine/platform/store_page.h"
#include "engine/platform/tracking_consent.h"

namespace eng {

class SimulatedAds;
class LocalGameServices;

class PlatformServices : public FrameSystem {
 public:
  /// The stand-ins, keeping files under `dataFolder` (nothing on disk when
  /// it is empty). The simulated ads take their settings from `adsSettings`
  /// (see SimulatedAdsSettings::Parse).
  PlatformServices(World& world, std::string dataFolder, const std::string& adsSettings = {});
  ~PlatformServices() override;

  /// The world's services, installed with the stand-ins on first use: files
  /// go next to the saved game (nowhere for an in-memory one), and the
  /// simulated ads read RAGDOLL_SIM_ADS.
  static PlatformServices& Of(World& world);

  const std::string& dataFolder() const { return dataFolder_; }
  DevLog& log() { return log_; }
  AdsProvider& ads() { return *ads_; }
  /// The simulated network when the ads are simulated, else nullptr.
  SimulatedAds* simulatedAds() { return simulated_; }
  GameServices& gameServices() { return *gameServices_; }
  LocalGameServices* localGameServices() { return localGameServices_; }
  StorePage& store() { return *store_; }
  TrackingConsent& tracking() { return *tracking_; }
  ShareSheet& shareSheet() { return *share_; }
  ScreenCapture& screen() { return screen_; }
  AppEventsSdk& appEvents() { return *appEvents_; }
  AnalyticsSdk& analytics() { return *analytics_; }
  AppLifecycle& lifecycle() { return lifecycle_; }

  void BeforeUpdate(World& world) override;

 private:
  std::string dataFolder_;
  DevLog log_;
  std::unique_ptr<AdsProvider> ads_;
  SimulatedAds* simulated_ = nullptr;
  std::unique_ptr<GameServices> gameServices_;
  LocalGameServices* localGameServices_ = nullptr;
  std::unique_ptr<StorePage> store_;
  std::unique_ptr<TrackingConsent> tracking_;
  std::unique_ptr<ShareSheet> share_;
  ScreenCapture screen_;
  std::unique_ptr<AppEventsSdk> appEvents_;
  std::unique_ptr<AnalyticsSdk> analytics_;
  AppLifecycle lifecycle_;
};

}  // namespace eng
