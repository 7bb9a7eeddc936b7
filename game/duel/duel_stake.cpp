/*
 * Works out what a duel's result does to a wallet, as plain arithmetic without storage or other
 * side effects. OutcomeOf turns the result text into a number, and SettleStake turns that number
 * into the new wallet and the amount to show.
 */
#include "game/duel/duel_stake.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace duel {

namespace {
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}
}  // namespace

int OutcomeOf(std::string_view statwInL) {
  if (EqualsIgnoringCase(statwInL, kWinText)) return 1;
  if (EqualsIgnoringCase(statwInL, kLoseText)) return 2;
  if (EqualsIgnoringCase(statwInL, kBrokenText)) return 3;
  return 0;
}

int32_t SaturatingAdd(int32_t a, int32_t b) {
  int64_t sum = int64_t(a) + int64_t(b);
  return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// With 1000 coins a win gives 2000, or 1500 when one player is left. A loss with 1001 takes 500
// and leaves 501, as the half is rounded down. A broken result with a total of 4050 pays 10. Other
// outcomes leave the wallet alone.
Settlement SettleStake(int who, int32_t coin, int playersLeft, int32_t totalScore) {
  switch (who) {
    case 1: {
      int32_t gain = playersLeft == 1 ? coin / 2 : coin;
      return {SaturatingAdd(coin, gain), gain};
    }
    case 2: {
      int32_t loss = coin / 2;
      return {SaturatingAdd(coin, -loss), loss};
    }
    case 3: {
      int32_t gain = totalScore / kBrokenPayoutDivisor;
      return {SaturatingAdd(coin, gain), gain};
    }
    default: return {coin, 0};
  }
}

int32_t PausePenalty(int32_t coin) { return SaturatingAdd(coin, -(coin / 2)); }

}  // namespace duel
