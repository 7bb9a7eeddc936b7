/*
 * Decides whether a round is free, paid or refused, and tells the game to start or cancel it.
 * StartGame sets the game up and leads to the first label; a request then enters at ValidateRound,
 * passes through the currency step when no free round is left, and ends in AllowRound or
 * DenyRound. OnReadyForNextRound must be called after each round: it updates the label, or ends
 * the game when no further round can be played.
 */
#include "game/screens/bonus/mini_game_controller.h"

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/screens/bonus/mini_game.h"
#include "game/state/stored_keys.h"

namespace {

std::string Fill(std::string format, int value) {
  const std::string digits = std::to_string(value);
  // The search resumes after the inserted digits, so they are not scanned again; "{0} left" with 2
  // gives "2 left".
  for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + digits.size()))
    format.replace(at, 3, digits);
  return format;
}

}  // namespace

void MiniGame_Controller::OnEnable() {
  // The free rounds are loaded here and not in StartGame, which uses whatever count it finds.
  _InitialFreeRounds = world().store().GetInt(stored_keys::numOpen, 0);
  mNumFreeRounds = _InitialFreeRounds;
  if (_StartGameOnEnable) StartSequence(StartNextFrame());
}

eng::Sequence MiniGame_Controller::StartNextFrame() {
  co_await eng::NextFrame();
  StartGame();
}

void MiniGame_Controller::StartGame() {
  mNumPayedRounds = 0;
  mIsPlaying = true;
  if (auto* g = _Game.Get()) g->SetupGame();
  _OnStartPlaying.Invoke();
  if (_TimeBeforeStartRound > 0) StartSequence(ReadyLater(_TimeBeforeStartRound));
  else if (_TimeBeforeStartRound == 0) OnReadyForNextRound();
}

eng::Sequence MiniGame_Controller::ReadyLater(float seconds) {
  co_await eng::WaitRealSeconds(seconds);
  OnReadyForNextRound();
}

void MiniGame_Controller::OnReadyForNextRound() {
  // A delayed call can arrive after a prize has ended the game; without this test _OnGameOver
  // would fire a second time.
  if (!mIsPlaying) return;
  MiniGame* g = _Game.Get();
  if (!g || !g->CanPlayAnotherRound()) {
    StopGame();
    return;
  }
  if (mNumFreeRounds >= 1) _OnUpdateFreeRounds.Invoke(Fill(_FreeRoundsLabelFormat, mNumFreeRounds));
  else _OnUpdateRoundCost.Invoke(Fill(_CostLabelFormat, GetCurrentRoundCost()));
}

int MiniGame_Controller::GetCurrentRoundCost() {
  // Counts the rounds already paid, so with a first cost of 10 and a step of 5 the paid rounds
  // cost 10, 15, then 20.
  return mNumFreeRounds > 0 ? 0 : _InitialRoundCost + _ExtraCostPerRound * mNumPayedRounds;
}

void MiniGame_Controller::ValidateRound() {
  if (!mIsPlaying) {
    DenyRound();
    return;
  }
  if (mNumFreeRounds > 0) {
    AllowRound();
    return;
  }
  TryConsumeCurrency(GetCurrentRoundCost());
}

void MiniGame_Controller::TryConsumeCurrency(int cost) {
  if (_OnConsumeCurrency.Count() > 0) {
    // The answer may come after this controller is gone, so the callback holds a Ref; the test
    // wallet below answers before it returns and can use `this`.
    eng::Ref<MiniGame_Controller> self(this);
    _OnConsumeCurrency.Invoke(cost, [self](bool paid) {
      if (auto* c = self.Get()) c->OnConsumeCurrencyResult(paid);
    });
    return;
  }
  TestConsumeCurrency(cost, [this](bool paid) { OnConsumeCurrencyResult(paid); });
}

void MiniGame_Controller::OnConsumeCurrencyResult(bool paid) {
  if (paid) {
    AllowRound();
  } else if (_OnShouldBuyCurrency.Count() > 0) {
    // With a listener here the round is neither started nor cancelled, and the game gets no
    // CancelRound call.
    _OnShouldBuyCurrency.Invoke();
  } else {
    DenyRound();
  }
}

void MiniGame_Controller::TestConsumeCurrency(int cost, const std::function<void(bool)>& result) {
  if (CurrencyAmount >= cost) {
    CurrencyAmount -= cost;
    result(true);
  } else {
    result(false);
  }
}

void MiniGame_Controller::AddCurrency(int amount) { CurrencyAmount += amount; }
void MiniGame_Controller::AddTestCurrency() { AddCurrency(25); }

void MiniGame_Controller::AllowRound() {
  // The counts change before the listeners and StartRound run, so both already see this round as
  // used.
  if (mNumFreeRounds > 0) --mNumFreeRounds;
  else ++mNumPayedRounds;
  _OnRoundStarted.Invoke();
  if (auto* g = _Game.Get()) g->StartRound();
}

void MiniGame_Controller::DenyRound() {
  if (auto* g = _Game.Get()) g->CancelRound();
}

void MiniGame_Controller::StopGame() {
  mIsPlaying = false;
  mNumFreeRounds = 0;
  mNumPayedRounds = 0;
  _OnGameOver.Invoke();
}

void MiniGame_Controller::ResetGame() {
  StopGame();
  StartGame();
}
