/*
 * Runs the lobby controls around the main panel: it scales the panels, shows the coins, plays the
 * button sounds, and handles the two exits and the redeem box. Creation sets the scale, and the
 * start claims Instance, restores normal time and fills the coin label. Both exits leave the room
 * before anything else, so the rooms client is told while the lobby still exists.
 */
#include "game/duel/gui_pvp_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_text.h"
#include "game/content/duel/duel_settings.h"
#include "game/duel/duel_rooms.h"
#include "game/progression/redeem_box.h"
#include "game/screens/screen_sounds.h"
#include "game/services/all_services_controls.h"
#include "game/state/coin_manager.h"
#include "game/state/stored_keys.h"

void GUIPvPManager::OnCreate() { EnableCamera(); }

// An Instance that is still live is kept, so a second manager does not take its place.
void GUIPvPManager::OnStart() {
  if (!Instance) Instance = this;
  world().time.timeScale = 1;
  // The step follows the scale set just above: 0.02 * 1 gives 50 physics steps per game second.
  world().time.fixedDeltaTime = 0.02f * world().time.timeScale;
  ResetCoinInShop();
  if (auto* o = RefeshOBJ.Get()) o->SetActive(false);
}

void GUIPvPManager::OnDestroy() {
  // Only the registered manager clears the reference; a duplicate going away leaves it intact.
  if (Instance.Get() == this) Instance = nullptr;
}

void GUIPvPManager::EnableCamera() {
  float a = content::duel::LobbyPanelScale(world().store().GetFloat(stored_keys::scrensize));
  for (auto& p : Panels)
    if (auto* o = p.Get()) o->localScale = {a, a};
}

void GUIPvPManager::ResetCoin() { CoinManager::GetCoin(); }

// GetCoin comes before the read of CoinManager::coin, so the label is written after the refresh.
void GUIPvPManager::ResetCoinInShop() {
  CoinManager::GetCoin();
  if (auto* t = txtCoin.Get()) t->text = eng::FormatN0(int64_t(CoinManager::coin));
}

void GUIPvPManager::PlaySoundOn() { PlayClick(0); }
void GUIPvPManager::PlaySoundOff() { PlayClick(2); }

// No scene is loaded here; the last steps only set the "On" trigger of the two animators.
void GUIPvPManager::BackHomeScene() {
  // Leave the room before the lobby goes, or the player stays in it unseen.
  duel::Rooms(world()).LeaveRoom();
  AllServicesControls::HideBanner();
  PlayClick(0);
  if (auto* a = LoadingPanel.Get()) a->SetTrigger("On");
  if (auto* a = MoreBlackHome.Get()) a->SetTrigger("On");
}

void GUIPvPManager::RefeshBtn() {
  duel::Rooms(world()).LeaveRoom();
  PlayClick(0);
  world().LoadScene("Refresh");
}

void GUIPvPManager::ConfirmRedeemBtn() {
  auto* input = RedeemcodeInputField.Get();
  _redeemcode = input ? input->text() : std::string();
  // The callback holds a Ref instead of a bare pointer, so a result that arrives after the lobby
  // is gone finds null and does nothing. Only a Paid outcome touches the coin label.
  progression::ConfirmRedeemOnline(world().store(), NotiAnimator, _redeemcode,
                                   [self = eng::Ref<GUIPvPManager>(this)](const progression::RedeemResult& r) {
                                     if (GUIPvPManager* gui = self.Get(); gui && r.outcome == progression::RedeemOutcome::Paid)
                                       gui->ResetCoinInShop();
                                   });
}
