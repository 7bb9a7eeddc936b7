#pragma once
// The home screen's configuration values.
#include <string_view>

#include "game/content/services_settings.h"

namespace home_settings {

/// The page the duel button's connectivity probe asks for (any answer will do).
inline constexpr std::string_view kProbeUrl = "http://example.com/";
/// The probe adds no time-out of its own: these are the HTTP client's connect and total limits.
inline constexpr double kProbeTimeoutSeconds = 10;
/// The special panel's rate button.
inline constexpr std::string_view kRateUrl = services_settings::kStoreUrl;

}  // namespace home_settings
