/*
 * Checks that a price equal to the balance is affordable.
 */
#include <gtest/gtest.h>

#include "game/state/coin_manager.h"

TEST(CoinManager, CheckBuyAtTheBalance) {
  CoinManager::coin = 100;
  EXPECT_TRUE(CoinManager::CheckBuy(100));
  EXPECT_FALSE(CoinManager::CheckBuy(101));
}
