// The web services' answers as the game reads them (date and time, redeem
// code, world time, the countdown it shows), and the server's clock control
// (a set time and a shift) with the answers it then formats, from any bytes.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "apps/web_services/web_services.h"
#include "game/progression/web_answers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  using progression::WorldTimeFormat;

  progression::ParseDateTimeAnswer(text);
  progression::ParseTimeOfDay(text);
  progression::JoinDate(text);
  if (auto offer = progression::ParseRedeemAnswer(200, text)) progression::ParseBonus(offer->bonusText, 100000);
  progression::ParseWorldTimeAnswer(text, "datetime", WorldTimeFormat::Iso8601);
  progression::ParseWorldTimeAnswer(text, "time", WorldTimeFormat::DayMonthYear);
  if (auto t = progression::ParseIsoDateTime(text)) progression::RoundTripText(*t);

  // The countdown of the input's first eight bytes, and of its text.
  double seconds = 0;
  if (size >= sizeof seconds) {
    std::memcpy(&seconds, data, sizeof seconds);
    progression::CountdownText(seconds);
  }
  progression::CountdownText(std::strtod(text.c_str(), nullptr));

  // The clock control: set, then shift by the text, then answer from the clock.
  auto clock = web::ParseClockSetting(text).value_or(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 56)));
  if (auto shifted = web::ShiftedClock(clock, text)) clock = *shifted;
  web::DateTimeAnswer(clock);
  web::IsoDateTime(clock);
  web::DayMonthYearDateTime(clock);
  return 0;
}
