/*
 * Builds the set of service addresses, either derived from one host or read from a JSON file laid
 * over those derived values, and holds the instance this run uses. Reading stops at the first bad
 * member and returns no config, with the reason in `error`, so a half-read file never reaches the
 * caller. A config that was read does not take effect by itself: ReadFile leaves Current()
 * untouched.
 */
#include "game/progression/web_services_config.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/content/web_services_settings.h"
#include "game/progression/web_answers.h"

namespace progression {

namespace {

std::string WithoutTrailingSlash(std::string s) {
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

WebServicesConfig WebServicesConfig::ForHost(std::string host) {
  namespace ws = web_settings;
  WebServicesConfig c;
  c.serviceHost = WithoutTrailingSlash(std::move(host));
  c.probeSite = c.serviceHost + "/";
  c.worldTime = {{"iso", c.serviceHost + std::string(ws::kWorldTimeIsoPath), "datetime", "iso8601"},
                 {"dmy", c.serviceHost + std::string(ws::kWorldTimeDmyPath), "time", "dd/MM/yyyy HH:mm:ss"}};
  return c;
}

std::optional<WebServicesConfig> WebServicesConfig::ReadFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  // With exceptions off, broken JSON gives a discarded value, which is not an object, so the test
  // below catches both a syntax error and a wrong top-level type.
  auto json = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    error = path + ": not a JSON object";
    return std::nullopt;
  }
  // A member left out counts as success and leaves `out` as it was, which is how the defaults
  // survive.
  auto text = [&](const nlohmann::json& o, const char* key, std::string& out) {
    if (!o.contains(key)) return true;
    if (!o[key].is_string()) {
      error = path + ": " + key + " must be a text";
      return false;
    }
    out = o[key].get<std::string>();
    return true;
  };
  std::string host(web_settings::kDefaultServiceHost);
  if (!text(json, "serviceHost", host)) return std::nullopt;
  // The host comes first because the probe and world-time addresses derive from it; a file that
  // names only serviceHost moves them all.
  WebServicesConfig c = ForHost(host);
  if (!text(json, "probeSite", c.probeSite)) return std::nullopt;
  if (json.contains("worldTime")) {
    if (!json["worldTime"].is_array()) {
      error = path + ": worldTime must be a list";
      return std::nullopt;
    }
    // A list in the file replaces the default entries instead of adding to them, so an empty list
    // leaves no world-time service.
    c.worldTime.clear();
    for (const auto& entry : json["worldTime"]) {
      if (!entry.is_object()) {
        error = path + ": each worldTime entry must be an object";
        return std::nullopt;
      }
      WorldTimeService s;
      if (!text(entry, "name", s.name) || !text(entry, "url", s.url) || !text(entry, "jsonField", s.jsonField) ||
          !text(entry, "format", s.format))
        return std::nullopt;
      if (!WorldTimeFormatNamed(s.format)) {
        error = path + ": unknown world-time format \"" + s.format + "\"";
        return std::nullopt;
      }
      c.worldTime.push_back(std::move(s));
    }
  }
  if (json.contains("requestTimeoutSeconds")) {
    const auto& t = json["requestTimeoutSeconds"];
    // The type is tested first because get<double>() throws on a value that is not a number.
    if (!t.is_number() || !(t.get<double>() > 0 && t.get<double>() <= web_settings::kMaxRequestTimeoutSeconds)) {
      error = path + ": requestTimeoutSeconds must be a number of seconds in (0, " +
              std::to_string(int(web_settings::kMaxRequestTimeoutSeconds)) + "]";
      return std::nullopt;
    }
    c.requestTimeoutSeconds = t.get<double>();
  }
  c.serviceHost = WithoutTrailingSlash(c.serviceHost);
  return c;
}

std::string WebServicesConfig::DateTimeUrl() const { return serviceHost + std::string(web_settings::kDateTimePath); }
std::string WebServicesConfig::RedeemCodeUrl() const { return serviceHost + std::string(web_settings::kRedeemCodePath); }

WebServicesConfig& WebServicesConfig::Current() {
  // Built on first use and handed out by reference, so an assignment through it changes what later
  // callers read.
  static WebServicesConfig current = ForHost(std::string(web_settings::kDefaultServiceHost));
  return current;
}

}  // namespace progression
