#include "engine/platform/platform_services.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/local_game_services.h"
#include "engine/platform/simulated_ads.h"
#include "engine/storage/key_value_store.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
// An empty folder must stay empty, as that tells each service to write nothing. Joining it would
// give a bare name such as "platform.log", relative to the working directory.
std::string Under(const std::string& folder, const char* name) {
  return folder.empty() ? std::string() : (fs::path(folder) / name).string();
}
}  // namespace

PlatformServices::PlatformServices(World& world, std::string dataFolder, const std::string& adsSettings)
    : dataFolder_(std::move(dataFolder)), log_(Under(dataFolder_, "platform.log")), screen_(world) {
  if (!dataFolder_.empty()) {
    std::error_code ec;
    fs::create_directories(dataFolder_, ec);
  }
  std::vector<std::string> unknown;
  auto ads = std::make_unique<SimulatedAds>(SimulatedAdsSettings::Parse(adsSettings, &unknown));
  for (const auto& word : unknown) log_.Write("ads: unknown simulation setting '" + word + "'");
  // The plain pointer is taken before ownership moves to the interface pointer. It stays valid as
  // long as ads_ keeps the object.
  simulated_ = ads.get();
  ads_ = std::move(ads);
  auto services = std::make_unique<LocalGameServices>(Under(dataFolder_, "leaderboards"), log_);
  localGameServices_ = services.get();
  gameServices_ = std::move(services);
  store_ = std::make_unique<LoggedStorePage>(log_);
  tracking_ = std::make_unique<StoredTrackingConsent>(Under(dataFolder_, "tracking-consent"));
  share_ = std::make_unique<FolderShareSheet>(Under(dataFolder_, "shares"), log_);
  appEvents_ = std::make_unique<LocalAppEvents>(log_);
  analytics_ = std::make_unique<LocalAnalytics>(log_);
}

PlatformServices::~PlatformServices() = default;

PlatformServices& PlatformServices::Of(World& world) {
  if (auto* s = world.GetSystem<PlatformServices>()) return *s;
  std::string folder;
  if (world.HasStore()) {
    const std::string& path = world.store().Path();
    // A store at "/data/game.db" gives "/data".
    if (!path.empty() && path != ":memory:") folder = fs::path(path).parent_path().string();
  }
  // getenv returns null for an unset variable, and a string must not be built from null, hence the
  // fallback to "" below.
  const char* sim = std::getenv("RAGDOLL_SIM_ADS");
  return *world.AddSystem(std::make_unique<PlatformServices>(world, folder, sim ? sim : ""));
}

void PlatformServices::BeforeUpdate(World& world) {
  const double now = world.time.unscaledTime;
  ads_->Poll(now);
  gameServices_->Poll(now);
  appEvents_->Poll(now);
  analytics_->Poll(now);
  store_->Poll();
  // A platform screen stands in front of the game: the back key closes it
  // and never reaches the game's own back handling in the same frame.
  if (localGameServices_ && localGameServices_->openScreen() != LocalGameServices::Screen::None &&
      world.input.GetKeyDown(Key::Back)) {
    localGameServices_->CloseScreen();
    world.input.TakeKeyDown(Key::Back);
  }
}

}  // namespace eng
