#include "clock/span.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace orvanta {
namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();

TEST(SpanText, BreaksDownAndFormatsInBothFormats) {
  const struct {
    const char* name;
    double span;
    const char* colon;
    const char* letters;
  } kCases[] = {
      {"half a day past 27 years", 10000.5, "27:138:12:00:00", "27y 138d 12h 00m 00s"},
      {"one second", 0.000011574, "00:00:00:00:01", "00y 00d 00h 00m 01s"},
      {"exactly one year", 365.25, "01:00:06:00:00", "01y 00d 06h 00m 00s"},
      {"365 whole days are not yet a year", 365, "00:365:00:00:00", "00y 365d 00h 00m 00s"},
      {"two years and a half day", 730.5, "02:00:12:00:00", "02y 00d 12h 00m 00s"},
      // 0.009 s short of two days: the rounded seconds carry into the day.
      {"seconds carry through to the days", 1.9999999, "00:02:00:00:00", "00y 02d 00h 00m 00s"},
      // 0.09 s short of a year of 365.25 days, which ends at 06:00.
      {"seconds carry through to the years", 365.249999, "01:00:06:00:00", "01y 00d 06h 00m 00s"},
      // The hours are the span's time of day, not what the year leaves over.
      {"hours from the span's own fraction", 365.5, "01:00:12:00:00", "01y 00d 12h 00m 00s"},
      // Dyadic spans: every step is exact, so only the tie rule decides.
      {"half second rounds to even, up", 1.0 / 256, "00:00:00:05:38", "00y 00d 00h 05m 38s"},
      {"half second rounds to even, down", 3.0 / 256, "00:00:00:16:52", "00y 00d 00h 16m 52s"},
      // Hours come out 3*2^-47 below 12 exactly; only the 40-bit narrowing
      // lifts them to 12 (without it: 11:59:60).
      {"narrowed hours snap to the whole hour", 0.5 - 0x1p-50, "00:00:12:00:00", "00y 00d 12h 00m 00s"},
      {"negative quarter day", -0.25, "-00:00:06:00:00", "-00y 00d 06h 00m 00s"},
      {"negative span with every field set", -(366.25 + 1.0 / 256), "-01:01:06:05:38", "-01y 01d 06h 05m 38s"},
      {"negative half second rounds to even", -3.0 / 256, "-00:00:00:16:52", "-00y 00d 00h 16m 52s"},
      {"a negative span too small to show has no minus", -1e-9, "00:00:00:00:00", "00y 00d 00h 00m 00s"},
      {"a negative span that rounds to a second has it", -0.6 / 86400, "-00:00:00:00:01", "-00y 00d 00h 00m 01s"},
      // 61300 years wrap to -4236 in 16 bits; the span is ahead all the same.
      {"years past 32767 stay unsigned", 61300 * 365.25 + 0.5, "61300:00:12:00:00", "61300y 00d 12h 00m 00s"},
      {"wrapped years of a negative span", -(61300 * 365.25 + 0.5), "-4236:00:12:00:00", "-4236y 00d 12h 00m 00s"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const SpanParts parts = BreakDownSpan(c.span);
    EXPECT_EQ(FormatSpan(parts, OutputFormat::Colon), c.colon);
    EXPECT_EQ(FormatSpan(parts, OutputFormat::Letters), c.letters);
  }
}

TEST(BreakDownSpan, HugeAndNonFiniteSpansGiveDefinedFields) {
  const struct {
    const char* name;
    double span;
    SpanParts expected;
  } kCases[] = {
      {"NaN", std::nan(""), {}},
      {"plus infinity", std::numeric_limits<double>::infinity(), {}},
      {"minus infinity", -std::numeric_limits<double>::infinity(), {.negative = true}},
      {"far beyond any year count", 1e300, {}},
      // (2^32 + 5) years: outside int32, so the year field is the
      // indefinite value's low bits (0), not 5 from a wider wrap.
      {"years beyond 32 bits", 1568736806690.25, {0, 0, 6, 0, 0}},
      {"negative years beyond 32 bits", -1568736806690.25, {0, 0, -6, 0, 0, true}},
      // (2^31 - 1) years still fit 32 bits; 16 of them remain.
      {"largest 32-bit year count wraps to 16 bits", 784368402066.75, {-1, 0, 18, 0, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BreakDownSpan(c.span), c.expected);
  }
}

TEST(NarrowToReal48, RoundsToFortyBitsWithinTheExponentRange) {
  const struct {
    const char* name;
    long double in;
    long double expected;
  } kCases[] = {
      {"zero", 0.0L, 0.0L},
      {"one", 1.0L, 1.0L},
      {"largest 40-bit integer is exact", 0x1p40L - 1, 0x1p40L - 1},
      {"just below the tie is cut", 0x1p39L + 0.5L - 0x1p-20L, 0x1p39L},
      {"tie rounds away from zero, not to even", 0x1p39L + 0.5L, 0x1p39L + 1},
      {"just above the tie rounds up", 0x1p39L + 0.5L + 0x1p-20L, 0x1p39L + 1},
      {"negative tie rounds away from zero", -(0x1p39L + 0.5L), -(0x1p39L + 1)},
      {"negative below the tie is cut", -(0x1p39L + 0.5L - 0x1p-20L), -0x1p39L},
      {"rounding up carries into the exponent", 0x1p40L - 0.5L, 0x1p40L},
      {"tie in a small binade", 0x1p-100L * (1 + 0x1p-40L), 0x1p-100L * (1 + 0x1p-39L)},
      {"smallest normal is kept", 0x1p-128L, 0x1p-128L},
      {"rounds up to the smallest normal", 0x1p-128L - 0x1p-169L, 0x1p-128L},
      {"largest value under the smallest normal underflows", 0x1p-128L - 0x1p-168L, 0.0L},
      {"2^-129 underflows", 0x1p-129L, 0.0L},
      {"negative underflow", -0x1p-130L, 0.0L},
      {"largest value of the format is kept", 0x1p127L - 0x1p87L, 0x1p127L - 0x1p87L},
      {"rounding past the top leaves the value unchanged", 0x1p127L - 0x1p86L, 0x1p127L - 0x1p86L},
      {"beyond the top unchanged", -0x1p127L, -0x1p127L},
      {"infinity passes through", kInf, kInf},
      {"minus infinity passes through", -kInf, -kInf},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NarrowToReal48(c.in), c.expected);
  }
  EXPECT_TRUE(std::isnan(NarrowToReal48(std::nanl(""))));
}

TEST(FormatSpanField, AtLeastTwoDigitsNeverCut) {
  const struct {
    uint16_t value;
    const char* text;
  } kCases[] = {{0, "00"}, {7, "07"}, {42, "42"}, {365, "365"}, {65535, "65535"}};
  for (const auto& c : kCases) EXPECT_EQ(FormatSpanField(c.value), c.text) << c.value;
}

TEST(FormatSpan, TheSpansSignDecidesTheMinus) {
  const struct {
    const char* name;
    SpanParts parts;
    const char* colon;
    const char* letters;
  } kCases[] = {
      {"most negative field", {0, 0, 0, 0, -32768, true}, "-00:00:00:00:32768", "-00y 00d 00h 00m 32768s"},
      {"magnitudes of a negative span", {0, 0, -5, -59, -50, true}, "-00:00:05:59:50", "-00y 00d 05h 59m 50s"},
      {"wrapped years of a span ahead", {-4236, 0, 12, 0, 0}, "61300:00:12:00:00", "61300y 00d 12h 00m 00s"},
      {"wrapped years of a span behind", {4236, -1, -12, 0, 0, true}, "-4236:01:12:00:00", "-4236y 01d 12h 00m 00s"},
      {"largest fields", {-1, 365, 23, 59, 59}, "65535:365:23:59:59", "65535y 365d 23h 59m 59s"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatSpan(c.parts, OutputFormat::Colon), c.colon);
    EXPECT_EQ(FormatSpan(c.parts, OutputFormat::Letters), c.letters);
  }
}

// A translation's units follow the fields as the program's own letters do,
// whatever their length in bytes; the colon format takes none of them.
TEST(FormatSpanTest, LettersFormatTakesTheGivenUnits) {
  const SpanParts parts{36, 291, 4, 14, 30};
  const struct {
    const char* name;
    SpanUnits units;
    const char* letters;
  } kCases[] = {
      {"German", {"J", "T", "h", "m", "s"}, "36J 291T 04h 14m 30s"},
      {"Russian", {"г", "д", "ч", "м", "с"}, "36г 291д 04ч 14м 30с"},
      {"Japanese", {"年", "日", "時", "分", "秒"}, "36年 291日 04時 14分 30秒"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatSpan(parts, OutputFormat::Letters, c.units), c.letters);
    EXPECT_EQ(FormatSpan(parts, OutputFormat::Colon, c.units), "36:291:04:14:30");
  }
  SpanParts behind = parts;
  behind.negative = true;
  behind.years = -36;
  EXPECT_EQ(FormatSpan(behind, OutputFormat::Letters, kCases[0].units), "-36J 291T 04h 14m 30s");
}

// The fields of a span of exactly `seconds` (whole), counted in integers:
// years of 365.25 days, the day of the year from what they leave, and the
// time of day from the span's own whole days.
SpanParts ExactParts(int64_t seconds) {
  constexpr int64_t kDay = 86'400, kYear = kDay * 1461 / 4;
  const int64_t m = seconds < 0 ? -seconds : seconds;
  const int sign = seconds < 0 ? -1 : 1;
  const auto field = [sign](int64_t v) { return static_cast<int16_t>(sign * v); };
  return {field(m / kYear),     field(m % kYear / kDay), field(m % kDay / 3600),
          field(m % 3600 / 60), field(m % 60),           seconds < 0};
}

// A whole number of seconds plus a fraction of one, as a span of days.
double SpanOf(int64_t seconds, long double fraction) {
  return static_cast<double>((static_cast<long double>(seconds) + fraction) / 86'400);
}

TEST(BreakDownSpan, RoundsToTheNearestSecondAndCarries) {
  // Whole minutes that a second's rounding carries into; each is reached
  // from 0.3 s before (the seconds round up to 60) and 0.3 s after.
  constexpr int64_t kDay = 86'400;
  const struct {
    const char* name;
    int64_t seconds;
    const char* colon;
    const char* negativeColon = nullptr;  // when not "-" and the same
  } kCases[] = {
      {"into the minutes", 10'000 * kDay + 13 * 3600 + 46 * 60, "27:138:13:46:00"},
      {"into the hours", 10'000 * kDay + 14 * 3600, "27:138:14:00:00"},
      {"into the days", 2 * kDay, "00:02:00:00:00"},
      // After one year the days turn at 06:00: midnight brings no new day,
      // six in the morning does.
      {"midnight in a year whose days turn at six", 466 * kDay, "01:100:00:00:00"},
      {"six in a year whose days turn at six", 466 * kDay + 6 * 3600, "01:101:06:00:00"},
      {"into the years at six", 365 * kDay + 6 * 3600, "01:00:06:00:00"},
      {"into the years at eighteen", 1095 * kDay + 18 * 3600, "03:00:18:00:00"},
      {"into the years at midnight", 1461 * kDay, "04:00:00:00:00"},
      {"into wrapped years", 61300 * 1461 / 4 * kDay, "61300:00:00:00:00", "-4236:00:00:00:00"},
  };
  for (const auto& c : kCases) {
    for (const long double offset : {-0.3L, 0.3L}) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << offset << " s");
      const SpanParts ahead = BreakDownSpan(SpanOf(c.seconds, offset));
      EXPECT_EQ(ahead, ExactParts(c.seconds));
      EXPECT_EQ(FormatSpan(ahead, OutputFormat::Colon), c.colon);
      const SpanParts behind = BreakDownSpan(-SpanOf(c.seconds, offset));
      EXPECT_EQ(behind, ExactParts(-c.seconds));
      EXPECT_EQ(FormatSpan(behind, OutputFormat::Colon),
                c.negativeColon ? std::string(c.negativeColon) : std::string("-") + c.colon);
    }
  }
}

TEST(BreakDownSpan, EqualsTheExactFieldsOfTheRoundedSpanAroundYearBoundaries) {
  // Every six hours for two days either side of a year boundary (where the
  // days turn, for each of the four times of day), a minute either side, a
  // little under half a second either side: the seconds round up to 60 at
  // half of these and must carry exactly as far as the whole span says.
  constexpr int64_t kYear = 86'400 * 1461 / 4;
  for (const int64_t years : {0, 1, 2, 3, 4, 5, 6, 7, 38, 75, 200, 32767, 61300}) {
    for (int quarter = -8; quarter <= 8; ++quarter) {
      for (const int minute : {-1, 0, 1}) {
        const int64_t seconds = years * kYear + quarter * 21'600 + minute * 60;
        for (const long double offset : {-0.45L, -0.2L, 0.2L, 0.45L}) {
          SCOPED_TRACE(testing::Message() << seconds << " s " << offset);
          EXPECT_EQ(BreakDownSpan(SpanOf(seconds, offset)), ExactParts(seconds));
        }
      }
    }
  }
}

}  // namespace

void PrintTo(const SpanParts& p, std::ostream* os) {
  *os << (p.negative ? "-{" : "{") << p.years << ", " << p.days << ", " << p.hours << ", " << p.minutes << ", "
      << p.seconds << "}";
}

}  // namespace orvanta
