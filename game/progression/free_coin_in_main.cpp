/*
 * Draws a coin gift, counts it up on a label and credits it when the ad callback arrives.
 * Animation messages drive the first part: one draws the amount and the other starts the reveal,
 * so the draw has to come first. The label and the credit use separate fields that the draw sets
 * to the same value.
 */
#include "game/progression/free_coin_in_main.h"


#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/screens/gui_manager.h"
#include "game/screens/screen_sounds.h"
#include "game/state/coin_manager.h"
#include "game/state/sound_bank_clips.h"

namespace {

constexpr double kRevealWaitSeconds = 0.5;
constexpr double kAfterCountSeconds = 0.1;
constexpr int kCountStep = 10;

void SetLabel(const eng::Ref<eng::UIText>& label, const std::string& text) {
  if (auto* t = label.Get()) t->text = text;
}

}  // namespace

void FreeCoinInMain::OnStart() { Instance = this; }

void FreeCoinInMain::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

bool FreeCoinInMain::HandleMessage(const std::string& name) {
  if (name == "AGetRandomCoinEvents") AGetRandomCoinEvents();
  else if (name == "CallCoinValue") CallCoinValue();
  else return false;
  return true;
}

int FreeCoinInMain::Draw() { return world().random.gameplay.RangeIntInclusive(kMinCoins, kMaxCoins); }

void FreeCoinInMain::AGetRandomCoinEvents() {
  if (auto* watch = WatchVideo.Get()) watch->SetActive(false);
  SetLabel(rewardText, "+000");
  CoinFinal = coinreward = Draw();
  // Allows one count-up for this draw. Nothing else clears the flag, so ShowCoinReward ignores
  // repeated calls until the next draw.
  isRewarding = false;
}

void FreeCoinInMain::CallCoinValue() { StartSequence(Reveal()); }

// The count-up runs as its own sequence, so the second wait starts alongside it rather than after
// it.
eng::Sequence FreeCoinInMain::Reveal() {
  co_await eng::WaitRealSeconds(kRevealWaitSeconds);
  ShowCoinReward(coinreward);
  co_await eng::WaitRealSeconds(kRevealWaitSeconds);
  PlayBankSet(&SoundBankClips::coinPickup, 3);
  if (auto* watch = WatchVideo.Get()) watch->SetActive(true);
}

void FreeCoinInMain::ShowCoinReward(int amount) {
  if (isRewarding) return;
  isRewarding = true;
  StartSequence(CountUp(amount));
}

eng::Sequence FreeCoinInMain::CountUp(int amount) {
  // Each step shows "+i" for one frame; the exact amount follows at once, so
  // the count always ends on it.
  for (int i = 0; i <= amount; i += kCountStep) {
    SetLabel(rewardText, "+" + std::to_string(i));
    co_await eng::NextFrame();
    SetLabel(rewardText, "+" + std::to_string(amount));
    PlayBankSet(&SoundBankClips::Gift, 0);
  }
  co_await eng::WaitRealSeconds(kAfterCountSeconds);
}

void FreeCoinInMain::GetCoinCallBack() {
  // Zero can only mean that nothing was drawn, because a draw is at least kMinCoins.
  if (CoinFinal == 0) CoinFinal = Draw();
  CoinManager::AddSaturating(CoinFinal);
  CoinManager::UpCoin();
  // Comes after the credit so that the label shows the new total.
  if (GUIManager* gui = GUIManager::Instance.Get()) gui->UpdateTextCoin();
  StopLoopedEffect();
  PlayBankSet(&SoundBankClips::Gift, 2);
}
