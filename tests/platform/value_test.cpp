// Whole numbers from values: a number that has no 64-bit integer is a bad
// value, never an undefined conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/core/value.h"

namespace {

using platform::Value;

TEST(ValueToInt, NumbersOutsideTheRangeHaveNoInteger) {
  // The two ends are not alike as doubles: -2^63 is one exactly, while 2^63 - 1 is not and rounds
  // up to 2^63, which is already out of range.
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* label;
    Value value;
    // Empty where toInt() must give no integer; asInt(-7) must then give -7.
    std::optional<std::int64_t> whole;
  };
  // Doubles just under 2^63 lie 1024 apart, so the largest is 9223372036854775808 - 1024 =
  // 9223372036854774784. Beyond -2^63 the gap is 2048, so the next one down has no integer.
  const Case cases[] = {
      {"1e300", Value(1e300), std::nullopt},
      {"-1e300", Value(-1e300), std::nullopt},
      {"2^63, the first past the top", Value(9223372036854775808.0), std::nullopt},
      {"the largest double below 2^63", Value(std::nextafter(9223372036854775808.0, 0.0)), 9223372036854774784},
      {"-2^63, exact", Value(-9223372036854775808.0), kMin},
      {"just below -2^63", Value(std::nextafter(-9223372036854775808.0, -1e300)), std::nullopt},
      {"NaN", Value(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
      {"infinity", Value(std::numeric_limits<double>::infinity()), std::nullopt},
      {"2.9 toward zero", Value(2.9), 2},
      {"-2.9 toward zero", Value(-2.9), -2},
      {"integer top", Value(kMax), kMax},
      {"integer bottom", Value(kMin), kMin},
      {"text", Value("5"), std::nullopt},
      {"null", Value(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.value.toInt(), c.whole);
    // No row expects -7 as its integer, so a fallback can't pass for a converted number.
    EXPECT_EQ(c.value.asInt(-7), c.whole.value_or(-7)) << "the lenient reader falls back instead";
  }
}

}  // namespace
