#include "game/screens/home_scripts.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/screens/loading_scripts.h"
#include "game/screens/notification_banner.h"
#include "game/state/data_manager.h"

void HomeScripts::OnCreate() {
  if (auto* l = loadingScripts.Get()) l->StartLoadingIn();
  UpdateMapUnlock();
  isClickBackKey = false;
}

void HomeScripts::PvPScene() {
  if (auto* a = BlackMore.Get()) a->SetTrigger("On");
}

void HomeScripts::WorldClicked() { ShowNotification(NotiAnimator.Get(), "COMINGSOON"); }
void HomeScripts::NotEnoughCoins() { ShowNotification(NotiAnimator.Get(), "Not enough coins"); }
void HomeScripts::NotVideoReward() { ShowNotification(NotiAnimator.Get(), "No ads now, try later please"); }

void HomeScripts::UpdateMapUnlock() {
  int bought = DataManager::Instance ? DataManager::Instance->Maps() : 0;
  if (auto* o = MapUnlockOBJ.Get()) o->SetActive(bought > 0);
  if (auto* t = MapUnlockTxt.Get(); t && bought > 0) t->text = std::to_string(bought);
}
