/*
 * Turns text from the web services into checked values, and times back into text. The small
 * helpers do the strict work: digits only, fixed widths, real calendar dates. The public readers
 * split an answer at its separators, pass the pieces to those helpers and return nullopt as soon
 * as one fails, so no half-read result gets out. Both world-time formats end in FromCivil, which
 * gives UTC milliseconds.
 */
#include "game/progression/web_answers.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

namespace progression {

namespace {

std::string_view TrimLineEnd(std::string_view s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Empty text is refused, which also catches missing pieces such as the middle of "2024--07".
bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

template <class T>
std::optional<T> ReadNumber(std::string_view s) {
  // from_chars would accept a leading minus, so the digit check comes first. Too many digits for T
  // fail in ec below.
  if (!AllDigits(s)) return std::nullopt;
  T v{};
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// Fixed-width digits at `at`.
std::optional<int> Digits(std::string_view s, size_t at, size_t count) {
  // Checked before substr, which throws when the start is past the end.
  if (at + count > s.size()) return std::nullopt;
  return ReadNumber<int>(s.substr(at, count));
}

std::optional<UtcMillis> FromCivil(int y, int mo, int d, int h, int mi, int s, int ms) {
  using namespace std::chrono;
  year_month_day ymd{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
  // ok() refuses dates such as 30 February. Only upper limits are tested for the time, because the
  // callers pass numbers read from plain digits. A leap second written as 60 is refused.
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  auto t = sys_days(ymd).time_since_epoch() + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms);
  return duration_cast<milliseconds>(t).count();
}

}  // namespace

std::optional<int> ParseTimeOfDay(std::string_view t) {
  size_t colon = t.find(':');
  // After the first colon exactly "MM:SS" must follow, five characters, hence colon + 6. "9:05:30"
  // has its colon at 1 and a size of 7, and gives 9 * 3600 + 5 * 60 + 30 = 32730.
  if (colon == std::string_view::npos || colon == 0 || colon > 2 || t.size() != colon + 6) return std::nullopt;
  if (t[colon + 3] != ':') return std::nullopt;
  auto h = ReadNumber<int>(t.substr(0, colon));
  auto m = Digits(t, colon + 1, 2);
  auto s = Digits(t, colon + 4, 2);
  if (!h || !m || !s || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
  return *h * 3600 + *m * 60 + *s;
}

std::optional<int> JoinDate(std::string_view dateText) {
  std::string joined;
  int parts = 0;
  size_t start = 0;
  // Each pass takes the run up to the next dash; the last run has none and ends the loop.
  // "2024-05-07" is joined as "20240507", keeping the zeros, and becomes 20240507.
  for (;;) {
    size_t dash = dateText.find('-', start);
    std::string_view part = dateText.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start);
    if (!AllDigits(part)) return std::nullopt;
    joined += part;
    ++parts;
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  if (parts != 3) return std::nullopt;
  return ReadNumber<int>(joined);  // nullopt past the int range
}

std::optional<NetworkDateTime> ParseDateTimeAnswer(std::string_view body) {
  body = TrimLineEnd(body);
  size_t slash = body.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::string_view date = body.substr(0, slash);
  std::string_view time = body.substr(slash + 1);
  // Without a second slash find gives npos, and substr then keeps the whole rest.
  time = time.substr(0, time.find('/'));
  auto joined = JoinDate(date);
  auto seconds = ParseTimeOfDay(time);
  if (!joined || !seconds) return std::nullopt;
  return NetworkDateTime{std::string(date), *joined, std::string(time), *seconds};
}

std::optional<RedeemOffer> ParseRedeemAnswer(long status, std::string_view body) {
  if (status != 200) return std::nullopt;
  body = TrimLineEnd(body);
  size_t slash = body.find('/');
  // A slash at position 0 means an empty code, which the letter loop below would let through.
  if (slash == std::string_view::npos || slash == 0) return std::nullopt;
  std::string_view code = body.substr(0, slash);
  for (char c : code)
    if (!IsAsciiAlnum(c)) return std::nullopt;
  std::string_view bonus = body.substr(slash + 1);
  bonus = bonus.substr(0, bonus.find('/'));
  return RedeemOffer{std::string(code), std::string(bonus)};
}

std::optional<int> ParseBonus(std::string_view text, int cap) {
  // Read as long long so that a number past the int range can still be compared with the cap; the
  // cast below is then within range.
  auto v = ReadNumber<long long>(TrimSpaces(text));
  if (!v || *v < 1 || *v > cap) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<WorldTimeFormat> WorldTimeFormatNamed(std::string_view name) {
  if (name == "iso8601") return WorldTimeFormat::Iso8601;
  if (name == "dd/MM/yyyy HH:mm:ss") return WorldTimeFormat::DayMonthYear;
  return std::nullopt;
}

std::optional<UtcMillis> ParseIsoDateTime(std::string_view s) {
  // YYYY-MM-DDTHH:MM:SS[.fraction][Z|±hh:mm]
  if (s.size() < 19 || s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != ' ') || s[13] != ':' || s[16] != ':')
    return std::nullopt;
  // The size check above makes these fixed positions valid; Digits still refuses anything but
  // digits in them.
  auto y = Digits(s, 0, 4), mo = Digits(s, 5, 2), d = Digits(s, 8, 2);
  auto h = Digits(s, 11, 2), mi = Digits(s, 14, 2), sec = Digits(s, 17, 2);
  if (!y || !mo || !d || !h || !mi || !sec) return std::nullopt;
  size_t at = 19;
  int ms = 0;
  if (at < s.size() && s[at] == '.') {
    size_t begin = ++at;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at;
    if (at == begin) return std::nullopt;
    // Only three fraction digits are kept, cut rather than rounded, and short ones are padded:
    // ".5" gives 500 ms and ".1239999" gives 123 ms.
    std::string frac(s.substr(begin, std::min<size_t>(3, at - begin)));
    while (frac.size() < 3) frac += '0';
    ms = std::stoi(frac);
  }
  int offsetMinutes = 0;
  std::string_view zone = s.substr(at);
  // Z needs no work, as the offset is already 0; no zone at all passes the same way.
  if (zone == "Z") {
  } else if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':') {
    auto oh = Digits(zone, 1, 2), om = Digits(zone, 4, 2);
    if (!oh || !om || *oh > 23 || *om > 59) return std::nullopt;
    offsetMinutes = (*oh * 60 + *om) * (zone[0] == '-' ? -1 : 1);
  } else if (!zone.empty()) {
    return std::nullopt;
  }
  auto t = FromCivil(*y, *mo, *d, *h, *mi, *sec, ms);
  if (!t) return std::nullopt;
  // The offset is how far local time is ahead of UTC, so it is subtracted: 13:45 at +02:00 is 120
  // minutes ahead and becomes 11:45 UTC.
  return *t - UtcMillis(offsetMinutes) * 60000;
}

std::optional<UtcMillis> ParseWorldTimeAnswer(std::string_view body, std::string_view field, WorldTimeFormat format) {
  // With exceptions off, bad JSON yields a discarded value, which is not an object and so fails
  // the next check.
  auto json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  auto it = json.find(std::string(field));
  if (it == json.end() || !it->is_string()) return std::nullopt;
  std::string text = it->get<std::string>();
  if (format == WorldTimeFormat::Iso8601) return ParseIsoDateTime(text);
  // dd/MM/yyyy HH:mm:ss
  std::string_view s = text;
  // The exact size is required here, so a fraction or a zone after the seconds is refused.
  if (s.size() != 19 || s[2] != '/' || s[5] != '/' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return std::nullopt;
  auto d = Digits(s, 0, 2), mo = Digits(s, 3, 2), y = Digits(s, 6, 4);
  auto h = Digits(s, 11, 2), mi = Digits(s, 14, 2), sec = Digits(s, 17, 2);
  if (!y || !mo || !d || !h || !mi || !sec) return std::nullopt;
  return FromCivil(*y, *mo, *d, *h, *mi, *sec, 0);
}

std::string RoundTripText(UtcMillis t) {
  using namespace std::chrono;
  auto tp = sys_time<milliseconds>(milliseconds(t));
  // floor rounds towards the earlier day, so times before 1970 also leave a time of day that is
  // not negative: -1 ms is 23:59:59.999 on 31 December 1969.
  auto day = floor<days>(tp);
  year_month_day ymd(day);
  hh_mm_ss hms(tp - day);
  char out[48];
  // Three millisecond digits and four fixed zeros make the seven-digit fraction; ParseIsoDateTime
  // reads the first three back, so the milliseconds survive the trip.
  std::snprintf(out, sizeof out, "%04d-%02u-%02uT%02d:%02d:%02d.%03d0000Z", int(ymd.year()), unsigned(ymd.month()),
                unsigned(ymd.day()), int(hms.hours().count()), int(hms.minutes().count()), int(hms.seconds().count()),
                int(hms.subseconds().count()));
  return out;
}

std::string CountdownText(double seconds) {
  // Longer waits (and infinity) show as this one, so the conversion below stays defined.
  constexpr double kLongest = 1e12;
  long long total = seconds > 0 ? static_cast<long long>(std::min(seconds, kLongest)) : 0;
  // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds, shown as "01 days 02:03:04".
  long long d = total / 86400, h = total / 3600 % 24, m = total / 60 % 60, s = total % 60;
  char out[64];
  if (d > 0) std::snprintf(out, sizeof out, "%02lld days %02lld:%02lld:%02lld", d, h, m, s);
  else std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", h, m, s);
  return out;
}

}  // namespace progression
