#pragma once
// The addresses of the web services this run talks to: the date-and-time and
// redeem-code host, the connectivity probe's site and the world-time list.
// The app sets them from its command line or a config file before the first
// scene; the default is our own server on this machine.
#include <optional>
#include <string>
#include <vector>

#include "game/content/web_services_settings.h"

namespace progression {

struct WorldTimeService {
  std::string name;
  std::string url;
  std::string jsonField;  ///< The member of the JSON answer that holds the date-time text.
  std::string format;     ///< "iso8601" or "dd/MM/yyyy HH:mm:ss".
};

struct WebServicesConfig {
  std::string serviceHost;  ///< "http://host:port", no trailing "/".
  std::string probeSite;    ///< Any page whose answer shows we are online.
  std::vector<WorldTimeService> worldTime;
  /// Real seconds after which an unanswered request to the services is a
  /// transport error.
  double requestTimeoutSeconds = web_settings::kRequestTimeoutSeconds;

  /// Everything on one host: the services, its "/" as the probe, and its two
  /// world-time paths.
  static WebServicesConfig ForHost(std::string host);
  /// Reads a JSON file {"serviceHost", "probeSite", "worldTime": [{"name",
  /// "url", "jsonField", "format"}], "requestTimeoutSeconds"}; members left
  /// out keep the defaults.
  static std::optional<WebServicesConfig> ReadFile(const std::string& path, std::string& error);

  std::string DateTimeUrl() const;
  std::string RedeemCodeUrl() const;

  /// This run's addresses.
  static WebServicesConfig& Current();
};

}  // namespace progression
