// Short-date parsing of any text. The first byte picks the order of the
// numbers, the second the date separator (any byte: a win.ini may hold
// anything), the next two the current year; the rest is the text typed.
#include <chrono>
#include <cmath>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/dates/date_text.h"
#include "platform/dates/date_time.h"
#include "platform/dates/locale_values.h"
#include "platform/errors.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ByteReader in(data, size);
  static const char* const kShortDates[] = {"m/d/yy", "d/m/yy", "yy/m/d"};
  LocaleValues locale;
  locale.shortDateFormat = kShortDates[in.byte() % 3];
  locale.dateSeparator = static_cast<char>(in.byte());
  const int currentYear = 1 + (in.byte() << 8 | in.byte()) % 9999;
  const std::string_view text = in.rest();

  TDateTime date = 0;
  try {
    date = ParseShortDate(text, locale, currentYear);
  } catch (const EConvertError& e) {
    FUZZ_CHECK(e.message() == "'" + std::string(text) + "' is not a valid date");
    return 0;
  }

  // A date, no time, within year 1..9999.
  FUZZ_CHECK(std::floor(date) == date);
  FUZZ_CHECK(date >= 1 && date <= OrdinalFromCivil(std::chrono::year{9999} / 12 / 31));
  const auto ymd = CivilFromOrdinal(static_cast<int32_t>(date));
  FUZZ_CHECK(ymd.ok());

  // Written back with a four-digit year, the date reads as the same day. A
  // digit or a blank as separator runs into the numbers; years below 100 are
  // read as 19xx by design.
  const bool separatorStandsApart =
      !(locale.dateSeparator >= '0' && locale.dateSeparator <= '9') && locale.dateSeparator != ' ';
  if (separatorStandsApart && static_cast<int>(ymd.year()) >= 100) {
    const std::string written = ShortDateTextFullYear(date, locale);
    TDateTime back = 0;
    try {
      back = ParseShortDate(written, locale, currentYear);
    } catch (const EConvertError&) {
      FUZZ_CHECK(!"a written date does not read back");
    }
    FUZZ_CHECK(back == date);
  }
  return 0;
}
