/*
 * Drives the home panels through animator triggers. Opening the exit or special panel hides the
 * start panel and sets isClickBackKey; closing it clears the flag. OnUpdate reads that flag each
 * frame, so the back key opens the exit panel only while it is down. Notices share one banner.
 */
#include "game/screens/home_scripts.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/screens/loading_scripts.h"
#include "game/screens/notification_banner.h"
#include "game/screens/screen_sounds.h"
#include "game/screens/start_manager.h"
#include "game/services/ads_controller.h"
#include "game/services/all_services_controls.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/option_control.h"

namespace {

constexpr int kGiftMin = 5, kGiftMax = 199;

void Trigger(const eng::Ref<eng::Animator>& a, const char* trigger) {
  if (auto* p = a.Get()) p->SetTrigger(trigger);
}

}  // namespace

void HomeScripts::OnCreate() {
  if (auto* l = _loadingscript.Get()) l->StartLoadingIn();
  UpdateMapUnlock();
  // The flag is static and outlives the scene; left set by an earlier home screen, it would keep
  // the back key dead here.
  isClickBackKey = false;
}

void HomeScripts::OnStart() { AllServicesControls::InitAllService(); }

void HomeScripts::OnUpdate() {
  // Back does not close the exit panel: while the flag is set, further presses do nothing.
  if (world().input.GetKeyDown(eng::Key::Back) && !isClickBackKey) ShowExitPanel();
}

void HomeScripts::ShowExitPanel() {
  PlayClick(0);
  isClickBackKey = true;
  Trigger(StartAnimator, "hide");
  Trigger(ExitPanel, "On");
}

// Shared by the exit, network and coin panels, which differ only in the animator told to go "Off".
void HomeScripts::ClosePanel(const eng::Ref<eng::Animator>& panel) {
  PlayClick(2);
  Trigger(panel, "Off");
  // Over the open map panel the start panel stays away: both would show at once.
  const StartManager* start = StartManager::Instance.Get();
  if (!start || !start->isClickPlay) Trigger(StartAnimator, "restart");
  // Cleared on both paths, so the back key works again even when the start panel stays away.
  isClickBackKey = false;
}

void HomeScripts::HideExitPanel() { ClosePanel(ExitPanel); }
void HomeScripts::HideErrorNetWorkPanel() { ClosePanel(ErrorNetWork); }
void HomeScripts::HideErrorCoinsPanel() { ClosePanel(ErrorCoins); }

void HomeScripts::ExitYesBtn() {
  PlayClick(0);
  if (auto* start = StartManager::Instance.Get()) start->exitYes();
}

void HomeScripts::ShowSpecial() {
  // The options are put away first, so they do not stay open beside the special panel.
  if (auto* o = _OptionControl.Get()) o->OptionHide();
  Trigger(StartAnimator, "hide");
  Trigger(Special, "On");
  isClickBackKey = true;
}

// Unlike ClosePanel, this restarts the start panel without asking StartManager and plays no click;
// PlaySoundHideSpecial is the separate call for the sound.
void HomeScripts::HideSpecial() {
  Trigger(StartAnimator, "restart");
  Trigger(Special, "Off");
  isClickBackKey = false;
}

void HomeScripts::PlaySoundShowSpecial() { PlayClick(0); }
void HomeScripts::PlaySoundHideSpecial() { PlayClick(2); }
// Show and hide are meant from the other panel's side: JustShow sends the start panel away and
// JustHide brings it back. Neither touches isClickBackKey.
void HomeScripts::JustShow() { Trigger(StartAnimator, "hide"); }
void HomeScripts::JustHide() { Trigger(StartAnimator, "restart"); }
void HomeScripts::HideOtherPanels() { Trigger(StartAnimator, "hide"); }
void HomeScripts::AchievementOn() { Trigger(Achievment, "AchiOn"); }
void HomeScripts::AchievementOff() { Trigger(Achievment, "AchiOff"); }
void HomeScripts::ShowBlackAnimation() { Trigger(BlackArea, "blackon"); }

void HomeScripts::ShowLeaderBoard() {
  PlayClick(0);
  AllServicesControls::ShowLeaderboardUI();
}

void HomeScripts::PvPScene() { Trigger(BlackMore, "On"); }

void HomeScripts::UpdateMapUnlock() {
  // A missing DataManager counts as no maps. At 0 the badge is hidden and its old text stays; at 1
  // it shows "1".
  const int bought = DataManager::Instance ? DataManager::Instance->Maps() : 0;
  if (auto* o = MapUnlockOBJ.Get()) o->SetActive(bought > 0);
  if (auto* t = MapUnlockTxt.Get(); t && bought > 0) t->text = std::to_string(bought);
}

void HomeScripts::WorldClicked() { ShowNotification(NotiAnimator.Get(), "COMINGSOON"); }
void HomeScripts::NotEnoughCoins() { ShowNotification(NotiAnimator.Get(), "Not enough coins"); }
void HomeScripts::NotVideoReward() { ShowNotification(NotiAnimator.Get(), "No ads now, try later please"); }

void HomeScripts::ConfirmRedeemBtn() {
  // Despite its name this reads no code. Without a loaded ad it returns silently, with no notice
  // and no coins.
  if (!AdsController::IsRewardLoaded()) return;
  AdsController::ShowReward();
  // Both ends are included, so 5 and 199 can be drawn.
  CoinManager::coin += world().random.gameplay.RangeIntInclusive(kGiftMin, kGiftMax);
  CoinManager::UpCoin();
}
