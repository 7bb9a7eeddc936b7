#pragma once
// The achievements: three tiers on each lifetime total the round's scoring
// keeps, paying 200, 1,000 and 5,000 coins. The titles are phrases; the titles
// and descriptions lower-cased are "Localize" keys.
#include <vector>

#include "game/progression/achievements.h"

namespace content {

std::vector<Achievement> AchievementTable();

}  // namespace content
