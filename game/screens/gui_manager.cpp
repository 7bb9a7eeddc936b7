#include "game/screens/gui_manager.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/play/player_control_manager.h"
#include "game/play/score/score_manager.h"
#include "game/state/bad_logic.h"
#include "game/state/coin_manager.h"

namespace {
void Hide(const eng::Ref<eng::GameObject>& o) {
  if (auto* p = o.Get()) p->SetActive(false);
}
}  // namespace

void GUIManager::OnCreate() { Instance = this; }

void GUIManager::OnStart() {
  BadLogic::playing = false;
  BadLogic::pause = false;
  disable_txtCountdown();
  UpdateTextCoin();
}

void GUIManager::_Countdown(const std::string& text) {
  if (auto* t = txtCountdown.Get()) {
    t->text = text;
    t->gameObject().SetActive(true);
  }
  if (text == "3")
    if (auto* pcm = PlayerControlManager::Instance.Get()) pcm->_OnEndGame();
}

void GUIManager::disable_txtCountdown() {
  if (auto* t = txtCountdown.Get()) t->gameObject().SetActive(false);
}

void GUIManager::OnEndGame() {
  ++endGameCount;
  if (auto* pcm = PlayerControlManager::Instance.Get()) pcm->_OnEndGame();
  // Until the end panel is in, a scored round goes straight to the next try.
  if (auto* score = ScoreManager::Instance.Get()) score->_resetScore();
  _reset();
}

void GUIManager::_reset() {
  disable_txtCountdown();
  if (auto* pcm = PlayerControlManager::Instance.Get()) Hide(pcm->btnCameraPanel);
  if (auto* pcm = PlayerControlManager::Instance.Get()) pcm->click_Reset();
}

void GUIManager::hideButtonEject() {
  if (auto* b = btnEject.Get()) b->SetActive(false);
}

void GUIManager::UpdateTextCoin() {
  if (auto* t = txtCoin.Get()) t->text = eng::FormatN0(int64_t(CoinManager::coin));
}
