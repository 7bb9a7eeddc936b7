#include "game/services/ads_controller.h"

#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/screens/gui_manager.h"
#include "game/screens/score_end_game.h"
#include "game/state/bad_logic.h"
#include "game/state/data_manager.h"
#include "game/state/fx_sound.h"

void AdsController::ShowReward() {
  if (IsRewardLoaded()) ++rewardShows;
}

void AdsController::HandleRewardedAdClosed() {
  ApplySoundVolume();
  GUIManager* gui = GUIManager::Instance.Get();
  if (ScoreEndGame::isDoubleCoin) {
    if (auto* panel = ScoreEndGame::Instance.Get()) panel->DoubleCoinCallBack();
    ScoreEndGame::isDoubleCoin = false;
    if (DataManager::Instance) DataManager::Instance->AddX2Coins(1);
    if (eng::World* w = eng::World::Current(); w && w->HasStore()) {
      auto& store = w->store();
      store.SetFloat("x2CoinS", store.GetFloat("x2CoinS", 0) + 1);
      store.Save();
    }
  }
  auto grant = [gui](bool& flag, void (GUIManager::*feedback)()) {
    if (!flag) return;
    flag = false;
    if (gui) (gui->*feedback)();
  };
  grant(BadLogic::isWatchVideoDiamond1, &GUIManager::DiamondFeedback1);
  grant(BadLogic::isWatchVideoDiamond2, &GUIManager::DiamondFeedback2);
  grant(BadLogic::isWatchVideoDiamond3, &GUIManager::DiamondFeedback3);
  grant(BadLogic::isWatchVideoDiscount, &GUIManager::DiscountFeedBack);
  if (BadLogic::isWatchVideoFreeOpen) {
    BadLogic::isWatchVideoFreeOpen = false;
    if (eng::World* w = eng::World::Current(); w && w->HasStore()) w->store().SetInt("numOpen", 3);
    if (gui) gui->ShowBonusGame();
  }
}
