/*
 * Flattens four tracks of three tiers into twelve achievements, track by track with the lowest
 * target first.
 */
#include "game/content/achievements/achievement_table.h"

#include <array>
#include <string>

#include "game/state/stored_keys.h"

namespace content {

namespace {

constexpr std::array<int, 3> kRewards{200, 1000, 5000};

// The two arrays run in step with kRewards, so one tier index picks the title, target and reward
// together: index 1 of the AirTime track is "PILOT", 600 seconds, 1000 coins.
struct Track {
  std::string_view key;
  std::array<int, 3> targets;
  std::array<const char*, 3> titles;
  const char* description;
};

constexpr std::array<Track, 4> kTracks{{
    {stored_keys::AirTime, {60, 600, 6000}, {"FLYER", "PILOT", "SKY KING"}, "seconds in the air"},
    {stored_keys::BoneBreaking, {50, 500, 5000}, {"CRACKER", "BONE BREAKER", "BONE CRUSHER"}, "bones broken"},
    {stored_keys::FlipTime, {25, 250, 2500}, {"ACROBAT", "GYMNAST", "SPINNING TOP"}, "flips"},
    {stored_keys::VehicleBreaking, {10, 100, 1000}, {"SCRAPPER", "WRECKER", "DEMOLISHER"}, "vehicle parts broken"},
}};

}  // namespace

std::vector<Achievement> AchievementTable() {
  std::vector<Achievement> table;
  for (const Track& t : kTracks)
    for (size_t tier = 0; tier < 3; ++tier)
      table.push_back({t.titles[tier], t.description, std::string(t.key), kRewards[tier], t.targets[tier]});
  return table;
}

}  // namespace content
