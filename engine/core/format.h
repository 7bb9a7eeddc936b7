#pragma once
// Numbers as the game shows them, independent of the machine's locale: "n0"
// with thousands separators, plain digits, the shortest text that reads back
// as the same float, banker's rounding, and strict integer parsing.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

/// "1,234,567" / "-1,234": comma thousands separators, no decimals.
std::string FormatN0(int64_t value);

/// Rounds half away from zero to a whole number, then formats as above. A
/// value that rounds to zero prints "0" (never "-0"); NaN prints "NaN" and
/// infinities "Infinity" / "-Infinity".
std::string FormatN0(double value);

/// Plain decimal digits with a leading '-' for negatives: "1234567".
std::string FormatDigits(int64_t value);

/// The shortest text that parses back to exactly `value`, laid out like
/// .NET's float.ToString(): fixed notation ("3.125", "0.1", "123456.7",
/// "16777216") unless the decimal exponent is below -4 or the number has
/// more integer digits than max(7, its significant digits), in which case
/// it is "d.dddE+XX" ("1E+07", "1E-05", "3.4028235E+38"). Negative zero is
/// "-0"; NaN is "NaN"; infinities are "Infinity" / "-Infinity".
std::string ShortestFloat(float value);

/// Rounds to the nearest whole number, ties to the even one (0.5 → 0,
/// 1.5 → 2, 2.5 → 2), whatever the floating-point environment says.
float RoundHalfEven(float value);
double RoundHalfEven(double value);

/// Parses a whole decimal number: optional surrounding spaces/tabs, an
/// optional '+' or '-', then digits only (no separators, no decimals).
/// Returns false and sets `result` to 0 on anything else or on overflow.
bool TryParseInt(std::string_view text, int& result);
bool TryParseInt(std::string_view text, int64_t& result);

}  // namespace eng
