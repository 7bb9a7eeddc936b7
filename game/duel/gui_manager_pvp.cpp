/*
 * Drives the duel's match screen from its setup to the exit. OnCreate loads the wallet, scales the
 * panel and starts listening for app state changes; OnStart then publishes Instance and resets the
 * static flags. OnEndGame stops play once, opens the results and starts a sequence that flips the
 * title after a delay. Both exits share one latch and one sequence that disconnects before it
 * loads a scene. The wallet lives in CoinManager::coin, and each change made here is followed by
 * UpCoin and then UpdateTextCoin.
 */
#include "game/duel/gui_manager_pvp.h"

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/render/shape_renderer.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui.h"
#include "game/content/duel/duel_settings.h"
#include "game/duel/duel_rooms.h"
#include "game/duel/duel_stake.h"
#include "game/duel/player_show_win_lose.h"
#include "game/play/fx.h"
#include "game/screens/screen_sounds.h"
#include "game/services/ads_controller.h"
#include "game/services/all_services_controls.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/music.h"
#include "game/state/sound_bank_clips.h"
#include "game/state/stored_keys.h"

namespace {
constexpr float kTitleDelay = 2;  // scaled seconds from the end screen to the title
constexpr int kBonusMin = 100, kBonusMax = 199;
}  // namespace

void GUIManagerPVP::OnCreate() {
  eng::KeyValueStore& s = world().store();
  s.SetInt(stored_keys::isItem, 0);
  s.SetInt(stored_keys::numOpen, 1);
  CoinManager::GetCoin();
  UpdateTextCoin();
  BadLogic::playing = false;
  BadLogic::pause = false;
  float scale = content::duel::MatchPanelScale(s.GetFloat(stored_keys::scrensize));
  if (auto* p = panelChild.Get()) p->localScale = {scale, scale};
  if (auto* t = TitlePanel.Get()) t->localPosition = {0, 256};
  // Going to the background in a match costs half the wallet; a simulated ad
  // keeps the app in front, so watching the bonus ad costs nothing.
  eng::PlatformServices::Of(world()).lifecycle().stateChanged.Subscribe(
      [this](eng::AppState state) {
        // Other state changes, such as the return to the foreground, cost nothing.
        if (state != eng::AppState::Background) return;
        CoinManager::coin = duel::PausePenalty(CoinManager::coin);
        CoinManager::UpCoin();
        UpdateTextCoin();
      },
      this);
}

// isFinish and isDoublePVP are static and outlive the scene. Without the reset, a second match
// would start with isFinish still true and OnEndGame would return at once.
void GUIManagerPVP::OnStart() {
  Instance = this;
  _PanelUIGPLStatus(true);
  if (auto* t = txtCountdown.Get()) t->gameObject().SetActive(false);
  isFinish = false;
  isDoublePVP = false;
}

void GUIManagerPVP::_PanelUIGPLStatus(bool shown) {
  if (auto* p = panelUIGPL.Get()) p->SetActive(shown);
}

void GUIManagerPVP::_Countdown(const std::string& text) {
  eng::UIText* t = txtCountdown.Get();
  if (!t) return;
  if (!t->gameObject().activeSelf()) t->gameObject().SetActive(true);
  // Rebind runs on each call, not just when the label was hidden, so a new text restarts the
  // animation of a label already on screen.
  if (auto* pop = t->gameObject().GetComponent<eng::Animator>()) pop->Rebind();
  t->text = text;
}

void GUIManagerPVP::disable_txtCountdown() {
  if (auto* t = txtCountdown.Get(); t && t->gameObject().activeSelf()) t->gameObject().SetActive(false);
}

void GUIManagerPVP::UpdateTextCoin() {
  if (auto* t = txtCoinmain.Get()) t->text = eng::FormatN0(int64_t(CoinManager::coin));
}

void GUIManagerPVP::OnEndGame() {
  if (isFinish) return;  // the double finish shows one screen and one title
  if (auto* a = MoreBlack.Get()) a->SetTrigger("Finish");
  if (Music::instance)
    if (auto* src = Music::instance->musicAudioSource.Get()) src->Stop();
  StopFxMainClip();
  if (FXSound::instance && !FXSound::instance->FinishPopup.empty()) PlayFx(FXSound::instance->FinishPopup[0]);
  if (auto* o = PlayerOverviewParent.Get()) o->SetActive(false);
  if (auto* o = PlayerNameParent.Get()) o->SetActive(false);
  isFinish = true;
  BadLogic::playing = false;
  BadLogic::pause = true;
  // kTitleDelay counts scaled seconds, so normal speed has to be back before StartFlipTitle runs.
  // At a timeScale of 0.5 its 2 seconds would last 4 real ones.
  world().time.timeScale = 1;
  world().time.fixedDeltaTime = 0.02f;
  if (auto* r = spr.Get()) r->SetEnabled(true);
  if (auto* p = ResultPanel.Get())
    for (int i = 0; i < 2 && i < p->childCount(); ++i) p->GetChild(i)->SetActive(true);
  if (auto* p = FinishPanel.Get()) p->SetActive(true);
  if (auto* c = CameraButton.Get()) c->SetActive(false);
  // The ad is looked up once, when the end screen opens. ClickDoubleCoin asks again, because the
  // answer may have changed by the time of the press.
  if (auto* b = DoubleCoinBtn.Get()) b->interactable = AdsController::IsRewardLoaded();
  StartSequence(StartFlipTitle());
}

eng::Sequence GUIManagerPVP::StartFlipTitle() {
  co_await eng::WaitSeconds(kTitleDelay);
  if (auto* t = _showWinLos.Get()) t->StartFlipTitlePanel();
}

void GUIManagerPVP::ClickDoubleCoin() {
  PlayClick(0);
  if (!AdsController::IsRewardLoaded()) return;
  if (auto* b = DoubleCoinBtn.Get()) b->interactable = false;
  // The flag goes up before the ad is shown, so whoever handles the reward can already tell that
  // it belongs to the duel.
  isDoublePVP = true;
  AllServicesControls::ShowRewardedAds();
}

void GUIManagerPVP::DoubleCoinCallback() {
  // The offset is drawn from 0 up to but not including 100, so 0 pays 100 coins and 99 pays 199.
  int bonus = kBonusMin + world().random.gameplay.RangeInt(0, kBonusMax - kBonusMin + 1);
  CoinManager::coin = duel::SaturatingAdd(CoinManager::coin, bonus);
  CoinManager::UpCoin();
  UpdateTextCoin();
  StopFxMainClip();
  if (FXSound::instance && FXSound::instance->Gift.size() > 2) PlayFx(FXSound::instance->Gift[2]);
}

void GUIManagerPVP::ClickToMenu_Quit() {
  PlayClick(0);
  if (leaving_) return;
  // The latch is set before the sequence starts and is not cleared in this class. While the
  // disconnect is pending, another press of either exit only clicks.
  leaving_ = true;
  StartSequence(LeaveTo("Home"));
}

void GUIManagerPVP::ClickLobby() {
  PlayClick(0);
  if (leaving_) return;
  leaving_ = true;
  StartSequence(LeaveTo("PvP"));
}

// The scene name is taken by value because the sequence outlives the call that started it; a
// reference to the caller's temporary string would dangle after the first wait.
eng::Sequence GUIManagerPVP::LeaveTo(std::string scene) {
  eng::RoomsClient& rooms = duel::Rooms(world());
  rooms.Disconnect();
  // LobbyMainPanel::OnCreate picks its first panel from IsConnected(), so the scene must not load
  // while the old connection is still closing.
  co_await eng::WaitUntil([&rooms] { return !rooms.IsConnected() && rooms.state() == eng::RoomsClient::State::Disconnected; });
  world().LoadScene(scene);
}
