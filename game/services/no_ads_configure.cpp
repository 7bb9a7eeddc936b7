/*
 * Reads the rewarded ad's state once and applies it to button, text and images, so the three agree
 * until the next call.
 */
#include "game/services/no_ads_configure.h"

#include "engine/ui/ui.h"
#include "game/services/ads_controller.h"

void NoAdsConfigure::AdsPresent() {
  const bool loaded = AdsController::IsRewardLoaded();
  if (auto* b = viewButton.Get()) b->interactable = loaded;
  if (auto* t = statusInfo.Get()) t->text = loaded ? "Free Ads" : "No Ads";
  for (auto& ref : activeObjects)
    if (auto* img = ref.Get()) img->color.a = loaded ? 1.0f : 0.8f;
}
