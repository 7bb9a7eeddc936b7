/*
 * Prepares a world in which ads, game services and SDKs run locally and can be told to fail. SetUp
 * builds the base world, clears static flags and adds the platform. Tests then adjust that
 * platform and call CreateSingletons or Boot last, since the services make their first requests at
 * start-up. The platform pointer leads into the world and is valid only as long as that world.
 */
#pragma once
// A game world with the platform stand-ins installed by the test (files in a
// fresh folder) and the service objects of the boot scene.
#include <memory>

#include "../engine/storage_temp_folder.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/simulated_ads.h"
#include "game/duel/gui_manager_pvp.h"
#include "game/progression/booster_manager.h"
#include "game/progression/daily_event.h"
#include "game/screens/canvas_helper.h"
#include "game/services/ads_controller.h"
#include "game/services/all_services_controls.h"
#include "game/services/service_singletons.h"
#include "game/state/settings_prefs.h"
#include "screens_fixture.h"

struct ServicesWorld : ScreensWorld {
  eng::storage_test::TempFolder dir;
  eng::PlatformServices* platform = nullptr;

  void SetUp() override {
    ScreensWorld::SetUp();
    // Statics outlive the world: a flag left pending by one test would be paid by the next test's
    // ad.
    BoosterManager::isWatchVideoForVane = BoosterManager::isWatchVideoForMagnet = false;
    BoosterManager::isWatchVideoForMagnetTutorial = BoosterManager::isWatchVideoForFreeCoins = false;
    DailyEvent::isFreeAd = 0;
    GUIManagerPVP::isDoublePVP = false;
    BadLogic::isWatchForPlayCustom = false;
    CanvasHelper::Reset();
    SettingsPrefs::_sound = true;
    platform = world->AddSystem(std::make_unique<eng::PlatformServices>(*world, dir.path()));
  }
  void TearDown() override {
    ScreensWorld::TearDown();
    SettingsPrefs::_sound = true;
  }

  eng::SimulatedAds& ads() { return *platform->simulatedAds(); }
  // Needs CreateSingletons first; the instance is dereferenced unchecked.
  AdsController& controller() { return *AdsController::GetInstance.Get(); }

  /// The boot scene's persistent objects, before their first frame.
  void CreateSingletons() {
    game::CreateStateSingletons(*world);
    game::CreateServiceSingletons(*world);
  }
  void Boot() {
    CreateSingletons();
    Frames(1);
  }
  bool UntilRewardLoaded() { return Until([] { return AdsController::IsRewardLoaded(); }, 2); }
};
