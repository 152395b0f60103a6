/*
 * Writes a numeric date pattern and its matching separator into the caller's locale, leaving the
 * other fields as they were.
 */
#include "platform/dates/numeric_short_date.h"

#include <string>

#include "platform/dates/strftime_walk.h"

namespace orvanta {

void UseNumericShortDate(DatePart first, std::string_view between, LocaleValues& locale) {
  const LocaleValues defaults;
  if (first == DatePart::None) {
    locale.shortDateFormat = defaults.shortDateFormat;
    locale.dateSeparator = defaults.dateSeparator;
    return;
  }
  char separator = '/';
  // A character that would need quoting, or is itself a quote, falls back to "/". Day first with
  // "." gives dd.mm.yyyy; with ":" it gives dd/mm/yyyy.
  if (between.size() == 1 && IsSeparatorCandidate(between.front()) && !NeedsQuoting(between.front()) &&
      between.front() != '\'')
    separator = between.front();
  const std::string s(1, separator);
  switch (first) {
    case DatePart::Year:
      locale.shortDateFormat = "yyyy" + s + "mm" + s + "dd";
      break;
    case DatePart::Day:
      locale.shortDateFormat = "dd" + s + "mm" + s + "yyyy";
      break;
    default:
      locale.shortDateFormat = "mm" + s + "dd" + s + "yyyy";
      break;
  }
  locale.dateSeparator = separator;
}

}  // namespace orvanta
