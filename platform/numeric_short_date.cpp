/*
 * Sets the short date format and the date separator together, so that sDate is the very character
 * between the fields of sShortDate.
 */
#include "platform/numeric_short_date.h"

#include <string>

#include "platform/strftime_walk.h"

namespace orvanta {

void UseNumericShortDate(DatePart first, std::string_view between, LocaleValues& locale) {
  const LocaleValues defaults;
  // With no leading part both go back to their defaults, whatever between holds.
  if (first == DatePart::None) {
    locale.sShortDate = defaults.sShortDate;
    locale.sDate = defaults.sDate;
    return;
  }
  // Text of any length but one keeps the slash: Day with ". " gives "dd/mm/yyyy".
  char separator = '/';
  if (between.size() == 1 && IsSeparatorCandidate(between.front()) && !NeedsQuoting(between.front()) &&
      between.front() != '\'')
    separator = between.front();
  const std::string s(1, separator);
  switch (first) {
    case DatePart::Year:
      locale.sShortDate = "yyyy" + s + "mm" + s + "dd";
      break;
    case DatePart::Day:
      locale.sShortDate = "dd" + s + "mm" + s + "yyyy";
      break;
    default:
      locale.sShortDate = "mm" + s + "dd" + s + "yyyy";
      break;
  }
  locale.sDate = separator;
}

}  // namespace orvanta
