// The locale values for dates and times, and where they come from on Linux:
// a win.ini in the settings directory (whose [intl] keys locale_intl.cpp
// maps to these fields), or else the C library's locale. Read once at
// start-up; nothing here watches for later changes. Each source has its own
// unit: locale_intl.h for the win.ini, locale_langinfo.h for the C library.
#pragma once

#include <string>
#include <string_view>

namespace orvanta {

struct LocaleValues {
  char dateSeparator = '/';
  std::string shortDateFormat = "m/d/yy";       // at most 15 characters
  std::string longDateFormat = "mmmm d, yyyy";  // at most 31 characters
  char timeSeparator = ':';
  std::string morningText = "am";  // before noon; at most 7 characters
  std::string eveningText = "pm";  // from noon; at most 7 characters
  int leadingZeroHours = 0;        // non-zero: hours below 10 get a leading zero
  int twentyFourHour = 0;          // non-zero: the 24-hour clock, no morning or evening text
  char decimalSeparator = '.';

  friend bool operator==(const LocaleValues&, const LocaleValues&) = default;
};

// "h" or "hh", then ":mm:ss", then " AMPM" unless twentyFourHour is non-zero.
std::string LongTimeFormat(const LocaleValues& locale);
// As the long time format with ":mm" in place of ":mm:ss".
std::string ShortTimeFormat(const LocaleValues& locale);

// win.ini's [intl] in settingsDir when the file exists, else the C library's
// locale (setlocale(LC_ALL, "") must have run), else the defaults. Where the
// win.ini's short date format gave way to the numeric form (see
// LocaleFromIntl), replacedShortDate, when given, receives it as written.
LocaleValues LoadLocaleValues(const std::string& settingsDir, std::string* replacedShortDate = nullptr);

// The process-wide values; the defaults until set.
const LocaleValues& CurrentLocale();
void SetCurrentLocale(const LocaleValues& locale);

}  // namespace orvanta
