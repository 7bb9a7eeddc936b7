#pragma once
// The duel's tunable values: where the rooms server is, the lobby's limits
// and timings, and the lobby's screen-fit scales.
#include <cstdint>

#include "engine/core/math.h"

namespace content::duel {

// The rooms server (the README's start command serves this address).
inline constexpr const char* kRoomsHost = "127.0.0.1";
inline constexpr uint16_t kRoomsPort = 7710;
inline constexpr const char* kRoomsAppId = "ragdoll-duel";
inline constexpr const char* kRoomsAppVersion = "1";
inline constexpr uint32_t kRoomsTimeoutMs = 5000;

inline constexpr int kRoomMaxPlayers = 2;
inline constexpr int kNicknameCharacters = 10;
inline constexpr int kRoomNameCharacters = 15;
inline constexpr int kGuestNumberMin = 1000, kGuestNumberMax = 9999;
inline constexpr const char* kGuestPrefix = "Guest";
inline constexpr const char* kRoomNameSuffix = "'S ROOM";

inline constexpr float kRefreshButtonDelay = 3.5f;  // real seconds after the login click
inline constexpr float kRefreshSceneDelay = 1.0f;   // real seconds in "Refresh"

/// The lobby's shop sells this many characters, the first of the home order.
inline constexpr int kShopCharacters = 12;

/// The lobby panels' uniform scale for a stored screen ratio.
float LobbyPanelScale(float screenRatio);

/// Wide screens whose match and result panels are drawn smaller.
bool IsWideMatchRatio(float ratio);
/// The match screen's panel scale for the stored "scrensize".
float MatchPanelScale(float storedRatio);
struct Placement {
  float x = 0, y = 0, scale = 1;
};
/// Where the results table's content goes for a screen of this size (its
/// ratio rounded half to even to two decimals).
Placement ResultContentPlacement(int width, int height);

// The match.
inline constexpr const char* kDuelRagdollTemplate = "PlayerPVP";
inline constexpr const char* kDuelMapTemplate = "MapPVP";
inline constexpr const char* kNameTagTemplate = "PlayerUIName";
inline constexpr int kMapVariants = 3;
/// The duel's pose: the round's "Superman" launch, raised onto the start block.
inline constexpr int kDuelPoseIndex = 1;
inline constexpr float kStartX = -9, kMasterStartX = -5;
/// Where the master's arrow goes from its start (the pose's arrow offset).
inline constexpr eng::Vec2 kMarkerFromStart{-0.45f, 0};
inline constexpr float kDurationClick = 1.0f;

}  // namespace content::duel
