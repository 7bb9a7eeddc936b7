#pragma once
// The duel's tunable values: where the rooms server is, the lobby's limits
// and timings, and the lobby's screen-fit scales.
#include <cstdint>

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

/// The lobby panels' uniform scale for a stored screen ratio.
float LobbyPanelScale(float screenRatio);

}  // namespace content::duel
