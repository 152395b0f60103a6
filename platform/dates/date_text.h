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
// The same into out, whose earlier contents it replaces: a buffer kept from
// one call to the next allocates nothing once it holds the longest text.
void FormatDateTime(std::string_view format, TDateTime value, const LocaleValues& locale, std::string& out);

std::string ShortDateText(TDateTime date);
std::string ShortDateText(TDateTime date, const LocaleValues& locale);

// A date format with every y-run of one or two letters (outside quotes)
// widened to four: the form in which the program writes a date that must
// read back as the same day whatever the century.
std::string FullYearDateFormat(std::string_view format);

// The letters a reader of the user's language knows the parts of a date and
// a time by (German "T", "M", "J"; the program's own English "d", "m", "y").
// Each stands for one format letter and is repeated as often.
struct FormatLetters {
  std::string day = "d";
  std::string month = "m";
  std::string year = "y";
  std::string hour = "h";
  std::string minute = "n";
  std::string second = "s";
  std::string marker = "am/pm";  // where a 12-hour clock writes the half of the day
};

// The date format as a reader of letters is shown it: every run of d, m or y
// outside quotes in the reader's letter, as long as the run; separators and
// quoted text as they are. Where the reader's letter is the program's own
// English one the run stays as the format writes it, case and all, so the
// program's own English shows the format unchanged. Any other letter stays.
std::string ReadableDateFormat(std::string_view format, const FormatLetters& letters);

// The format the date-and-time line is written in (DateTimeText), as a
// reader of letters is shown it: the readable short date, a blank, the hour
// ("h", or "hh" with a leading zero), the time separator, two minute and two
// second letters and, on a 12-hour clock, a blank and the marker. The
// program's own English in the C locale: "m/d/yy h:nn:ss am/pm".
std::string ReadableDateTimeFormat(const LocaleValues& locale, const FormatLetters& letters);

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
// The same into out, as FormatDateTime into a buffer.
void DateTimeText(TDateTime value, const LocaleValues& locale, std::string& out);

}  // namespace orvanta
