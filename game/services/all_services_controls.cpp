#include "game/services/all_services_controls.h"

#include "game/services/ads_controller.h"

void AllServicesControls::ShowRewardedAds() { AdsController::ShowReward(); }
