/*
 * Writes the coin balance or the coupon count into labels, either every frame or when a message or
 * a caller asks for it. A label that no longer resolves is skipped.
 */
#include "game/state/check_show_coin.h"

#include <string>

#include "engine/core/format.h"
#include "engine/ui/ui_text.h"
#include "game/state/coin_manager.h"
#include "game/state/data_manager.h"

void CheckShowCoin::OnUpdate() {
  if (auto* t = txtCoinmain.Get()) t->text = eng::FormatN0(int64_t(CoinManager::coin));
}

void CheckShowCoin1::OnCreate() {
  Instance = this;
  UpdateTextCoins();
}

void CheckShowCoin1::UpdateTextCoins() {
  // Overwrites the shared in-memory balance with the stored one, so call UpCoin first or unsaved
  // coin edits are lost.
  CoinManager::GetCoin();
  if (auto* t = txtCoinmain.Get()) t->text = eng::FormatN0(int64_t(CoinManager::coin));
}

bool CheckShowCoin1::HandleMessage(const std::string& name) {
  if (name != "ACheckTurnOn") return false;
  ACheckTurnOn();
  return true;
}

void CheckdiscountNum::AcheckNumber() {
  // Reads 0 while there is no DataManager.
  int count = DataManager::Instance ? DataManager::Instance->Discount2() : 0;
  if (auto* t = InfoDiscountTxt.Get()) t->text = std::to_string(count);
}

bool CheckdiscountNum::HandleMessage(const std::string& name) {
  if (name != "AcheckNumber") return false;
  AcheckNumber();
  return true;
}
