#pragma once
// The duel's network contract: the player property keys both phones use,
// the run-long result code, and the colour of each player number.
#include <string_view>

#include "engine/core/math.h"

class StickmanConfig {
 public:
  static constexpr std::string_view IsPlayerReadyPVP = "IsPlayerReadyPVP";
  static constexpr std::string_view IsPlayerStartPVP = "IsPlayerStartPVP";
  static constexpr std::string_view PlayerLoadedLevelPVP = "PlayerLoadedLevelPVP";
  static constexpr std::string_view PlayereNd = "PlayereNd";
  static constexpr std::string_view StickmanSkin = "StickmanSkin";
  static constexpr std::string_view idMaps = "idMaps";
  static constexpr std::string_view DamageSco = "DamageSco";
  static constexpr std::string_view AirSco = "AirSco";
  static constexpr std::string_view FlipSco = "FlipSco";
  static constexpr std::string_view BoneSco = "BoneSco";
  static constexpr std::string_view TotalSco = "TotalSco";
  static constexpr std::string_view AirTi = "AirTi";
  static constexpr std::string_view FlipTi = "FlipTi";
  static constexpr std::string_view BoneTi = "BoneTi";
  static constexpr std::string_view PlayerLivesPVP = "PlayerLivesPVP";
  static constexpr std::string_view PlayerewIN = "PlayerewIN";
  /// The service score of a player.
  static constexpr std::string_view score = "score";

  /// 1 win, 2 lose, 3 broken; kept for the whole run.
  static inline int WHO_WIN = 0;

  /// Player number 0 orange, 1 blue, anything else black.
  static eng::Color GetColor(int playerNumber);
};
