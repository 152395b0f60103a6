// Date-time formatting of any format text at any moment of years 1..9999.
// Header: four bytes for the day, four for the time of day, one of flags
// (24-hour clock, leading zero, locale texts from the input). The rest is the
// format; with the flag set, NUL bytes split off from it the short date, long
// date, morning and afternoon texts of the locale, as a win.ini could hold.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/dates/date_text.h"
#include "platform/dates/date_time.h"
#include "platform/dates/locale_values.h"

using namespace orvanta;

namespace {

std::string_view NextPart(std::string_view& text) {
  const size_t nul = text.find('\0');
  const std::string_view part = text.substr(0, nul);
  text = nul == std::string_view::npos ? std::string_view{} : text.substr(nul + 1);
  return part;
}

std::string Holder(std::string_view text, size_t capacity) { return std::string(text.substr(0, capacity)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ByteReader in(data, size);
  const int32_t ordinal = 1 + static_cast<int32_t>(in.u32() % kLastOrdinal);
  const double fraction = in.u32() / 4294967296.0;  // [0, 1)
  const uint8_t flags = in.byte();
  std::string_view rest = in.rest();

  LocaleValues locale;
  locale.twentyFourHour = flags & 1;
  locale.leadingZeroHours = flags >> 1 & 1;
  const std::string_view format = NextPart(rest);
  if (flags & 4) {
    locale.dateSeparator = static_cast<char>(flags >> 3);
    locale.shortDateFormat = Holder(NextPart(rest), 15);
    locale.longDateFormat = Holder(NextPart(rest), 31);
    locale.morningText = Holder(NextPart(rest), 7);
    locale.eveningText = Holder(NextPart(rest), 7);
  }
  const TDateTime value = ordinal + fraction;

  const std::string formatted = FormatDateTime(format, value, locale);
  // Nested formats expand at most a few levels deep, so each format
  // character writes a bounded amount; a runaway expansion goes far beyond.
  FUZZ_CHECK(formatted.size() <= 4096 * (format.size() + 1));

  const std::string date = ShortDateText(value, locale);
  const std::string dateTime = DateTimeText(value, locale);
  FUZZ_CHECK(dateTime == date || dateTime.starts_with(date + " "));
  FormatDateTime(format, ordinal, locale);

  // The numeric fields against the calendar, where the time of day does not
  // round up into the next day. The time is what the double holds after the
  // day was added, not the fraction before.
  const int64_t ms = std::llround((value - ordinal) * static_cast<double>(kMillisecondsPerDay));
  if (ms < kMillisecondsPerDay) {
    const std::string fields = FormatDateTime("yyyy mm dd hh nn ss", value, LocaleValues{});
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    FUZZ_CHECK(std::sscanf(fields.c_str(), "%d %d %d %d %d %d", &y, &mo, &d, &h, &mi, &s) == 6);
    const auto ymd = CivilFromOrdinal(ordinal);
    FUZZ_CHECK(y == static_cast<int>(ymd.year()));
    FUZZ_CHECK(mo == static_cast<int>(static_cast<unsigned>(ymd.month())));
    FUZZ_CHECK(d == static_cast<int>(static_cast<unsigned>(ymd.day())));
    FUZZ_CHECK(h * 3600 + mi * 60 + s == ms / 1000);
  }
  return 0;
}
