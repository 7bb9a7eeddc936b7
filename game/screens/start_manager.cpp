/*
 * Drives the home screen. OnCreate resets shared game flags and seeds or loads the wallet; OnStart
 * hides the map panel and starts the music after a delay. clickPlay and clickbackMap open and
 * close the map panel through animator triggers, with isClickPlay as the guard, and ShowBalance
 * writes CoinManager's total into both balance texts. The rewarded video takes two steps:
 * WatchVideoAdsForCustomize shows the ad, and its callback opens the custom-level menu.
 */
#include "game/screens/start_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_text.h"
#include "game/content/decoration/decoration_lists.h"
#include "game/editor/custom_level_menu.h"
#include "game/screens/screen_sounds.h"
#include "game/services/ads_controller.h"
#include "game/services/all_services_controls.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/music.h"
#include "game/state/option_control.h"
#include "game/state/stored_keys.h"

namespace {

void Trigger(const eng::Ref<eng::Animator>& a, const char* trigger) {
  if (auto* p = a.Get()) p->SetTrigger(trigger);
}

}  // namespace

void StartManager::OnCreate() {
  auto& store = world().store();
  store.SetInt(stored_keys::isUnlockEditor, 1);
  BadLogic::isHaveRocket = false;
  BadLogic::isHaveCanon = false;
  BadLogic::isPlayCustomize = false;
  BadLogic::isEditCustom = false;
  // The first live instance keeps the slot. OnDestroy clears it only for its owner, so a duplicate
  // going away does not unhook the one in use.
  if (!Instance) Instance = this;
  BadLogic::pause = false;
  if (store.GetInt(stored_keys::_fistho, 0) == 0) {
    CoinManager::coin = kFirstRunCoins;
    CoinManager::UpCoin();
    // Marks the first run as done, so later starts take the other branch and load the wallet
    // instead of granting 500 coins again.
    store.SetInt(stored_keys::_fistho, 1);
  } else {
    CoinManager::GetCoin();
  }
  if (auto* o = coinHUD.Get()) o->SetActive(false);
}

void StartManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void StartManager::OnStart() {
  BadLogic::isHaveRocket = false;
  BadLogic::isHaveCanon = false;
  StopLoopedEffect();
  if (auto* o = panelMap.Get()) o->SetActive(false);
  StartSequence(StartMusic());
}

eng::Sequence StartManager::StartMusic() {
  co_await eng::WaitRealSeconds(1);
  // The player and its source are looked up after the wait, so one that appeared or vanished
  // during that second is handled correctly.
  Music* player = Music::instance;
  eng::AudioSource* source = player ? player->musicAudioSource.Get() : nullptr;
  if (!source) co_return;
  source->Stop();
  source->loop = true;
  // The style's clip is the one the decoration panel plays for it.
  const int style = world().store().GetInt(stored_keys::MusicStyle, 0);
  // The stored style picks a table entry, and that entry indexes the player's clips. If either is
  // out of range, the source plays the clip it already has.
  if (style >= 0 && style < decoration::kMusicStyles) {
    const size_t clip = decoration::kMusicOfStyle[size_t(style)];
    if (clip < player->music.size()) source->clip = player->music[clip];
  }
  source->Play();
}

void StartManager::clickPlay() {
  // Keeps repeated taps from spending another magnet; clickbackMap clears the flag.
  if (isClickPlay) return;
  isClickPlay = true;
  if (auto* o = _optionControl.Get()) o->OptionHide();
  Trigger(StartAnimator, "hide");
  if (auto* o = panelMap.Get()) o->SetActive(true);
  Trigger(StartAnimatorLL, "show");
  Trigger(MoreMap, "On");
  if (DataManager::Instance && DataManager::Instance->Magnet() > 0) DataManager::Instance->RemoveMagnet(1);
}

void StartManager::clickbackMap() {
  isClickPlay = false;
  PlayClick(2);
  Trigger(StartAnimator, "restart");
  Trigger(StartAnimatorLL, "hide");
  Trigger(MoreMap, "Off");
  if (auto* o = coinHUD.Get()) o->SetActive(false);
}

// Only starts the two animations; no scene is loaded here.
void StartManager::Cover(const char* trigger) {
  Trigger(MoreBlack, trigger);
  Trigger(Loading, "loadingpickon");
}

void StartManager::MainLoading() { Cover("On"); }
void StartManager::MainCustomLoading() { Cover("Custom"); }
void StartManager::MainCustomPlay() { Cover("Play"); }

// The panel object stays active and isClickPlay stays set, so the panel still counts as open.
// ReShowBack can then restore it without going through clickPlay, which could spend a magnet.
void StartManager::OffOtherObjs(bool hideMore) {
  if (auto* o = coinHUD.Get()) o->SetActive(false);
  Trigger(StartAnimatorLL, "hide");
  if (hideMore) Trigger(MoreMap, "Off");
}

void StartManager::ReShowBack() {
  ShowBalance();
  if (auto* o = panelMap.Get()) o->SetActive(true);
  Trigger(StartAnimatorLL, "show");
  Trigger(MoreMap, "On");
}

void StartManager::statusCoin(bool on) {
  if (auto* o = coinHUD.Get()) o->SetActive(on);
  if (on) ShowBalance();
}

void StartManager::ShowBalance() {
  const std::string balance = eng::FormatN0(int64_t(CoinManager::coin));
  if (auto* t = _coinTxt.Get()) t->text = balance;
  if (auto* t = _coinTxt2.Get()) t->text = balance;
}

void StartManager::ShowSettingsMap() {
  PlayClick(0);
  Trigger(settingsAnimator, "On");
}

void StartManager::HideSettingsMap() {
  PlayClick(0);
  auto* a = settingsAnimator.Get();
  // "Off" is sent only from the open state; in any other state the tap just clicks.
  if (a && a->IsInState("SettingsOn")) a->SetTrigger("Off");
}

void StartManager::ShowColorPickerMap() {
  PlayClick(0);
  Trigger(colorPickerAnimator, "On");
}

void StartManager::HideColorPickerMap() {
  PlayClick(0);
  auto* a = colorPickerAnimator.Get();
  if (a && a->IsInState("ColorPickerOn")) a->SetTrigger("Off");
}

void StartManager::WatchVideoAdsForCustomize() {
  // With no ad loaded even the click is silent, and nothing is marked as watched.
  if (!AdsController::IsRewardLoaded()) return;
  PlayClick(0);
  AllServicesControls::ShowRewardedAds();
  BadLogic::isWatchForPlayCustom = true;
}

void StartManager::WatchVideoAdsForCustomizeCallBack() {
  if (auto* menu = _saveMenu.Get()) menu->GoCustomize();
}

void StartManager::PlaySoundPlay() { PlayClick(0); }

void StartManager::exitYes() {
  if (world().HasStore()) world().store().Save();
  eng::InputEvent quit;
  quit.kind = eng::InputEvent::Kind::Quit;
  // The quit is only queued as an input event, after the save. Without a store the save is skipped
  // and the quit still goes out.
  world().input.Push(quit);
}
