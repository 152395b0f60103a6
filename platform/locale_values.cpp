#include "platform/locale_values.h"

namespace orvanta {
namespace {

LocaleValues& ProcessLocale() {
  static LocaleValues values;
  return values;
}

std::string TimeFormat(const LocaleValues& locale, const char* minutesAndSeconds) {
  std::string format = locale.iTLZero != 0 ? "hh" : "h";
  format += minutesAndSeconds;
  if (locale.iTime == 0) format += " AMPM";
  return format;
}

}  // namespace

std::string LongTimeFormat(const LocaleValues& locale) { return TimeFormat(locale, ":mm:ss"); }
std::string ShortTimeFormat(const LocaleValues& locale) { return TimeFormat(locale, ":mm"); }

const LocaleValues& CurrentLocale() { return ProcessLocale(); }
void SetCurrentLocale(const LocaleValues& locale) { ProcessLocale() = locale; }

// FIXME: LocaleFromIntl, ReadLangInfo, LocaleFromLangInfo, StrftimeToLetters
// and LoadLocaleValues are still to come.

}  // namespace orvanta
