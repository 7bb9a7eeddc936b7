#include "game/screens/home_scripts.h"

#include "engine/anim/animator.h"
#include "game/screens/loading_scripts.h"
#include "game/screens/notification_banner.h"

void HomeScripts::OnCreate() {
  if (auto* l = loadingScripts.Get()) l->StartLoadingIn();
  isClickBackKey = false;
}

void HomeScripts::PvPScene() {
  if (auto* a = BlackMore.Get()) a->SetTrigger("On");
}

void HomeScripts::WorldClicked() { ShowNotification(NotiAnimator.Get(), "COMINGSOON"); }
void HomeScripts::NotEnoughCoins() { ShowNotification(NotiAnimator.Get(), "Not enough coins"); }
void HomeScripts::NotVideoReward() { ShowNotification(NotiAnimator.Get(), "No ads now, try later please"); }
