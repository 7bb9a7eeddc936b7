#pragma once
// The home screen's rewards: amounts, waits and the reward pop-up's timing.
namespace reward_tuning {

// Free coins for an ad (home): a draw in this range, rounded down to a 5.
inline constexpr int kFreeAdMinCoins = 5;
inline constexpr int kFreeAdMaxCoins = 20;
inline constexpr int kFreeAdRefill = 10;  ///< Ads added when the counter runs out.
inline constexpr int kFreeAdMaxCounter = 10;
inline constexpr float kFreeAdFirstCheckSeconds = 2;

// The daily gift: a draw in this range rounded down to a 5, once per period.
inline constexpr int kDailyMinCoins = 20;
inline constexpr int kDailyMaxCoins = 50;
inline constexpr int kDailyPeriodHours = 24;
inline constexpr int kDailyPeriodMinutes = 0;
inline constexpr int kDailyPeriodSeconds = 0;

// The mystery box: its wait in seconds and its draw, rounded down to a 5.
inline constexpr double kMysteryBoxWaitSeconds = 3600;
inline constexpr int kMysteryBoxMinCoins = 20;
inline constexpr int kMysteryBoxMaxCoins = 50;

// The level's free-coin gift on the booster panel.
inline constexpr int kFreeGiftMinCoins = 10;
inline constexpr int kFreeGiftMaxCoins = 149;

// The reward pop-up, all in real seconds.
inline constexpr float kPopupShakeSeconds = 2;
inline constexpr float kPopupShakeStepSeconds = 0.5f;
inline constexpr float kPopupGrowSeconds = 3;
inline constexpr float kPopupGrowStepSeconds = 0.2f;
inline constexpr float kPopupGrownScale = 10;
inline constexpr int kPopupCountStep = 10;
inline constexpr float kPopupAfterCountSeconds = 0.8f;
inline constexpr float kPopupCongratsSeconds = 1;
inline constexpr float kPopupBeforeCloseSeconds = 1;

}  // namespace reward_tuning
