// strftime date formats, as nl_langinfo may report them, rewritten in the
// format letters; the result then serves as the short date format.
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/dates/date_text.h"
#include "platform/dates/date_time.h"
#include "platform/dates/locale_langinfo.h"
#include "platform/dates/locale_values.h"
#include "platform/dates/strftime_letters.h"
#include "platform/errors.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view strftimeFormat(reinterpret_cast<const char*>(data), size);
  const std::string letters = StrftimeToLetters(strftimeFormat);
  // The longest rewrite per input character is %F's ten letters for two;
  // anything beyond is a runaway.
  FUZZ_CHECK(letters.size() <= 6 * strftimeFormat.size() + 2);

  // Text without a conversion, a letter or a character the formatter reads
  // passes through unchanged.
  bool plain = true;
  for (char c : strftimeFormat) {
    plain =
        plain && c != '%' && c != '\'' && c != '"' && c != ':' && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
  }
  if (plain) FUZZ_CHECK(letters == strftimeFormat);

  LocaleValues locale;
  locale.shortDateFormat = letters.substr(0, 15);
  ShortDateText(730'000.5, locale);
  DateTimeText(730'000.5, locale);

  LangInfo info;
  info.dFmt = std::string(strftimeFormat);
  info.tFmt = std::string(strftimeFormat);
  const LocaleValues derived = LocaleFromLangInfo(info);
  // Whatever the locale reports, the date the program writes on a first run
  // must read back as that same day.
  for (const TDateTime day : {EncodeDate(1999, 12, 31), EncodeDate(2024, 2, 29), EncodeDate(9999, 1, 12)}) {
    const std::string text = ShortDateTextFullYear(day, derived);
    bool same = false;
    try {
      same = ParseShortDate(text, derived, 2000) == day;
    } catch (const EConvertError&) {
    }
    FUZZ_CHECK(same);
  }
  return 0;
}
