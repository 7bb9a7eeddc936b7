/*
 * Runs a level scene from launch to replay: creation resets the shared round flags and stored
 * keys, start schedules the mission banner and badges, and a round's end raises the end panel.
 * State passes through BadLogic's static flags, the world's time scale and endPanelUp_, which
 * OnEndGame sets and ClickAgain uses up. Waits that may meet a stopped clock count real seconds.
 * Pause and resume form a pair: showPause records whether it took the booster bar away, and
 * hidePause brings it back only then.
 */
#include "game/screens/gui_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/shape_renderer.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/play/player_control_manager.h"
#include "game/play/props/props_select_manager.h"
#include "game/play/score/score_manager.h"
#include "game/progression/booster_manager.h"
#include "game/progression/mission_control.h"
#include "game/screens/loadmaincheck.h"
#include "game/screens/score_end_game.h"
#include "game/screens/screen_sounds.h"
#include "game/screens/titlesanimation.h"
#include "game/services/ads_controller.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/stored_keys.h"

namespace {

constexpr float kMissionDelay = 1;        // scaled s
constexpr float kBadgeDelay = 1;          // real s
constexpr float kReshowMenuDelay = 0.1f;  // real s: play again follows a stopped clock
constexpr float kUncoverDelay = 1;        // real s

// Empty references are skipped in these helpers, so a scene may leave such a target unset.
void SetShown(const eng::Ref<eng::GameObject>& o, bool on) {
  if (auto* p = o.Get()) p->SetActive(on);
}

void Trigger(const eng::Ref<eng::Animator>& a, const char* trigger) {
  if (auto* p = a.Get()) p->SetTrigger(trigger);
}

// Starts the animator afresh before the trigger, for one that earlier use may have left in another
// state.
void RebindAndTrigger(const eng::Ref<eng::Animator>& a, const char* trigger) {
  if (auto* p = a.Get()) {
    p->Rebind();
    p->SetTrigger(trigger);
  }
}

void SetInteractable(const eng::Ref<eng::UIButton>& b, bool on) {
  if (auto* p = b.Get()) p->interactable = on;
}

// Folds two possibly empty links into one pointer, so callers need a single null check.
MissionManager* BannerOf(const eng::Ref<MissionControl>& control) {
  MissionControl* c = control.Get();
  return c ? c->missionMan.Get() : nullptr;
}

}  // namespace

// --- scene start -----------------------------------------------------------------

void GUIManager::OnCreate() {
  // Published before any item's first frame asks for its offer.
  Instance = this;
  // An offer's reward still pending from another scene is not paid here.
  BadLogic::isWatchVideoDiamond1 = BadLogic::isWatchVideoDiamond2 = BadLogic::isWatchVideoDiamond3 = false;
  BadLogic::isWatchVideoDiscount = BadLogic::isWatchVideoFreeOpen = false;
  auto& store = world().store();
  store.SetInt(stored_keys::cameraTarget, 0);
  countClickBonus = 0;
  bonuscoins = 0;
  store.SetInt(stored_keys::isItem, 0);
  // The stored pick count goes back to one with each new scene, so picks left over from an earlier
  // one do not carry on.
  store.SetInt(stored_keys::numOpen, 1);
  CoinManager::GetCoin();
  // The label is written from CoinManager::coin, so this comes after GetCoin.
  UpdateTextCoin();
  BadLogic::playing = false;
  BadLogic::pause = false;
  SetInteractable(PauseBtn, false);  // the launch panel's clip enables it
}

void GUIManager::OnStart() {
  AdsController::RewardedFailedToShow.Subscribe([this] { OfferAdFailed(); }, this);
  // In edit mode no mission banner is scheduled at start; LoadGameShowMission can still start the
  // same sequence on demand.
  if (!BadLogic::isEditCustom) StartSequence(ShowMissionNow());
  SetShown(panelUIGPL, true);
  disable_txtCountdown();
  hideButtonEject();
  if (auto* end = scoreEndGame.Get()) end->gameObject().SetActive(false);
  UpdateStatusVehicle();
  UpdateStatusCharacter();
  SetShown(PauseObj, false);
  totalWinning = 0;
}

void GUIManager::OnDestroy() {
  // A newer manager may have published itself before this one is destroyed; clearing without the
  // comparison would wipe out its entry.
  if (Instance.Get() == this) Instance.Reset();
}

eng::Sequence GUIManager::ShowMissionNow() {
  // Scaled time on purpose: a pause within this second holds the banner back until the clock runs
  // again.
  co_await eng::WaitSeconds(kMissionDelay);
  if (auto* m = missionControl.Get()) m->showMission();
}

void GUIManager::LoadGameShowMission() { StartSequence(ShowMissionNow()); }

void GUIManager::UpdateStatusVehicle() { StartSequence(StatusVehicleLater()); }
void GUIManager::UpdateStatusCharacter() { StartSequence(StatusCharacterLater()); }

eng::Sequence GUIManager::StatusVehicleLater() {
  co_await eng::WaitRealSeconds(kBadgeDelay);
  // The count is read after the wait, so a vehicle gained meanwhile is included. A count of zero
  // changes nothing; it does not hide a badge already shown.
  int owned = DataManager::Instance ? DataManager::Instance->Vehicle() : 0;
  if (owned > 0) {
    SetShown(statusVehicle, true);
    if (auto* t = textStatus.Get()) t->text = eng::FormatDigits(owned);
  }
}

eng::Sequence GUIManager::StatusCharacterLater() {
  co_await eng::WaitRealSeconds(kBadgeDelay);
  int owned = DataManager::Instance ? DataManager::Instance->Character() : 0;
  // With one character owned the badge is left as it is; with two it shows and reads 2.
  if (owned >= 2) {
    SetShown(statusCharacter, true);
    if (auto* t = textStatusCharacter.Get()) t->text = eng::FormatDigits(owned);
  }
}

// --- labels and small controls ------------------------------------------------------

void GUIManager::UpdateTextCoin() {
  // Shows the amount held in memory at this moment; code that changes CoinManager::coin has to ask
  // for the refresh itself.
  if (auto* t = txtCoinmain.Get()) t->text = eng::FormatN0(int64_t(CoinManager::coin));
}

void GUIManager::showButtonEject() { SetShown(goBtnEject, true); }
void GUIManager::hideButtonEject() { SetShown(goBtnEject, false); }

void GUIManager::OnClick_Props() {
  PlayClick(0);
  if (auto* p = propsleSelect.Get()) p->ShowPropsSelect();
}

void GUIManager::ActivePauseBtn() { SetInteractable(PauseBtn, true); }

void GUIManager::_PanelUIGPLStatus(bool on) { SetShown(panelUIGPL, on); }

// --- the end of a round --------------------------------------------------------------

void GUIManager::_Countdown(const std::string& text) {
  eng::UIText* t = txtCountdown.Get();
  if (!t) return;
  // A hidden label marks the first text of a countdown: only then are the player controls told
  // that the round ended, and later texts just replace it. disable_txtCountdown hides the label
  // and so arms this step for the next countdown.
  if (!t->gameObject().activeSelf()) {
    if (auto* pcm = PlayerControlManager::Instance.Get()) pcm->_OnEndGame();
    t->gameObject().SetActive(true);
  }
  // Rebinding for each text restarts the pop, so every number gets its own.
  if (auto* pop = t->gameObject().GetComponent<eng::Animator>()) pop->Rebind();
  t->text = text;
}

void GUIManager::disable_txtCountdown() {
  if (auto* t = txtCountdown.Get(); t && t->gameObject().activeSelf()) t->gameObject().SetActive(false);
}

void GUIManager::_reset() {
  if (auto* pcm = PlayerControlManager::Instance.Get()) pcm->click_Reset();
}

void GUIManager::OnEndGame() {
  ++endGameCount;
  // Grants the one replay that ClickAgain may take from this panel.
  endPanelUp_ = true;
  hideButtonEject();
  BadLogic::playing = false;
  BadLogic::pause = true;  // slow motion leaves the time scale alone now
  // Set before showEndGame, because the panel's show stops the clock; a reset after it would start
  // the clock again.
  world().time.timeScale = 1;
  showEndGame();
  if (auto* banner = BannerOf(missionControl)) banner->showMissionOnEndGame();
  if (auto* s = spr.Get()) s->SetEnabled(true);
  if (auto* pcm = ControlManager.Get()) pcm->_OnEndGame();
}

void GUIManager::showEndGame() {
  Trigger(MoreBlack, "Finish");
  if (auto* end = scoreEndGame.Get()) end->SHOW();
  SetShown(BlackPauseAni, false);
  SetShown(ScoreTTXT, true);
  SetInteractable(PauseBtn, false);
}

// --- play again and back home --------------------------------------------------------

void GUIManager::ClickAgain() {
  if (!endPanelUp_) return;
  // The flag falls before the sequence starts, not when it ends, so a press during its waits
  // already finds it false.
  endPanelUp_ = false;
  if (auto* banner = BannerOf(missionControl)) banner->HideMission();
  if (auto* t = _titles.Get()) t->ResetBase();
  StartSequence(WaitToReshowMenu());
}

// The resets run together 0.1 s after the press, and the overlay's "Off" follows 1 s later, about
// 1.1 s in all. The waits must be real time, since nothing here sets the time scale back.
eng::Sequence GUIManager::WaitToReshowMenu() {
  co_await eng::WaitRealSeconds(kReshowMenuDelay);
  if (auto* m = missionControl.Get()) m->showMission();
  if (auto* l = _loadmainscript.Get()) l->ShowStartOnDKM();
  if (auto* b = BoosterManager::Instance.Get()) b->BoosterONNOW();
  // The next try must start from zero and may celebrate its own record.
  if (auto* score = ScoreManager::Instance.Get()) {
    score->_resetScore();
    score->HideNewBestAnimation();
  }
  if (auto* pcm = PlayerControlManager::Instance.Get()) pcm->click_Reset();
  // From here the end panel's changes are turned round: score text off, play shade on, pause flag
  // down, spr off. PauseBtn is not among them and stays disabled until ActivePauseBtn is called.
  SetShown(ScoreTTXT, false);
  SetShown(BlackPauseAni, true);
  BadLogic::pause = false;
  if (auto* s = spr.Get()) s->SetEnabled(false);
  co_await eng::WaitRealSeconds(kUncoverDelay);
  Trigger(MoreBlack, "Off");
  co_await eng::NextFrame();
}

void GUIManager::ClickToMenu() {
  AdsController::DestroyBanner();
  BadLogic::isPlayCustomize = false;
  PlayClick(0);
  RebindAndTrigger(MoreBlack, "On");
}

// --- pause ---------------------------------------------------------------------------

void GUIManager::showPause() {
  // A second call would find "BoosterOff" already set, record the bar as absent, and resume would
  // then leave it away.
  if (isPaused) return;
  isPaused = true;
  PlayClick(0);
  BadLogic::pause = true;
  world().time.timeScale = 0;
  SetShown(PauseObj, true);
  RebindAndTrigger(PauseAnimator, "pauseon");
  // The bar goes only when it is there: a booster panel, the joystick shop
  // or the map preview may have taken it already, and resume must not bring
  // it in beside them.
  boosterInAtPause_ = !BadLogic::playing && BoosterBarIn();
  if (boosterInAtPause_) Trigger(Booster, "BoosterOff");
}

// Pending triggers are asked before the state, because the state still names the old clip until
// they are consumed: "Hidden" with "BoosterOn" waiting counts as in. With both triggers waiting,
// off wins. A state other than the two hidden ones counts as in.
bool GUIManager::BoosterBarIn() const {
  eng::Animator* a = Booster.Get();
  if (!a) return false;
  if (a->IsTriggerSet("BoosterOff")) return false;
  if (a->IsTriggerSet("BoosterOn")) return true;
  // The level's panel clips: "Hidden", "Showing", "Shown", "Hiding".
  return !a->IsInState("Hidden") && !a->IsInState("Hiding");
}

void GUIManager::hidePause() {
  // If play began during the pause, the bar stays away. The record is dropped in either case, so
  // it cannot affect a later resume.
  if (!BadLogic::playing && boosterInAtPause_) Trigger(Booster, "BoosterOn");
  boosterInAtPause_ = false;
  Trigger(PauseAnimator, "pauseoff");
  world().time.timeScale = 1;
  BadLogic::pause = false;
  isPaused = false;
}
