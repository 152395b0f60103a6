#include "platform/dates/locale_intl.h"

#include <string_view>

#include "platform/dates/locale_holders.h"
#include "platform/storage/ini_file.h"

namespace orvanta {

LocaleValues LocaleFromIntl(const IniFile& winIni) {
  constexpr std::string_view kSection = "intl";
  const LocaleValues defaults;
  LocaleValues locale;
  auto text = [&](std::string_view key) { return winIni.readString(kSection, key, ""); };
  locale.dateSeparator = FirstCharacter(text("sDate"), defaults.dateSeparator);
  locale.shortDateFormat = TextOrDefault(text("sShortDate"), kShortDateHolder, defaults.shortDateFormat);
  locale.longDateFormat = TextOrDefault(text("sLongDate"), kLongDateHolder, defaults.longDateFormat);
  locale.timeSeparator = FirstCharacter(text("sTime"), defaults.timeSeparator);
  locale.morningText = TextOrDefault(text("s1159"), kAmPmHolder, defaults.morningText);
  locale.eveningText = TextOrDefault(text("s2359"), kAmPmHolder, defaults.eveningText);
  locale.leadingZeroHours = winIni.readInteger(kSection, "iTLZero", 0);
  locale.twentyFourHour = winIni.readInteger(kSection, "iTime", 0);
  locale.decimalSeparator = FirstCharacter(text("sDecimal"), defaults.decimalSeparator);
  return locale;
}

}  // namespace orvanta
