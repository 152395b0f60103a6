/*
 * Chooses where the locale values come from and turns their hour flags into time format strings. A
 * win.ini that is a regular file wins outright; its values are not merged with the C library's.
 */
#include "platform/dates/locale_values.h"

#include <filesystem>
#include <system_error>

#include "platform/dates/locale_intl.h"
#include "platform/dates/locale_langinfo.h"
#include "platform/storage/ini_file.h"

namespace orvanta {
namespace {

std::string TimeFormat(const LocaleValues& locale, const char* minutesAndSeconds) {
  std::string format = locale.leadingZeroHours != 0 ? "hh" : "h";
  format += minutesAndSeconds;
  // With leadingZeroHours 1 and twentyFourHour 0, ":mm" becomes "hh:mm AMPM".
  if (locale.twentyFourHour == 0) format += " AMPM";
  return format;
}

}  // namespace

std::string LongTimeFormat(const LocaleValues& locale) { return TimeFormat(locale, ":mm:ss"); }
std::string ShortTimeFormat(const LocaleValues& locale) { return TimeFormat(locale, ":mm"); }

LocaleValues LoadLocaleValues(const std::string& settingsDir, std::string* replacedShortDate) {
  if (!settingsDir.empty()) {
    const std::filesystem::path winIni = std::filesystem::path(settingsDir) / "win.ini";
    std::error_code error;
    // With the error_code overload a failed check yields false instead of throwing, so the C
    // library's locale is used then too.
    if (std::filesystem::is_regular_file(winIni, error))
      return LocaleFromIntl(IniFile(winIni.string()), replacedShortDate);
  }
  return LocaleFromLangInfo(ReadLangInfo());
}

}  // namespace orvanta
