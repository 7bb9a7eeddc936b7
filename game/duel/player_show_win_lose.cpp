/*
 * Settles the duel's stake and plays the title that announces it. SettleOnce works on static state
 * shared by all instances, while each instance plays its title at most once. The title sequence
 * may start first: it waits until the stake is settled, then reads the result code and the amount.
 * ResetMatch has to run between matches, or the next one would count as settled already.
 */
#include "game/duel/player_show_win_lose.h"

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_text.h"
#include "game/duel/gui_manager_pvp.h"
#include "game/duel/stickman_config.h"
#include "game/play/fx.h"
#include "game/state/coin_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/phrase_library.h"
#include "game/state/stored_keys.h"

void PlayerShowWinLose::ResetMatch() {
  settled_ = false;
  last_ = {};
}

void PlayerShowWinLose::SettleOnce(eng::World& world) {
  if (settled_) return;
  settled_ = true;
  int who = duel::OutcomeOf(world.store().GetString(stored_keys::statwInL, ""));
  // A stored outcome that maps to 0 leaves the earlier code in place, and the stake is settled
  // with that.
  if (who != 0) StickmanConfig::WHO_WIN = who;
  // The wallet is loaded before its balance goes into the settlement, and written back only after
  // the new balance is set.
  CoinManager::GetCoin();
  last_ = duel::SettleStake(StickmanConfig::WHO_WIN, CoinManager::coin, world.store().GetInt(stored_keys::CurrntPVP, 0),
                            world.store().GetInt(stored_keys::totalscorePVP, 0));
  CoinManager::coin = last_.coin;
  CoinManager::UpCoin();
}

void PlayerShowWinLose::StartFlipTitlePanel() {
  if (auto* a = _thisAnimator.Get()) a->SetTrigger("On");
  AStartChangeTitle();
}

void PlayerShowWinLose::AStartChangeTitle() {
  if (started_) return;
  started_ = true;
  StartSequence(ChangeTitle());
}

eng::Sequence PlayerShowWinLose::ChangeTitle() {
  // The result may still be on its way (the opponent's final score).
  co_await eng::WaitUntil([] { return settled_; });
  const int who = StickmanConfig::WHO_WIN;
  eng::UIText* t = title.Get();
  static constexpr const char* kTitles[] = {"", "WIN", "LOSE", "BROKEN"};
  if (who >= 1 && who <= 3) {
    if (t) t->text = PhraseLibrary::Translate(kTitles[who]);
    // Code 3 shares the winner's sound and, below, the winner's wording; only 2 counts as a loss.
    if (FXSound::instance) PlayFx(who == 2 ? FXSound::instance->Lose : FXSound::instance->NewRecord);
    co_await eng::WaitRealSeconds(1);
    // Fetched again because the label may have been destroyed during the wait.
    if ((t = title.Get()))
      t->text = "!!! " + PhraseLibrary::Translate(who == 2 ? "LoseNow" : "WinNow") + " " +
                eng::FormatN0(int64_t(last_.amount)) + " " + PhraseLibrary::Translate("COINS") + " !!!";
    if (auto* gui = GUIManagerPVP::Instance.Get()) gui->UpdateTextCoin();
  }
  co_await eng::WaitSeconds(1);
  if (auto* a = _thisAnimatorBounce.Get()) a->SetTrigger("On");
}
