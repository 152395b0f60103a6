#include "clock/span.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/low_bits.h"

namespace orvanta {

namespace {

// Kept as single-precision constants, like the year; all are exact, so
// widening them to long double changes nothing.
constexpr float kHoursPerDay = 24.0f;
constexpr float kSixty = 60.0f;

// For counting a span that sits on a whole minute exactly.
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;
constexpr int64_t kSecondsPerYear = kSecondsPerDay * 1461 / 4;  // 365.25 days

// The x87 extended format as it lies in memory.
struct ExtendedBits {
  uint64_t significand;
  uint16_t signAndExponent;
};

// The x87 "integer indefinite": what FIST stores for NaN or a value outside
// int32, so such fields come out as its low 16 bits (0).
constexpr int32_t kIntegerIndefinite = INT32_MIN;

// Rounding and conversion to integers are done on the bits, like the
// narrowing: the x87 instructions for them need the control word switched
// and back each time, which stalls the unit for longer than all the
// arithmetic of a breakdown.
ExtendedBits BitsOf(long double x) {
  ExtendedBits bits{};
  std::memcpy(&bits, &x, sizeof bits.significand + sizeof bits.signAndExponent);
  return bits;
}

long double FromBits(const ExtendedBits& bits) {
  long double x = 0.0L;
  std::memcpy(&x, &bits, sizeof bits.significand + sizeof bits.signAndExponent);
  return x;
}

// Unbiased exponent; x = significand / 2^63 * 2^exponent for normal numbers.
int ExponentOf(const ExtendedBits& bits) { return (bits.signAndExponent & 0x7fff) - 16383; }
bool IsSpecial(const ExtendedBits& bits) { return (bits.signAndExponent & 0x7fff) == 0x7fff; }
bool IsNegative(const ExtendedBits& bits) { return (bits.signAndExponent & 0x8000) != 0; }

// A whole number of magnitude m (below 2^32) with a sign, as int32, or the
// indefinite value when it does not fit.
int32_t SignedToInt32(uint64_t magnitude, bool negative) {
  if (negative)
    return magnitude <= uint64_t{1} << 31 ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : kIntegerIndefinite;
  return magnitude <= INT32_MAX ? static_cast<int32_t>(magnitude) : kIntegerIndefinite;
}

long double Trunc(long double x) {
  ExtendedBits bits = BitsOf(x);
  const int exponent = ExponentOf(bits);
  if (IsSpecial(bits) || exponent >= 63) return x;  // already whole, or no number
  if (exponent < 0) return IsNegative(bits) ? -0.0L : 0.0L;
  bits.significand &= ~((uint64_t{1} << (63 - exponent)) - 1);
  return FromBits(bits);
}

int32_t Trunc32(long double x) {
  const ExtendedBits bits = BitsOf(x);
  const int exponent = ExponentOf(bits);
  if (IsSpecial(bits) || exponent >= 32) return kIntegerIndefinite;
  if (exponent < 0) return 0;
  return SignedToInt32(bits.significand >> (63 - exponent), IsNegative(bits));
}

// Nearest whole number, exact halves to the even neighbour, whatever the
// current rounding mode.
int32_t RoundHalfEven32(long double x) {
  const ExtendedBits bits = BitsOf(x);
  const int exponent = ExponentOf(bits);
  if (IsSpecial(bits) || exponent >= 32) return kIntegerIndefinite;
  if (exponent < -1) return 0;             // below one half
  const int fractionBits = 63 - exponent;  // 32..64
  uint64_t whole = fractionBits == 64 ? 0 : bits.significand >> fractionBits;
  const uint64_t rest = fractionBits == 64 ? bits.significand : bits.significand & ((uint64_t{1} << fractionBits) - 1);
  const uint64_t half = uint64_t{1} << (fractionBits - 1);
  if (rest > half || (rest == half && (whole & 1))) ++whole;
  return SignedToInt32(whole, IsNegative(bits));
}

long double Frac(long double x) { return x - Trunc(x); }

std::string FieldText(int16_t field, bool magnitude) {
  if (magnitude) return FormatSpanField(static_cast<uint16_t>(std::abs(static_cast<int32_t>(field))));
  return FormatSpanField(static_cast<uint16_t>(field));
}

}  // namespace

long double NarrowToReal48(long double x) {
  // Worked on the x87 bits directly: the 64-bit significand has its leading
  // one explicit, so keeping 40 significant bits is dropping the low 24,
  // rounding on bit 23. Library frexp/ldexp would cost more than the whole
  // rest of a span breakdown.
  static_assert(std::numeric_limits<long double>::digits == 64);
  ExtendedBits bits{};
  std::memcpy(&bits, &x, sizeof bits.significand + sizeof bits.signAndExponent);
  const int biased = bits.signAndExponent & 0x7fff;
  if (biased == 0x7fff || x == 0.0L) return x;  // NaN, infinities and zeros pass through
  // Long double denormals lie far below the format's smallest value.
  if (biased == 0) return 0.0L;
  // Without its leading one the encoding is no number the x87 reads
  // (an "unnormal"); it passes through like a NaN.
  if (!(bits.significand >> 63)) return x;

  int exponent = biased - 16383;                           // x = significand / 2^63 * 2^exponent
  uint64_t kept = bits.significand + (uint64_t{1} << 23);  // ties away from zero: magnitudes round up
  if (kept < bits.significand) {                           // carried out of the top bit: 2^64 / 2^63 = 2
    kept = uint64_t{1} << 63;
    ++exponent;
  }
  kept &= ~((uint64_t{1} << 24) - 1);
  // The format has no denormals, and its zero (exponent byte 0) reads back
  // as +0 whatever the sign bit holds.
  if (exponent < -128) return 0.0L;
  // Nothing in the format can hold this; pass the value through rather than
  // invent a saturated one. Spans never get near it: hours, minutes and
  // seconds stay below 60.
  if (exponent >= 127) return x;
  bits.significand = kept;
  bits.signAndExponent = static_cast<uint16_t>((bits.signAndExponent & 0x8000) | (exponent + 16383));
  long double result = 0.0L;
  std::memcpy(&result, &bits, sizeof bits.significand + sizeof bits.signAndExponent);
  return result;
}

SpanParts BreakDownSpan(double spanDays) {
  const long double span = spanDays;
  const long double yearDays = kDaysPerYear;
  int32_t years = Trunc32(span / yearDays);
  // The quotient is formed again rather than reused from a stored value.
  int32_t days = Trunc32(Frac(span / yearDays) * yearDays);
  // The time of day is the span's own fraction, not what the years and days
  // leave over: 365.5 days is one year and twelve hours.
  const long double hourValue = NarrowToReal48(Frac(span) * static_cast<long double>(kHoursPerDay));
  int32_t hours = Trunc32(hourValue);
  const long double minuteValue = NarrowToReal48(Frac(hourValue) * static_cast<long double>(kSixty));
  int32_t minutes = Trunc32(minuteValue);
  // Rounded, not truncated.
  int32_t seconds = RoundHalfEven32(NarrowToReal48(Frac(minuteValue) * static_cast<long double>(kSixty)));

  // Seconds that round up to 60, or a narrowing that lifts a value just
  // below the next whole minute or hour to it, leave the time of day on a
  // whole minute one field too high. The span is then shown as that whole
  // number of seconds, every field counted from it exactly: the years and
  // days above came from the unrounded span, and the day of the year turns
  // over at the time of day where the 365.25-day years put it (00:00, 06:00,
  // 12:00 or 18:00), not always at midnight. The fields are compared both
  // ways rather than through std::abs: one may hold the indefinite value,
  // INT32_MIN, which has no magnitude.
  if (seconds == 60 || seconds == -60 || minutes == 60 || minutes == -60 || hours == 24 || hours == -24) {
    const bool negative = span < 0;
    const long double wholeDays = Trunc(negative ? -span : span);
    // From 2^45 days on a span's fraction moves in steps of 675 s, which
    // every step above breaks down exactly, so nothing lands one too high
    // there; the guard only keeps the sum within 64 bits.
    if (wholeDays < 0x1p46L) {
      const int64_t total = static_cast<int64_t>(wholeDays) * kSecondsPerDay +
                            std::abs(int64_t{hours}) * kSecondsPerHour +
                            std::abs(int64_t{minutes}) * kSecondsPerMinute + std::abs(int64_t{seconds});
      const auto field = [negative](int64_t magnitude) {
        return SignedToInt32(static_cast<uint64_t>(magnitude), negative);
      };
      years = field(total / kSecondsPerYear);
      days = field(total % kSecondsPerYear / kSecondsPerDay);
      hours = field(total % kSecondsPerDay / kSecondsPerHour);
      minutes = field(total % kSecondsPerHour / kSecondsPerMinute);
      seconds = field(total % kSecondsPerMinute);
    }
  }

  SpanParts parts;
  parts.years = Low16(years);
  parts.days = Low16(days);
  parts.hours = Low16(hours);
  parts.minutes = Low16(minutes);
  parts.seconds = Low16(seconds);
  // A span that rounds to no time at all shows no minus. Below a day the
  // fields hold the whole rounded span, and from a day on it is never zero.
  const bool showsSomething =
      parts.years != 0 || parts.days != 0 || parts.hours != 0 || parts.minutes != 0 || parts.seconds != 0;
  parts.negative = span < 0 && (span <= -1 || showsSomething);
  return parts;
}

std::string FormatSpanField(uint16_t value) {
  std::string text = value < 10 ? "0" : "";
  text += std::to_string(value);
  return text;
}

std::string FormatSpan(const SpanParts& parts, OutputFormat format, const SpanUnits& units) {
  std::string text;
  FormatSpan(parts, format, units, text);
  return text;
}

void FormatSpan(const SpanParts& parts, OutputFormat format, const SpanUnits& units, std::string& text) {
  const int16_t fields[] = {parts.years, parts.days, parts.hours, parts.minutes, parts.seconds};

  // A span in the past (or a birth date in the future) shows one leading
  // minus and the magnitudes instead of wrapped 655xx values. The span's own
  // sign decides, not a field's: a years field past 32767 wraps negative in
  // 16 bits and still belongs to a span ahead.
  text.clear();
  if (parts.negative) text += '-';
  for (int i = 0; i < 5; ++i) {
    text += FieldText(fields[i], parts.negative);
    if (format == OutputFormat::Colon) {
      if (i < 4) text += ':';
    } else {
      text += units[i];
      if (i < 4) text += ' ';
    }
  }
}

}  // namespace orvanta
