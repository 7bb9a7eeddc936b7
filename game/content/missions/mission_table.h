#pragma once
// The three mission kinds: what each asks for, how its text reads and the
// ranges its target and coin reward are drawn from (both ends included).
#include <array>
#include <string_view>

namespace content {

struct MissionKind {
  int index;                     ///< 1 broken bones, 2 flips, 3 air time
  std::string_view kindPhrase;   ///< phrase-library name of the verb part
  std::string_view unitPhrase;   ///< phrase-library name of the unit
  int targetMin, targetMax;
  int rewardMin, rewardMax;      ///< coins
};

inline constexpr std::array<MissionKind, 3> kMissionKinds = {{
    {1, "BONEBREAKING", "TIMES", 12, 49, 50, 249},
    {2, "FLIP", "TIMES", 10, 29, 60, 299},
    {3, "AIR", "SECONDS", 8, 29, 100, 359},
}};

/// The kind with `index` 1..3; anything else reads as the first kind.
constexpr const MissionKind& MissionKindOf(int index) {
  return (index >= 1 && index <= 3) ? kMissionKinds[size_t(index - 1)] : kMissionKinds[0];
}

/// What a played custom level shows instead of a mission.
inline constexpr std::string_view kCustomMissionText = "--------------";
inline constexpr std::string_view kCustomStatusText = "( -/- )";
inline constexpr std::string_view kCustomRewardText = "---";

}  // namespace content
