#pragma once
// Identifiers of the platform services: the ad units, the leaderboards, the
// achievements and the store links. They are names the stand-ins (and a real
// provider's console) know the game by, not secrets; a release build sets
// its own here, in one place.
#include <array>
#include <string_view>

namespace services_settings {

inline constexpr std::string_view kBannerUnit = "sim-banner";
inline constexpr std::string_view kRewardedUnit = "sim-rewarded";
inline constexpr std::string_view kAppOpenUnit = "sim-app-open";

/// The eight boards, in the order they are reported.
inline constexpr std::array<std::string_view, 8> kLeaderboards = {
    "best_score", "best_distance", "total_coins", "best_stage",
    "characters_unlock", "vehicles_unlock", "props_unlock", "play_times"};

/// Newbie, then the six medal kinds in bronze, silver and gold.
inline constexpr std::array<std::string_view, 19> kAchievements = {
    "newbie",
    "bronze_handyman_medal", "silver_handyman_medal", "gold_handyman_medal",
    "bronze_discoverer_medal", "silver_discoverer_medal", "gold_discoverer_medal",
    "bronze_collector_medal", "silver_collector_medal", "gold_collector_medal",
    "bronze_aspirants_medal", "silver_aspirants_medal", "gold_aspirants_medal",
    "bronze_clever_medal", "silver_clever_medal", "gold_clever_medal",
    "bronze_rick_medal", "silver_rick_medal", "gold_rick_medal"};

inline constexpr std::string_view kStoreUrl = "https://play.google.com/store/apps/details?id=ragdoll.sandbox";
/// Where the logo share points.
inline constexpr std::string_view kLogoShareUrl = kStoreUrl;

}  // namespace services_settings
