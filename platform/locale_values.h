// The locale values for dates and times, named by their win.ini [intl] keys,
// and where they come from on Linux: a win.ini in the settings directory, or
// else the C library's locale. Read once at start-up; nothing here watches
// for later changes. Each source has its own unit: locale_intl.h for the
// win.ini, locale_langinfo.h for the C library.
#pragma once

#include <string>
#include <string_view>

namespace orvanta {

struct LocaleValues {
  char sDate = '/';
  std::string sShortDate = "m/d/yy";       // at most 15 characters
  std::string sLongDate = "mmmm d, yyyy";  // at most 31 characters
  char sTime = ':';
  std::string s1159 = "am";  // at most 7 characters
  std::string s2359 = "pm";  // at most 7 characters
  int iTLZero = 0;
  int iTime = 0;
  char sDecimal = '.';

  friend bool operator==(const LocaleValues&, const LocaleValues&) = default;
};

// "h" or "hh", then ":mm:ss", then " AMPM" unless iTime is non-zero.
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
