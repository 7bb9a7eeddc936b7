// Locale-invariant number text: "n0", shortest floats, banker's rounding
// and strict integer parsing.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/format.h"

namespace {

TEST(FormatTest, N0Integers) {
  struct Case {
    int64_t value;
    const char* expected;
  };
  // A comma falls before each full group of three digits counted from the right, so 999 has none
  // and 6060000 keeps the zero that leads its middle group. The smallest int64_t has no positive
  // counterpart in that type, so plain negation can't remove its sign.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {1234567, "1,234,567"},
      {-1234, "-1,234"},
      {-999, "-999"},
      {6059999, "6,059,999"},
      {6060000, "6,060,000"},
      {100000, "100,000"},
      {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::FormatN0(c.value), c.expected) << c.value;
}

TEST(FormatTest, N0DoublesRoundHalfAwayFromZero) {
  struct Case {
    double value;
    const char* expected;
  };
  // The tie 2.5 gives 3, where half-to-even would give 2, and -2.5 mirrors it to -3. 1e20 lies
  // beyond the int64_t range of about 9.2e18, so its digits can't come from a cast to that type.
  const Case cases[] = {
      {0.5, "1"},
      {1.5, "2"},
      {2.5, "3"},
      {-2.5, "-3"},
      {2.4999, "2"},
      {1234567.5, "1,234,568"},
      {-0.4, "0"},  // never "-0"
      {1e20, "100,000,000,000,000,000,000"},
      {std::nan(""), "NaN"},
      {-INFINITY, "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::FormatN0(c.value), c.expected) << c.value;
}

TEST(FormatTest, DigitsArePlain) {
  EXPECT_EQ(eng::FormatDigits(1234567), "1234567");
  EXPECT_EQ(eng::FormatDigits(-42), "-42");
  EXPECT_EQ(eng::FormatDigits(0), "0");
}

TEST(FormatTest, ShortestFloat) {
  struct Case {
    float value;
    const char* expected;
  };
  // Size alone does not pick the notation: 1e7 turns to exponent form while the larger 16777216
  // stays fixed. Unlike in FormatN0, a negative zero keeps its sign here.
  const Case cases[] = {
      {3.125f, "3.125"},
      {0.1f, "0.1"},
      {1.0f, "1"},
      {2.5f, "2.5"},
      {1e7f, "1E+07"},
      {123456.7f, "123456.7"},
      {-1.5f, "-1.5"},
      {100.0f, "100"},
      {1234567.0f, "1234567"},
      {16777216.0f, "16777216"},  // 8 significant digits: still fixed
      {1e8f, "1E+08"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1.25e-5f, "1.25E-05"},
      {FLT_MAX, "3.4028235E+38"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {INFINITY, "Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::ShortestFloat(c.value), c.expected) << c.expected;
}

TEST(FormatTest, RoundHalfEven) {
  struct Case {
    double value, expected;
  };
  // The ties are exact in both double and float, so the float check below meets the same ties. The
  // -0.5 row compares equal to 0 whichever sign the zero has.
  const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2},
                        {-2.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}, {7, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(eng::RoundHalfEven(c.value), c.expected) << c.value;
    EXPECT_EQ(eng::RoundHalfEven(float(c.value)), float(c.expected)) << c.value;
  }
}

TEST(FormatTest, TryParseInt) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {"42", true, 42},         {" 42\t", true, 42},     {"+7", true, 7},
      {"-2147483648", true, INT32_MIN}, {"2147483647", true, INT32_MAX},
      {"2147483648", false, 0}, {"1,000", false, 0},     {"1.0", false, 0},
      {"12a", false, 0},        {"", false, 0},          {" ", false, 0},
      {"+-1", false, 0},        {"- 1", false, 0},       {"0x10", false, 0},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that a failed parse writes 0 instead of leaving the caller's value
    // alone.
    int result = -1;
    EXPECT_EQ(eng::TryParseInt(c.text, result), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(result, c.value) << '"' << c.text << '"';
  }
  int64_t big = 0;
  // With an int64_t result the largest value is accepted and the next one up is refused instead of
  // wrapping.
  EXPECT_TRUE(eng::TryParseInt("9223372036854775807", big));
  EXPECT_EQ(big, INT64_MAX);
  EXPECT_FALSE(eng::TryParseInt("9223372036854775808", big));
}

}  // namespace
