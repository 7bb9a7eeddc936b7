#pragma once
// The coin wallet. Every earner and spender edits `coin` directly, then calls
// UpCoin, which is the only writer of the stored "COIN".
#include <cstdint>

class CoinManager {
 public:
  static inline int32_t coin = 0;
  /// coin = stored "COIN" (0 when absent).
  static void GetCoin();
  /// Stores "COIN" and flushes the store at once.
  static void UpCoin();
  /// True when the balance covers `price` (equal is affordable).
  static bool CheckBuy(int32_t price) { return coin >= price; }
  /// coin += `amount` (0 or more), held at the largest balance instead of wrapping.
  static void AddSaturating(int64_t amount) {
    const int64_t sum = int64_t(coin) + (amount > 0 ? amount : 0);
    coin = int32_t(sum < INT32_MAX ? sum : INT32_MAX);
  }
};
