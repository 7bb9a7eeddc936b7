// GUIManager: the bonus pick game it opens, pays and closes. Its waits run
// in real seconds: it opens over the end panel, whose show stopped the clock.
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_text.h"
#include "game/dialogues/player_dialogue.h"
#include "game/screens/bonus/treasure_hunt_slot.h"
#include "game/screens/gui_manager.h"
#include "game/screens/screen_sounds.h"
#include "game/state/coin_manager.h"
#include "game/state/sound_bank_clips.h"
#include "game/state/stored_keys.h"

namespace {

constexpr float kCloseAfterLastPick = 1.5f;  // real s

void SetShown(const eng::Ref<eng::GameObject>& o, bool on) {
  if (auto* p = o.Get()) p->SetActive(on);
}

}  // namespace

void GUIManager::ShowBonusGame() {
  // CheckPicks leaves this flag set when it ends; unless it is cleared here, ShowBonusClose would
  // refuse to show the control in the next game.
  bonusClosing_ = false;
  SetShown(BonusClose, false);
  SetShown(CanvasBonus, true);
  PlayBankClip(&SoundBankClips::BonusSound);
  const int picksAtOpening = world().store().GetInt(stored_keys::numOpen, 0);
  // The total is fixed at opening: three stored picks read "0" and "/3", and ClickBonus then
  // rewrites only the left number.
  if (auto* t = BonusInfoRemaing.Get()) t->text = "/" + std::to_string(picksAtOpening);
  if (auto* t = BonusInfo.Get()) t->text = "0";
}

void GUIManager::ClickBonus() {
  PlayBankClip(&SoundBankClips::BonusPick);
  auto& store = world().store();
  const int picksLeft = store.GetInt(stored_keys::numOpen, 0);
  // The last of several picks draws from the smaller range, as a single pick does.
  const int prize = picksLeft == 1 ? world().random.gameplay.RangeIntInclusive(50, 199)
                                   : world().random.gameplay.RangeIntInclusive(50, 499);
  // The reward mark is used up here, so it cannot count for the next chest too. Without it the
  // prize drawn above is dropped and the pick pays 0.
  if (TreasureHunt_Slot::isReward) {
    bonuscoins = prize;
    TreasureHunt_Slot::isReward = false;
    PlayBankClip(&SoundBankClips::CoinRewarded);
  } else {
    bonuscoins = 0;
  }
  picks = picksLeft - 1;
  store.SetInt(stored_keys::numOpen, picks);
  ++countClickBonus;
  if (auto* t = BonusInfo.Get()) t->text = eng::FormatDigits(countClickBonus);
  // With two picks stored, the first leaves 1 and is paid at once; the second leaves 0 and goes to
  // CheckPicks, which pays after its wait.
  if (picks != 0) {
    CoinManager::coin += bonuscoins;
    CoinManager::UpCoin();
    totalWinning += bonuscoins;
    return;
  }
  StartSequence(CheckPicks(bonuscoins));
}

// The prize travels as a parameter, so a change of the static bonuscoins during the wait cannot
// alter the payment. It is added after the game closes, yet still reaches the label, because
// RestartPanel refreshes the coin text a real second later.
eng::Sequence GUIManager::CheckPicks(int prize) {
  bonusClosing_ = true;
  SetShown(BonusClose, false);
  co_await eng::WaitRealSeconds(kCloseAfterLastPick);
  EndBonusGame();
  CoinManager::coin += prize;
  CoinManager::UpCoin();
  totalWinning += prize;
}

void GUIManager::EndBonusGame() {
  // Both the close control and CheckPicks can end the game; a second end would repeat the sound
  // and restart the panel again. An unset canvas does not stop the closing.
  if (auto* canvas = CanvasBonus.Get(); canvas && !canvas->activeSelf()) return;  // closed already
  SetShown(CanvasBonus, false);
  SetShown(BonusClose, false);
  if (totalWinning > 0) {
    PlayBankClip(&SoundBankClips::CoinDrop);
    if (auto* d = PlayerDialogue::Instance.Get()) d->CoinParticle();
  }
  RestartPanel();
}

void GUIManager::ShowBonusClose() {
  if (bonusClosing_) return;
  SetShown(BonusClose, true);
}
