// The locale values for dates and times, named by their win.ini [intl] keys,
// and where they come from on Linux: a win.ini in the settings directory, or
// else the C library's locale. Read once at start-up; nothing here watches
// for later changes.
#pragma once

#include <string>
#include <string_view>

namespace orvanta {

class IniFile;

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

// The values of an [intl] section; a key missing or empty keeps its default,
// long texts are cut to their holders.
LocaleValues LocaleFromIntl(const IniFile& winIni);

// Text in the locale's codeset (nl_langinfo(CODESET)) as UTF-8; empty when
// it cannot be converted, so the value's default applies.
std::string LocaleTextToUtf8(std::string_view text, std::string_view codeset);

// What nl_langinfo reports for the locale in force, as UTF-8.
struct LangInfo {
  std::string dFmt;   // D_FMT
  std::string tFmt;   // T_FMT
  std::string amStr;  // AM_STR
  std::string pmStr;  // PM_STR
  std::string radix;  // RADIXCHAR
  bool isCOrPosix = false;
};
LangInfo ReadLangInfo();
// D_FMT becomes the short date format when it is a numeric pattern the
// parser reads back (dd.mm.yyyy, yyyy-mm-dd, d/m/yy, ...); otherwise the
// format is built numeric, with the locale's first of day, month and year
// first, so the program's own date text always parses back. The morning and
// afternoon texts are kept whole.
LocaleValues LocaleFromLangInfo(const LangInfo& info);

// Rewrites a strftime date format in the format letters: %d -> dd, %m -> mm,
// %y -> yy, %Y -> yyyy, %e -> d, %b -> mmm, %B -> mmmm, %D -> mm/dd/yy,
// %F -> yyyy-mm-dd, %% -> %, other text copied (quoted when it holds letters).
std::string StrftimeToLetters(std::string_view strftimeFormat);

// win.ini's [intl] in settingsDir when the file exists, else the C library's
// locale (setlocale(LC_ALL, "") must have run), else the defaults.
LocaleValues LoadLocaleValues(const std::string& settingsDir);

// The process-wide values; the defaults until set.
const LocaleValues& CurrentLocale();
void SetCurrentLocale(const LocaleValues& locale);

}  // namespace orvanta
