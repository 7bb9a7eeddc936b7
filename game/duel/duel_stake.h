#pragma once
// The duel's coin stake: the outcome read from the stored local result text,
// and what it does to the wallet. The wallet saturates instead of wrapping.
#include <cstdint>
#include <string_view>

namespace duel {

inline constexpr std::string_view kWinText = "!!! YOU WIN !!!";
inline constexpr std::string_view kLoseText = "!!! YOU LOSE !!!";
inline constexpr std::string_view kBrokenText = "BROKEN COMPLETED!";
/// The broken outcome pays the stored total divided by this.
inline constexpr int32_t kBrokenPayoutDivisor = 405;

/// 1 win, 2 lose, 3 broken (the values of `StickmanConfig::WHO_WIN`); 0 when
/// the text is none of the three (compared ignoring ASCII case).
int OutcomeOf(std::string_view statwInL);

struct Settlement {
  int32_t coin = 0;    ///< the wallet afterwards
  int32_t amount = 0;  ///< what the title shows: the gain or the loss
};
/// The stake for outcome `who` (as OutcomeOf). `playersLeft` is the stored
/// "CurrntPVP": 1 once the opponent left, which halves a win's gain.
Settlement SettleStake(int who, int32_t coin, int playersLeft, int32_t totalScore);
/// Pausing the app in a match: the wallet loses half, rounded down.
int32_t PausePenalty(int32_t coin);
/// a + b clamped to the wallet's range.
int32_t SaturatingAdd(int32_t a, int32_t b);

}  // namespace duel
