/*
 * Runs the end-of-round panel. SetScore fills the row labels, SHOW stops the music and fires the
 * opening clip, and animation events come back by name through HandleMessage; endShow then halts
 * the panel and game time. Double coins takes two steps: DoubleCoinCall marks the reward pending
 * and asks for the ad, and DoubleCoinCallBack reads the amount back out of row 0's text, so
 * SetScore must have filled that row first.
 */
#include "game/screens/score_end_game.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/play/fx.h"
#include "game/play/score/score_manager.h"
#include "game/screens/gui_manager.h"
#include "game/screens/screen_sounds.h"
#include "game/services/ads_controller.h"
#include "game/services/all_services_controls.h"
#include "game/state/coin_manager.h"
#include "game/state/fx_sound.h"
#include "game/state/music.h"
#include "game/state/stored_keys.h"

namespace {

// An empty reference is skipped here and in the two helpers below, so a scene may leave out any of
// these objects.
void SetShown(const eng::Ref<eng::GameObject>& o, bool on) {
  if (auto* p = o.Get()) p->SetActive(on);
}

void SetScale(const eng::Ref<eng::GameObject>& o, float s) {
  if (auto* p = o.Get()) p->localScale = {s, s};
}

void SetText(const eng::Ref<eng::UIText>& t, std::string text) {
  if (auto* p = t.Get()) p->text = std::move(text);
}

}  // namespace

void ScoreEndGame::OnCreate() {
  Instance = this;
  // The flag is static and outlives the scene, so a reward still pending from an earlier panel is
  // dropped here.
  isDoubleCoin = false;
  for (auto* o : {&Par1, &Par2, &Par3, &TransitionObj}) SetShown(*o, false);
  for (auto& p : Particles()) SetShown(p, false);
  // Decided once per scene; the button keeps this state for later rounds.
  if (auto* b = DoubleCoinBtn.Get()) b->interactable = AdsController::IsRewardLoaded();
}

void ScoreEndGame::OnStart() {
  SetText(TextDoubleTxt, "");
  SetShown(TextLastEarn, false);
}

void ScoreEndGame::SetScore(const std::vector<std::string>& texts) {
  // Stops at the shorter list: with six labels and four texts, rows 4 and 5 keep what they showed
  // before.
  for (size_t i = 0; i < TEXTS.size() && i < texts.size(); ++i) SetText(TEXTS[i], texts[i]);
}

void ScoreEndGame::SHOW() {
  AdsController::DestroyBanner();
  if (Music* m = Music::instance)
    if (auto* src = m->musicAudioSource.Get()) src->Stop();
  StopFxMainClip();
  PlayBankSet(&SoundBankClips::FinishPopup, 0);
  gameObject().SetActive(true);
  if (auto* a = anim.Get()) {
    // endShow left the animator disabled if the panel was shown before, so it is enabled ahead of
    // the trigger.
    a->SetEnabled(true);
    a->SetTrigger("show");
  }
}

void ScoreEndGame::DoubleCoinCall() {
  // Without an ad to show the button stays live and nothing is left pending,
  // so no later ad for something else doubles this row.
  if (!AdsController::IsRewardLoaded()) return;
  if (auto* b = DoubleCoinBtn.Get()) b->interactable = false;
  // Raised before the ad is requested, so the reward already counts as pending however soon the ad
  // closes.
  isDoubleCoin = true;
  AllServicesControls::ShowRewardedAds();
}

void ScoreEndGame::DoubleCoinCallBack() {
  // Cleared ahead of the early return below, so a row that cannot be paid does not leave the
  // reward pending for some later ad.
  isDoubleCoin = false;
  eng::UIText* coinsRow = TEXTS.empty() ? nullptr : TEXTS[0].Get();
  int coins = 0;
  // A custom level's "---", or a row already paid twice, pays nothing.
  if (!coinsRow || !eng::TryParseInt(coinsRow->text, coins)) return;
  // With "120" in the row, the last-earn label shows 120 and the double label 240, while the
  // wallet grows by 120 only: this pays the round's coins a second time, not twice more.
  CoinsEarn = coins;
  SetShown(TextLastEarn, true);
  SetText(TextLastEarnTxt, eng::FormatN0(int64_t(CoinsEarn)));
  // Widened to 64 bits before doubling, so a large amount cannot overflow int.
  SetText(TextDoubleTxt, eng::FormatN0(int64_t(CoinsEarn) * 2));
  // Emptying the row is what prevents another payment: a repeated call finds no number in it and
  // returns above.
  coinsRow->text.clear();
  CoinManager::coin += CoinsEarn;
  CoinManager::UpCoin();
  if (auto* gui = GUIManager::Instance.Get()) gui->UpdateTextCoin();
  if (FXSound* bank = FXSound::instance) {
    int pick = world().random.cosmetic.RangeInt(0, 3);
    // A bank with fewer pickup clips than the draw can name stays silent for that pick.
    if (size_t(pick) < bank->coinPickup.size()) PlayFx(bank->coinPickup[size_t(pick)]);
  }
}

void ScoreEndGame::ACheckNewRecord() { StartSequence(NewRecordLater()); }

eng::Sequence ScoreEndGame::NewRecordLater() {
  // Real time: the panel may already have stopped the clock.
  co_await eng::WaitRealSeconds(1);
  // Looked up after the wait, since the score manager may have gone during that second.
  if (auto* score = ScoreManager::Instance.Get()) score->NewBestOnAnimation();
}

void ScoreEndGame::ACheckGetItem() {
  int item = world().store().GetInt(stored_keys::isItem, 0);
  if (item == 0) return;
  PlayBankClip(&SoundBankClips::Item);
  if (auto* a = BlackArea.Get()) a->SetTrigger("blackgo");
  for (auto* o : {&Par1, &Par2, &Par3}) SetShown(*o, true);
  // Hidden by zero scale instead of SetActive, so these objects stay active while the item is
  // revealed.
  for (auto* o : {&FinishPopup, &StartObj, &MissionObj, &BoosterObj}) SetScale(*o, 0);
  const eng::Ref<eng::GameObject>* shown[] = {&Diamond1Obj, &Diamond2Obj, &Diamond3Obj,
                                             &DiscountObj, &FreeSpinObj, &UnlockMapObj};
  // Items count from 1: item 1 takes index 0 (Diamond1Obj) and item 6 index 5 (UnlockMapObj). Any
  // other nonzero value still plays the reveal but shows no item.
  if (item >= 1 && item <= 6) SetShown(*shown[item - 1], true);
  SetShown(TransitionObj, true);
}

void ScoreEndGame::CreateParticle() {
  for (auto& p : Particles()) SetShown(p, true);
}

void ScoreEndGame::DisableParticle() {
  for (auto& p : Particles()) SetShown(p, false);
}

void ScoreEndGame::PlaySoundBtn() { PlayClick(4); }

void ScoreEndGame::ResetDoubleCoinText() {
  SetShown(TextLastEarn, false);
  SetText(TextLastEarnTxt, "");
  SetText(TextDoubleTxt, "");
}

void ScoreEndGame::HideAnimation() {
  eng::Animator* a = anim.Get();
  if (!a || !a->gameObject().activeInHierarchy()) return;
  // endShow switched the animator off; the closing clip needs it running.
  a->SetEnabled(true);
  a->SetTrigger("Off");
}

void ScoreEndGame::ResetAnimationParameters() {
  if (auto* a = anim.Get()) {
    a->SetBool("On", false);
    // "Off" names the closing trigger too; one parameter cannot be both.
    a->ResetTrigger("Off");
  }
}

void ScoreEndGame::endShow() {
  if (auto* a = anim.Get()) a->SetEnabled(false);
  // Nothing in this class starts the clock again. Whatever must run while the panel is up has to
  // use real time, as NewRecordLater does.
  world().time.timeScale = 0;
}

void ScoreEndGame::ShowLoadingNow() {
  SetShown(MoreBlackFinish, false);
  SetShown(LoadingHome, true);
  SetShown(MoreBlack, true);
}

// The strings must match the event names exactly; false tells the caller that the name was not
// handled here.
bool ScoreEndGame::HandleMessage(const std::string& name) {
  if (name == "ACheckNewRecord") ACheckNewRecord();
  else if (name == "endShow") endShow();
  else if (name == "PlaySoundBtn") PlaySoundBtn();
  else if (name == "ALoadingIdle") ALoadingIdle();
  else if (name == "ACheckAchievement") ACheckAchievement();
  else return false;
  return true;
}
