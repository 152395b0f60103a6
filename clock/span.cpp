#include "clock/span.h"

#include <cmath>
#include <cstdlib>

namespace orvanta {

namespace {

// Single-precision in the design; all three are exact, so widening them to
// long double changes nothing.
constexpr float kYearDays = 365.25f;
constexpr float kHoursPerDay = 24.0f;
constexpr float kSixty = 60.0f;

constexpr int kReal48Bits = 40;
// Exponent byte 1 (bias 129) is 2^-128; byte 255 tops out just below 2^127.
const long double kReal48Smallest = std::ldexp(1.0L, -128);
const long double kReal48Limit = std::ldexp(1.0L, 127);

// The x87 "integer indefinite": what FIST stores for NaN or a value outside
// int32, so such fields come out as its low 16 bits (0).
constexpr int32_t kIntegerIndefinite = INT32_MIN;

// x must already be a whole number (or NaN / infinite).
int32_t WholeToInt32(long double x) {
  if (!(x >= -2147483648.0L && x <= 2147483647.0L)) return kIntegerIndefinite;
  return static_cast<int32_t>(x);
}

int32_t Trunc32(long double x) { return WholeToInt32(std::trunc(x)); }

// Nearest whole number, exact halves to the even neighbour. Done by hand so
// the result does not hang on the current rounding mode.
int32_t RoundHalfEven32(long double x) {
  const long double below = std::floor(x);
  const long double rest = x - below;  // exact: just x's bits below the point
  long double whole = below;
  if (rest > 0.5L || (rest == 0.5L && std::fmod(below, 2.0L) != 0.0L)) whole = below + 1.0L;
  return WholeToInt32(whole);
}

long double Frac(long double x) { return x - std::trunc(x); }

// A field keeps the low 16 bits of its 32-bit value.
int16_t Low16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v))); }

std::string FieldText(int16_t field, bool magnitude) {
  if (magnitude) return FormatSpanField(static_cast<uint16_t>(std::abs(static_cast<int32_t>(field))));
  return FormatSpanField(static_cast<uint16_t>(field));
}

}  // namespace

long double NarrowToReal48(long double x) {
  if (!std::isfinite(x) || x == 0.0L) return x;
  int exp = 0;
  const long double mant = std::frexp(std::fabs(x), &exp);  // [0.5, 1)
  const long double scaled = std::ldexp(mant, kReal48Bits);  // 40 integer bits, rest below the point
  long double kept = std::trunc(scaled);
  if (scaled - kept >= 0.5L) kept += 1.0L;  // may reach 2^40; ldexp then carries into the exponent
  const long double result = std::ldexp(kept, exp - kReal48Bits);
  // The format has no denormals, and its zero (exponent byte 0) reads back
  // as +0 whatever the sign bit holds.
  if (result < kReal48Smallest) return 0.0L;
  // Nothing in the format can hold this; pass the value through rather than
  // invent a saturated one. Spans never get near it: hours, minutes and
  // seconds stay below 60.
  if (result >= kReal48Limit) return x;
  return std::signbit(x) ? -result : result;
}

SpanParts BreakDownSpan(double spanDays) {
  const long double span = spanDays;
  const long double yearDays = kYearDays;
  SpanParts parts;
  parts.years = Low16(Trunc32(span / yearDays));
  // The quotient is formed again rather than reused from a stored value.
  parts.days = Low16(Trunc32(Frac(span / yearDays) * yearDays));
  // The time of day is the span's own fraction, not what the years and days
  // leave over: 365.5 days is one year and twelve hours.
  const long double hours = NarrowToReal48(Frac(span) * static_cast<long double>(kHoursPerDay));
  parts.hours = Low16(Trunc32(hours));
  const long double minutes = NarrowToReal48(Frac(hours) * static_cast<long double>(kSixty));
  parts.minutes = Low16(Trunc32(minutes));
  const long double seconds = NarrowToReal48(Frac(minutes) * static_cast<long double>(kSixty));
  // Rounded, not truncated, and nothing carries: 59.5 s shows as 60.
  parts.seconds = Low16(RoundHalfEven32(seconds));
  return parts;
}

std::string FormatSpanField(uint16_t value) {
  std::string text = value < 10 ? "0" : "";
  text += std::to_string(value);
  return text;
}

std::string FormatSpan(const SpanParts& parts, OutputFormat format) {
  const int16_t fields[] = {parts.years, parts.days, parts.hours, parts.minutes, parts.seconds};
  // A span in the past (or a birth date in the future) gives negative fields;
  // show one leading minus and the magnitudes instead of wrapped 655xx values.
  bool negative = false;
  for (int16_t f : fields) negative = negative || f < 0;

  static constexpr const char* kColonSep[] = {":", ":", ":", ":", ""};
  static constexpr const char* kLetterSuffix[] = {"y ", "d ", "h ", "m ", "s"};
  const auto& after = format == OutputFormat::Colon ? kColonSep : kLetterSuffix;

  std::string text = negative ? "-" : "";
  for (int i = 0; i < 5; ++i) {
    text += FieldText(fields[i], negative);
    text += after[i];
  }
  return text;
}

}  // namespace orvanta
