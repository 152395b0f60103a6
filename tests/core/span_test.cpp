#include "clock/span.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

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
      {"seconds round up to 60 without carrying", 1.9999999, "00:01:23:59:60", "00y 01d 23h 59m 60s"},
      {"60 seconds just short of a year", 365.249999, "00:365:05:59:60", "00y 365d 05h 59m 60s"},
      // The hours are the span's time of day, not what the year leaves over.
      {"hours from the span's own fraction", 365.5, "01:00:12:00:00", "01y 00d 12h 00m 00s"},
      // Dyadic spans: every step is exact, so only the tie rule decides.
      {"half second rounds to even, up", 1.0 / 256, "00:00:00:05:38", "00y 00d 00h 05m 38s"},
      {"half second rounds to even, down", 3.0 / 256, "00:00:00:16:52", "00y 00d 00h 16m 52s"},
      // Hours come out 3*2^-47 below 12 exactly; only the 40-bit narrowing
      // lifts them to 12 (without it: 11:59:60).
      {"narrowed hours snap to the whole hour", 0.5 - 0x1p-50, "00:00:12:00:00", "00y 00d 12h 00m 00s"},
      {"negative quarter day", -0.25, "-00:00:06:00:00", "-00y 00d 06h 00m 00s"},
      {"negative span with every field set", -(366.25 + 1.0 / 256), "-01:01:06:05:38",
       "-01y 01d 06h 05m 38s"},
      {"negative half second rounds to even", -3.0 / 256, "-00:00:00:16:52", "-00y 00d 00h 16m 52s"},
      {"a negative span too small to show has no minus", -1e-9, "00:00:00:00:00", "00y 00d 00h 00m 00s"},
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
      {"minus infinity", -std::numeric_limits<double>::infinity(), {}},
      {"far beyond any year count", 1e300, {}},
      // (2^32 + 5) years: outside int32, so the year field is the
      // indefinite value's low bits (0), not 5 from a wider wrap.
      {"years beyond 32 bits", 1568736806690.25, {0, 0, 6, 0, 0}},
      {"negative years beyond 32 bits", -1568736806690.25, {0, 0, -6, 0, 0}},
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

TEST(FormatSpan, NegativeFieldsShowAsMinusAndMagnitudes) {
  const struct {
    const char* name;
    SpanParts parts;
    const char* colon;
    const char* letters;
  } kCases[] = {
      {"most negative field", {0, 0, 0, 0, -32768}, "-00:00:00:00:32768", "-00y 00d 00h 00m 32768s"},
      {"one negative field marks the whole text", {0, 0, -5, 59, 50}, "-00:00:05:59:50", "-00y 00d 05h 59m 50s"},
      {"largest positive fields", {32767, 365, 23, 59, 60}, "32767:365:23:59:60", "32767y 365d 23h 59m 60s"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatSpan(c.parts, OutputFormat::Colon), c.colon);
    EXPECT_EQ(FormatSpan(c.parts, OutputFormat::Letters), c.letters);
  }
}

}  // namespace
}  // namespace orvanta
