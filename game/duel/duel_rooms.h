#pragma once
// The duel's door to the rooms service: the one client of the run, the
// server it connects to, and typed reads of player properties.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/rooms_client.h"

namespace eng {
class World;
}

namespace duel {

eng::RoomsClient& Rooms(eng::World& world);
/// Settings to connect with: the content's server unless one was given.
eng::RoomsSettings ServerSettings();
/// Points the duel at another server (the command line's --rooms-server).
void SetServerAddress(const std::string& host, uint16_t port);
/// Parses "HOST:PORT"; false leaves the address as it was.
bool SetServerAddress(std::string_view hostAndPort);

/// Writes one key of the local player's properties.
void SetLocal(eng::World& world, std::string_view key, eng::rooms::Value value);
bool GetBool(const eng::RoomPlayer& p, std::string_view key, bool absent = false);

}  // namespace duel
