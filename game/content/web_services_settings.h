#pragma once
// Where the game's web services live by default (our own server on this
// machine, started as the README says), and how long the game waits for them.
#include <string_view>

namespace web_settings {

/// The date-and-time and redeem-code service.
inline constexpr std::string_view kDefaultServiceHost = "http://127.0.0.1:8765";
inline constexpr std::string_view kDateTimePath = "/codebeautify.php";
inline constexpr std::string_view kRedeemCodePath = "/CheckRedeemCode.php";

/// The world-time services of the mystery box, on the same host by default.
inline constexpr std::string_view kWorldTimeIsoPath = "/api/worldtime/iso";
inline constexpr std::string_view kWorldTimeDmyPath = "/api/worldtime/dmy";

/// An unanswered request is a transport error after this many real seconds,
/// so a hung server cannot leave a label on "WAIT" for the run (the default
/// of the config's `requestTimeoutSeconds`, which may not exceed the cap).
inline constexpr double kRequestTimeoutSeconds = 15;
inline constexpr double kMaxRequestTimeoutSeconds = 300;
inline constexpr double kConnectTimeoutSeconds = 5;
/// Each world-time service gets one try and this many retries, of this long each.
inline constexpr int kWorldTimeRetries = 3;
inline constexpr double kWorldTimeTryTimeoutSeconds = 5;
/// The largest redeem bonus the game accepts from the service.
inline constexpr int kRedeemBonusCap = 100000;

}  // namespace web_settings
