#pragma once
// The rounds of the pick game: free rounds from the stored picks, paid
// rounds at a rising cost, the labels that say which, and game over.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

class MiniGame;

class MiniGame_Controller : public eng::Component {
 public:
  eng::Ref<MiniGame> _Game;
  bool _StartGameOnEnable = true;
  float _TimeBeforeStartRound = 0;  ///< real s; 0 at once, negative never
  eng::Event<> _OnStartPlaying, _OnRoundStarted, _OnGameOver;
  int _InitialFreeRounds = 0;
  std::string _FreeRoundsLabelFormat = "{0} left";
  eng::Event<const std::string&> _OnUpdateFreeRounds;
  std::string _CostLabelFormat = "{0} coins for another chance";
  eng::Event<const std::string&> _OnUpdateRoundCost;
  int _InitialRoundCost = 10;
  int _ExtraCostPerRound = 5;
  eng::Event<> _OnShouldBuyCurrency;
  /// Asked for a paid round's cost; answers through the callback.
  eng::Event<int, std::function<void(bool)>> _OnConsumeCurrency;

  int mNumFreeRounds = 0;
  int mNumPayedRounds = 0;
  bool mIsPlaying = false;
  int CurrencyAmount = 0;

  void StartGame();
  void ValidateRound();
  void AllowRound();
  void DenyRound();
  void TryConsumeCurrency(int cost);
  void OnConsumeCurrencyResult(bool paid);
  void TestConsumeCurrency(int cost, const std::function<void(bool)>& result);
  void AddCurrency(int amount);
  void AddTestCurrency();
  void OnReadyForNextRound();
  virtual int GetCurrentRoundCost();
  virtual void StopGame();
  virtual void ResetGame();

  void OnEnable() override;

 private:
  eng::Sequence StartNextFrame();
  eng::Sequence ReadyLater(float seconds);
};
