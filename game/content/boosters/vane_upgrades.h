#pragma once
// The vane's upgrade ladder: what each level shows on the upgrade panel, and
// what moving up from it charges and adds to the flying time. The flying time
// starts at 4 s, so a fully upgraded vane flies for 4 + 2 + 2 + 2 + 3 = 13 s.
#include <array>

namespace boosters {

inline constexpr int kVaneMaxLevel = 4;

/// How the upgrade panel shows a stored vane level (0..kVaneMaxLevel).
struct VaneLevelView {
  const char* levelPhrase;  ///< phrase key of the level label
  const char* priceLabel;   ///< the next upgrade's charge; nullptr at the top level
};

/// The label at the top level, where no upgrade is left: the phrase "Fulled".
inline constexpr const char* kVaneFullPhrase = "Fulled";

inline constexpr std::array<VaneLevelView, kVaneMaxLevel + 1> kVaneLevels{{
    {"Level1Now", "500"},
    {"Level2Now", "1,000"},
    {"Level3Now", "1,500"},
    {"Level4Now", "2,250"},
    {"LevelMaxNow", nullptr},
}};

/// One step up from a level below kVaneMaxLevel.
struct VaneUpgradeStep {
  int charge;          ///< coins
  float flyingTime;    ///< seconds added
};

inline constexpr std::array<VaneUpgradeStep, kVaneMaxLevel> kVaneUpgrades{{
    {500, 2.0f},
    {1000, 2.0f},
    {1500, 2.0f},
    {2250, 3.0f},
}};

}  // namespace boosters
