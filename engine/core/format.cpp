/*
 * Turns numbers into display text and text into integers without consulting the locale. The
 * integer formatters build on one magnitude-to-digits helper and add the sign last, so grouping
 * sees digits alone. The double version of FormatN0 goes through the integer one while the value
 * fits and prints larger values itself. Both TryParseInt overloads share one template, which
 * writes the result only after the whole text has been accepted.
 */
#include "engine/core/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace eng {
namespace {

// Inserts a comma every three digits from the right of an all-digit string.
std::string GroupThousands(std::string_view digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  size_t lead = digits.size() % 3;
  if (lead == 0) lead = 3;
  for (size_t i = 0; i < digits.size(); ++i) {
    // For "1234567" lead is 1, so commas go before indexes 1 and 4. The i >= lead test matters
    // because i - lead is unsigned: with lead 3 and i = 2 it wraps to a huge value that can still
    // divide by 3.
    if (i != 0 && (i - lead) % 3 == 0 && i >= lead) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

// Digits of |value|, through unsigned so INT64_MIN has no overflow.
std::string MagnitudeDigits(int64_t value) {
  uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  return std::string(buffer, end);
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

template <class Int>
bool ParseInteger(std::string_view text, Int& result) {
  result = 0;
  size_t begin = 0, end = text.size();
  while (begin < end && IsWhite(text[begin])) ++begin;
  while (end > begin && IsWhite(text[end - 1])) --end;
  std::string_view body = text.substr(begin, end - begin);
  // from_chars takes '-' but not '+'.
  if (!body.empty() && body.front() == '+') {
    body.remove_prefix(1);
    // Without this check "+-5" would lose its plus and then parse as -5.
    if (!body.empty() && (body.front() == '-' || body.front() == '+')) return false;
  }
  if (body.empty()) return false;
  Int parsed = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), parsed);
  // from_chars stops at the first character it cannot use, so "12a" yields 12 with ptr short of
  // the end. Such text is refused, and result keeps the 0 set at the start.
  if (ec != std::errc() || ptr != body.data() + body.size()) return false;
  result = parsed;
  return true;
}

}  // namespace

std::string FormatN0(int64_t value) {
  std::string grouped = GroupThousands(MagnitudeDigits(value));
  return value < 0 ? "-" + grouped : grouped;
}

std::string FormatN0(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  double rounded = std::round(value);  // half away from zero
  if (rounded == 0) return "0";
  // The bound lies below 2^63, about 9.22e18, so the cast cannot overflow.
  if (std::fabs(rounded) < 9.0e18) return FormatN0(int64_t(rounded));
  // Beyond int64: every such double is a whole number, printed exactly.
  char buffer[400];
  // The largest double has 309 integer digits, which fits the buffer. The sign is left out here
  // because GroupThousands would count it as a digit.
  int n = std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(rounded));
  std::string grouped = GroupThousands(std::string_view(buffer, size_t(n)));
  return rounded < 0 ? "-" + grouped : grouped;
}

std::string FormatDigits(int64_t value) {
  std::string digits = MagnitudeDigits(value);
  return value < 0 ? "-" + digits : digits;
}

std::string ShortestFloat(float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  std::string sign = std::signbit(value) ? "-" : "";
  // Negative zero compares equal to 0, so its sign has to come from signbit.
  if (value == 0) return sign + "0";

  // Shortest round-trip digits from the standard library, read back out of
  // its scientific form "d.ddde±XX".
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  std::string_view sci(buffer, size_t(end - buffer));
  size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits.push_back(c);
  int exponent = 0;
  std::string_view expText = sci.substr(e + 1);
  if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

  const int count = int(digits.size());
  const int scale = exponent + 1;  // digits before the decimal point
  // .NET's general format keeps at least 7 digits' room for floats.
  const int maxDigits = count > 7 ? count : 7;
  std::string out = sign;
  // 1e7 has the single digit "1" and scale 8, above 7, so it prints as "1E+07". 16777216 also has
  // scale 8 but eight digits, so it stays in fixed notation.
  if (scale > maxDigits || scale < -3) {
    out += digits[0];
    if (count > 1) out += "." + digits.substr(1);
    char expBuffer[16];
    std::snprintf(expBuffer, sizeof expBuffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + expBuffer;
  }
  // 0.0001 has exponent -4 and scale -3: three zeros follow the point, then the digit.
  if (scale <= 0) return out + "0." + std::string(size_t(-scale), '0') + digits;
  if (scale >= count) return out + digits + std::string(size_t(scale - count), '0');
  // 123456.7 arrives as digits "1234567" with scale 6, so the point goes after the sixth digit.
  return out + digits.substr(0, size_t(scale)) + "." + digits.substr(size_t(scale));
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  double floor = std::floor(value);
  double diff = value - floor;  // exact for doubles with a fraction
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1;
  // The floor of -2.5 is -3 and fmod gives -1, so the result is -2. Comparing with 0 works for
  // either sign, whereas a test for 1 would miss negative odd numbers.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

float RoundHalfEven(float value) {
  if (!std::isfinite(value)) return value;
  float floor = std::floor(value);
  float diff = value - floor;
  if (diff < 0.5f) return floor;
  if (diff > 0.5f) return floor + 1;
  return std::fmod(floor, 2.0f) == 0 ? floor : floor + 1;
}

bool TryParseInt(std::string_view text, int& result) { return ParseInteger(text, result); }
bool TryParseInt(std::string_view text, int64_t& result) { return ParseInteger(text, result); }

}  // namespace eng
