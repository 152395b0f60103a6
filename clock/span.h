// Breaks a span of days into years, days, hours, minutes and seconds and
// writes it as display text. Pure arithmetic: no clock, locale or widgets.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvanta {

// How a span is written: "36:291:04:14:30", or "36y 291d 04h 14m 30s" with
// the unit letters.
enum class OutputFormat { Colon, Letters };
// Every format, in the order the settings dialog offers them and the
// settings file holds their entries.
inline constexpr std::array kOutputFormats = {OutputFormat::Colon, OutputFormat::Letters};

// A year of the span breakdown and of the moment of death: 365.25 days, held
// in single precision (exact).
inline constexpr float kDaysPerYear = 365.25f;

// Each field is the low 16 bits of a 32-bit intermediate, so the years may
// wrap; the others stay within a year (days 0..365, hours 0..23, minutes and
// seconds 0..59), negated for a span below zero.
struct SpanParts {
  int16_t years = 0;
  int16_t days = 0;
  int16_t hours = 0;
  int16_t minutes = 0;
  int16_t seconds = 0;
  // The span is below zero by at least a shown second. Kept apart from the
  // fields because a wrapped years field can carry either sign.
  bool negative = false;

  friend bool operator==(const SpanParts&, const SpanParts&) = default;
};

// Rounds x to the 6-byte real: 40 significant bits, 8-bit exponent (bias
// 129), ties away from zero; magnitudes below 2^-128 become 0. The result is
// returned exactly as long double. Non-finite input and values beyond the
// format's range are returned unchanged (see span.cpp).
long double NarrowToReal48(long double x);

// Any double is accepted; NaN, infinities and fields beyond 32 bits give a
// defined result (see span.cpp), never undefined behaviour. The seconds are
// rounded; when they round up to a whole minute, the fields are those of the
// span rounded to that minute.
SpanParts BreakDownSpan(double spanDays);

// The value as unsigned decimal, at least two digits, never cut.
std::string FormatSpanField(uint16_t value);

// What follows each field in the letters format, years to seconds, as UTF-8:
// the program's own letters, or a translation's.
using SpanUnits = std::array<std::string, 5>;
inline const SpanUnits kEnglishSpanUnits = {"y", "d", "h", "m", "s"};

// Every field as unsigned 16-bit; a negative span as "-" and the fields'
// magnitudes. In the letters format each field is followed by its unit and
// all but the last by a blank.
std::string FormatSpan(const SpanParts& parts, OutputFormat format, const SpanUnits& units = kEnglishSpanUnits);
// The same into out, whose earlier contents it replaces: a buffer kept from
// one call to the next allocates nothing once it holds the longest text.
void FormatSpan(const SpanParts& parts, OutputFormat format, const SpanUnits& units, std::string& out);

}  // namespace orvanta
