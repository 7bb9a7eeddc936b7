/*
 * Hands quitting to the live StartManager, if there is one, and opens the rate link.
 */
#include "game/screens/quit_rate_share_ads.h"

#include "game/screens/start_manager.h"
#include "game/services/all_services_controls.h"

void QuitRateShareAds::QuitGame() {
  if (auto* start = StartManager::Instance.Get()) start->exitYes();
}

void QuitRateShareAds::RateGame() { AllServicesControls::OpenUrl(URLRate); }
