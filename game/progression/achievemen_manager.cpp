/*
 * Counts the claimable goals into the badge and drives the animators as the panel opens and
 * closes. LoadAchi recounts after a delay and LoadDataGameNow at once, both from the goal table on
 * the panel's own Achievements component. ShowAchievement raises HomeScripts::isClickBackKey and
 * HideAchievement lowers it, so the two must be called in pairs.
 */
#include "game/progression/achievemen_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/progression/achievements.h"
#include "game/screens/home_scripts.h"
#include "game/screens/screen_sounds.h"
#include "game/state/option_control.h"

namespace {
// Real seconds: the home screen runs slowed down after its intro.
constexpr float kRecountDelay = 1;
}  // namespace

void AchievemenManager::OnStart() { LoadAchi(); }

void AchievemenManager::LoadAchi() { StartSequence(LoadDataGame()); }

eng::Sequence AchievemenManager::LoadDataGame() {
  co_await eng::WaitRealSeconds(kRecountDelay);
  LoadDataGameNow();
}

void AchievemenManager::LoadDataGameNow() {
  auto* panel = panel_Achi.Get();
  // Without the panel or its component the count is 0, which hides the badge and empties its text.
  auto* table = panel ? panel->GetComponent<Achievements>() : nullptr;
  const int n = table ? ClaimableAchievements(world().store(), table->achi) : 0;
  if (auto* badge = RedCircle.Get()) badge->SetActive(n > 0);
  if (auto* t = Text_Achi.Get()) t->text = n > 0 ? eng::FormatDigits(n) : "";
}

void AchievemenManager::ShowAchievement() {
  if (auto* o = _OptionControl.Get()) o->OptionHide();
  if (auto* a = StartAnimator.Get()) a->SetTrigger("hide");
  // The panel is switched on before the check below, which skips the trigger while the animator's
  // object is inactive.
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
  LoadDataGameNow();
}

void AchievemenManager::PlaySoundShow() { PlayClick(0); }
void AchievemenManager::PlaySoundHide() { PlayClick(2); }
