// The span breakdown on any double: eight bytes as they come, so NaN,
// infinities, denormals and spans far beyond the 16-bit fields all occur.
// Both span texts are built from the result.
#include <algorithm>
#include <cmath>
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
  // within a day whatever the size of the span. Each narrowing to 40 bits may
  // round a value just below the next whole hour or minute up to it, so 24
  // hours and 60 minutes occur as well as 60 seconds.
  FUZZ_CHECK(parts.hours >= -24 && parts.hours <= 24);
  FUZZ_CHECK(parts.minutes >= -60 && parts.minutes <= 60);
  FUZZ_CHECK(parts.seconds >= -60 && parts.seconds <= 60);
  if (std::isfinite(span) && std::fabs(span) < 365.25 * 32767) {
    FUZZ_CHECK(parts.days >= -365 && parts.days <= 365);
    FUZZ_CHECK(parts.years == static_cast<int16_t>(std::trunc(static_cast<long double>(span) / 365.25L)));
  }
  if (span >= 0) {
    FUZZ_CHECK(parts.hours >= 0 && parts.minutes >= 0 && parts.seconds >= 0);
  }

  const std::string colon = FormatSpan(parts, OutputFormat::Colon);
  const std::string letters = FormatSpan(parts, OutputFormat::Letters);
  FUZZ_CHECK(Count(colon, ':') == 4);
  FUZZ_CHECK(letters.ends_with("s") && Count(letters, ' ') == 4);
  FUZZ_CHECK(colon.size() >= 14 && colon.size() <= 30);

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
