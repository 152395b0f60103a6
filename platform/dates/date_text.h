// Short-date parsing and date-time formatting with the format letters of the
// locale values. Knows nothing of widgets; "now" comes from CurrentClock()
// and the locale from CurrentLocale() unless passed in.
#pragma once

#include <string>
#include <string_view>

#include "platform/dates/date_time.h"
#include "platform/dates/locale_values.h"

namespace orvanta {

// Throws EConvertError("'<text>' is not a valid date"). The two-number form
// takes the current year from CurrentClock().
TDateTime ParseShortDate(std::string_view text);
TDateTime ParseShortDate(std::string_view text, const LocaleValues& locale, int currentYear);

// Formats value with the format letters (y, m, d, h, n, s, t, c, AMPM, ...).
// Precondition: value's date lies in year 1..9999.
std::string FormatDateTime(std::string_view format, TDateTime value, const LocaleValues& locale);

std::string ShortDateText(TDateTime date);
std::string ShortDateText(TDateTime date, const LocaleValues& locale);

// A date format with every y-run of one or two letters (outside quotes)
// widened to four: the form in which the program writes a date that must
// read back as the same day whatever the century.
std::string FullYearDateFormat(std::string_view format);

// Whether the dates the program writes in the locale's short date format,
// the year in full, read back as the same days, judged on a few dates of
// years 100 and later whose day and month tell apart every order. A format
// of month names ("mmm-mmm") or stray characters ("%-dd") does not.
bool ShortDateReadsBack(const LocaleValues& locale);

// The date in the short date format widened by FullYearDateFormat.
std::string ShortDateTextFullYear(TDateTime date);
std::string ShortDateTextFullYear(TDateTime date, const LocaleValues& locale);

// Short date, then " " and the long time unless the time of day, rounded to
// the millisecond, is under one second.
std::string DateTimeText(TDateTime value);
std::string DateTimeText(TDateTime value, const LocaleValues& locale);

}  // namespace orvanta
