#pragma once
// Readers of the web services' answers: the date-and-time line, the redeem
// code line, the world-time JSON, and the stored claim time. Each one says
// plainly when an answer is unusable, so a caller keeps what it had.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace progression {

/// A date-and-time answer that read cleanly.
struct NetworkDateTime {
  std::string dateText;  ///< The date as sent ("2024-05-07").
  int date = 0;          ///< Its three numbers joined into one (20240507).
  std::string timeText;  ///< The time as sent ("13:45:10").
  int secondsOfDay = 0;  ///< The time in seconds since midnight.
};

/// Reads "YYYY-MM-DD/H:MM:SS" (CR/LF at the end allowed; a second "/" ends
/// the time). The date must be three runs of digits whose join fits an int;
/// the time H:MM:SS with H 0..23. Anything else, an empty body included, is
/// nullopt.
std::optional<NetworkDateTime> ParseDateTimeAnswer(std::string_view body);

/// H:MM:SS (or HH:MM:SS) with H 0..23 and MM, SS 00..59, as seconds of day.
std::optional<int> ParseTimeOfDay(std::string_view text);

/// The three "-"-separated runs of digits joined and read as an int, the way
/// the daily reward compares dates.
std::optional<int> JoinDate(std::string_view dateText);

/// A redeem-code answer: the code, and the bonus text as sent (checked when
/// a code is redeemed, so a bad bonus refuses the redeem instead of paying 0).
struct RedeemOffer {
  std::string code;
  std::string bonusText;
};

/// Reads "CODE/BONUS" (CR/LF at the end allowed; a second "/" ends the
/// bonus). Holds no code unless the status is 200 and the code is one or more
/// ASCII letters and digits.
std::optional<RedeemOffer> ParseRedeemAnswer(long status, std::string_view body);

/// The bonus as coins: decimal digits, surrounding spaces allowed, within
/// 1..`cap`. Anything else (negative, zero, too large, not a number) is nullopt.
std::optional<int> ParseBonus(std::string_view text, int cap);

/// The world-time services' date-time formats.
enum class WorldTimeFormat {
  Iso8601,         ///< "2024-05-07T13:45:10.123+00:00", "…Z", or no offset (UTC).
  DayMonthYear,    ///< "07/05/2024 13:45:10", UTC.
};
std::optional<WorldTimeFormat> WorldTimeFormatNamed(std::string_view name);

/// UTC time in whole milliseconds since 1970.
using UtcMillis = std::int64_t;

/// Reads `field` of the JSON object `body` in `format`, as UTC.
std::optional<UtcMillis> ParseWorldTimeAnswer(std::string_view body, std::string_view field, WorldTimeFormat format);
/// Reads an ISO 8601 date-time ("O" texts included), as UTC.
std::optional<UtcMillis> ParseIsoDateTime(std::string_view text);
/// The "O" round-trip text in UTC: "2024-05-07T13:45:10.1230000Z".
std::string RoundTripText(UtcMillis t);

/// A wait as the countdown shows it: "HH:MM:SS", or "DD days HH:MM:SS" from
/// one day up; seconds truncated, negative (and NaN) shown as zero, waits
/// past 10^12 seconds (infinity too) shown as 10^12.
std::string CountdownText(double seconds);

}  // namespace progression
