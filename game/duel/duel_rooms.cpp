/*
 * Gives the duel code its access to the world's rooms client and keeps the server address it
 * should use. The address starts from the content settings and can be replaced; ServerSettings
 * copies it at the time of the call, so a change must come before the settings are fetched.
 */
#include "game/duel/duel_rooms.h"

#include <charconv>

#include "engine/net/rooms_system.h"
#include "game/content/duel/duel_settings.h"

namespace duel {

namespace {
std::string& Host() {
  static std::string host = content::duel::kRoomsHost;
  return host;
}
uint16_t& Port() {
  static uint16_t port = content::duel::kRoomsPort;
  return port;
}
}  // namespace

eng::RoomsClient& Rooms(eng::World& world) { return eng::RoomsSystem::Of(world).client(); }

eng::RoomsSettings ServerSettings() {
  eng::RoomsSettings s;
  s.host = Host();
  s.port = Port();
  s.appId = content::duel::kRoomsAppId;
  s.appVersion = content::duel::kRoomsAppVersion;
  s.timeoutMs = content::duel::kRoomsTimeoutMs;
  return s;
}

void SetServerAddress(const std::string& host, uint16_t port) {
  Host() = host;
  Port() = port;
}

// Splits at the last colon, so "a:b:80" gives host "a:b" and port 80. An empty host, a sign,
// trailing text such as "80x", and ports outside 1 to 65535 are refused before anything is stored.
bool SetServerAddress(std::string_view text) {
  size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  unsigned port = 0;
  auto digits = text.substr(colon + 1);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  if (ec != std::errc() || end != digits.data() + digits.size() || port == 0 || port > 65535) return false;
  SetServerAddress(std::string(text.substr(0, colon)), uint16_t(port));
  return true;
}

void SetLocal(eng::World& world, std::string_view key, eng::rooms::Value value) {
  Rooms(world).SetLocalProperties({{std::string(key), std::move(value)}});
}

bool GetBool(const eng::RoomPlayer& p, std::string_view key, bool absent) { return p.GetBool(std::string(key), absent); }

}  // namespace duel
