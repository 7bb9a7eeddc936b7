/*
 * Builds three root objects for the platform services and fills in their settings. Each object's
 * components are added and configured inside its build callback, and the two simulated overlays
 * are created there as children of the object they belong to. Ids flow one way, from the settings
 * tables into the components.
 */
#include "game/services/service_singletons.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/services/ads_controller.h"
#include "game/services/all_services_controls.h"
#include "game/services/analytics_initialize.h"
#include "game/services/app_events_initialize.h"
#include "game/content/services_settings.h"
#include "game/services/game_services_overlay.h"
#include "game/services/simulated_ad_overlay.h"

namespace game {

namespace {

// Pairs settings with fields purely by position, so the pointer lists must keep the order of the
// tables: entry 0 goes to leaderboardBestScore, entry 1 to leaderboardBestDistance. The loops run
// to the table's size, so a table may hold at most 8 boards or 19 achievements; adding one means
// adding its field here too.
void ConfigureBoards(AllServicesControls& s) {
  namespace cfg = services_settings;
  std::string* boards[] = {&s.leaderboardBestScore,        &s.leaderboardBestDistance,
                           &s.leaderboardTotalCoins,       &s.leaderboardBestStage,
                           &s.leaderboardCharactersUnlock, &s.leaderboardVehiclesUnlock,
                           &s.leaderboardPropsUnlock,      &s.leaderboardPlayTimes};
  for (size_t i = 0; i < cfg::kLeaderboards.size(); ++i) *boards[i] = cfg::kLeaderboards[i];
  std::string* medals[] = {
      &s.Achievement_Newbie,
      &s.Achievement_BronzeHandymanMedal,   &s.Achievement_SilverHandymanMedal,   &s.Achievement_GoldHandymanMedal,
      &s.Achievement_BlonzeDiscovererMedal, &s.Achievement_SilverDiscovererMedal, &s.Achievement_GoldDiscovererMedal,
      &s.Achievement_BlonzeCollectorMedal,  &s.Achievement_SilverCollectorMedal,  &s.Achievement_GoldCollectorMedal,
      &s.Achievement_BronzeAspirantsMedal,  &s.Achievement_SilverAspirantsMedal,  &s.Achievement_GoldAspirantsMedal,
      &s.Achievement_BronzeCleverMedal,     &s.Achievement_SilverCleverMedal,     &s.Achievement_GoldCleverMedal,
      &s.Achievement_BronzeRickMedal,       &s.Achievement_SilverRickMedal,       &s.Achievement_GoldRickMedal};
  for (size_t i = 0; i < cfg::kAchievements.size(); ++i) *medals[i] = cfg::kAchievements[i];
}

}  // namespace

// Call once per run: each call builds new objects without looking for existing ones. The world is
// captured by reference for the callbacks.
void CreateServiceSingletons(eng::World& world) {
  namespace cfg = services_settings;
  world.Build("AdsController", [&world](eng::GameObject& o) {
    auto* ads = o.AddComponent<AdsController>();
    ads->androidBannerID = cfg::kBannerUnit;
    ads->androidRewardedVideoID = cfg::kRewardedUnit;
    ads->androidAppOpenID = cfg::kAppOpenUnit;
    SimulatedAdOverlay::Build(world, o);
  });
  world.Build("AllServicesControls", [&world](eng::GameObject& o) {
    ConfigureBoards(*o.AddComponent<AllServicesControls>());
    GameServicesOverlay::Build(world, o);
  });
  // Started once per run here: placed in a scene that reloads, they would
  // report an activation per load.
  world.Build("SdkStartup", [&world](eng::GameObject& o) {
    o.AddComponent<AppEventsInitialize>();
    o.AddComponent<AnalyticsInitialize>();
    world.DontDestroyOnLoad(&o);
  });
}

}  // namespace game
