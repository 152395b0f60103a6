// The span breakdown on any double: eight bytes as they come, so NaN,
// infinities, denormals and spans far beyond the 16-bit fields all occur.
// Both span texts are built from the result.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "clock/span.h"
#include "fuzz/fuzz_check.h"

using namespace orvanta;

namespace {

size_t Count(const std::string& text, char c) {
  size_t n = 0;
  for (char t : text) n += t == c;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  double span = 0;
  std::memcpy(&span, data, std::min(size, sizeof span));

  const SpanParts parts = BreakDownSpan(span);
  FUZZ_CHECK(BreakDownSpan(span) == parts);

  // The time of day comes from the span's own fraction, so these fields stay
  // within a day whatever the size of the span; what rounds or narrows up to
  // a whole minute or hour has carried.
  FUZZ_CHECK(parts.hours >= -23 && parts.hours <= 23);
  FUZZ_CHECK(parts.minutes >= -59 && parts.minutes <= 59);
  FUZZ_CHECK(parts.seconds >= -59 && parts.seconds <= 59);
  FUZZ_CHECK(parts.days >= -365 && parts.days <= 365);
  if (std::isfinite(span) && std::fabs(span) < 365.25 * 32767) {
    // Rounding moves a span by less than a second, so its years are those
    // of the span itself or, right below a year boundary, one more.
    const auto years = static_cast<int16_t>(std::trunc(static_cast<long double>(span) / 365.25L));
    const int16_t further = span < 0 ? -1 : 1;
    FUZZ_CHECK(parts.years == years || (parts.years == years + further && parts.days == 0));
  }
  // Every field carries the span's sign (or is zero), and the minus shows
  // for spans below zero only.
  const int16_t fields[] = {parts.days, parts.hours, parts.minutes, parts.seconds};
  for (const int16_t f : fields) FUZZ_CHECK(span < 0 ? f <= 0 : f >= 0);
  FUZZ_CHECK(!parts.negative || span < 0);

  // Away from exact halves and whole seconds, where the precision of every
  // step decides, the fields are those of the span rounded to the nearest
  // second, counted exactly. A double times 86400 (2^7 * 675) fits the 64
  // bits of a long double's significand, so the seconds below are exact.
  if (std::isfinite(span) && std::fabs(span) < 0x1p31) {
    const long double seconds = span * 86'400.0L;
    const long double nearest = std::nearbyint(seconds);
    const long double off = std::fabs(seconds - nearest);
    if (off > 1e-3L && off < 0.5L - 1e-3L) {
      const auto whole = static_cast<int64_t>(std::fabs(nearest));
      constexpr int64_t kDay = 86'400, kYear = kDay * 1461 / 4;
      const int sign = nearest < 0 ? -1 : 1;
      FUZZ_CHECK(parts.years == static_cast<int16_t>(sign * (whole / kYear)));
      FUZZ_CHECK(parts.days == sign * (whole % kYear / kDay));
      FUZZ_CHECK(parts.hours == sign * (whole % kDay / 3600));
      FUZZ_CHECK(parts.minutes == sign * (whole % 3600 / 60));
      FUZZ_CHECK(parts.seconds == sign * (whole % 60));
      FUZZ_CHECK(parts.negative == (whole != 0 && nearest < 0));
    }
  }

  const std::string colon = FormatSpan(parts, OutputFormat::Colon);
  const std::string letters = FormatSpan(parts, OutputFormat::Letters);
  FUZZ_CHECK(Count(colon, ':') == 4);
  FUZZ_CHECK(letters.ends_with("s") && Count(letters, ' ') == 4);
  FUZZ_CHECK(colon.size() >= 14 && colon.size() <= 19);
  FUZZ_CHECK(colon.starts_with("-") == parts.negative);

  const long double narrowed = NarrowToReal48(span);
  if (std::isnan(span)) {
    FUZZ_CHECK(std::isnan(narrowed));
  } else if (std::fabs(span) >= 0x1p-127 && std::fabs(span) < 0x1p126) {
    // 40 significant bits: within half a unit in the 40th bit.
    FUZZ_CHECK(std::fabs(narrowed - span) <= std::fabs(static_cast<long double>(span)) * 0x1p-40L);
    FUZZ_CHECK(NarrowToReal48(narrowed) == narrowed);
  }
  return 0;
}
