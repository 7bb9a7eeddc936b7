#include "game/progression/achievemen_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/screens/home_scripts.h"
#include "game/state/option_control.h"

void AchievemenManager::ShowAchievement() {
  if (auto* o = _OptionControl.Get()) o->OptionHide();
  if (auto* a = StartAnimator.Get()) a->SetTrigger("hide");
  if (auto* p = panel_Achi.Get()) p->SetActive(true);
  auto* ani = AchievementAni.Get();
  if (ani && ani->gameObject().activeInHierarchy()) ani->SetTrigger("achiementon");
  HomeScripts::isClickBackKey = true;
}

void AchievemenManager::HideAchievement() {
  HomeScripts::isClickBackKey = false;
  if (auto* a = StartAnimator.Get()) a->SetTrigger("restart");
  auto* ani = AchievementAni.Get();
  if (ani && ani->gameObject().activeInHierarchy()) ani->SetTrigger("achiementoff");
}
