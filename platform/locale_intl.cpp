/*
 * Builds the locale values from one section of an already loaded profile. Each key is read on its
 * own, so an unusable entry does not affect the others.
 */
#include "platform/locale_intl.h"

#include <string_view>

#include "platform/ini_file.h"
#include "platform/locale_holders.h"

namespace orvanta {

LocaleValues LocaleFromIntl(const IniFile& winIni) {
  constexpr std::string_view kSection = "intl";
  const LocaleValues defaults;
  LocaleValues locale;
  // The empty default makes a missing key look like an empty value, which the helpers below
  // replace with the field's default.
  auto text = [&](std::string_view key) { return winIni.readString(kSection, key, ""); };
  locale.sDate = FirstCharacter(text("sDate"), defaults.sDate);
  locale.sShortDate = TextOrDefault(text("sShortDate"), kShortDateHolder, defaults.sShortDate);
  locale.sLongDate = TextOrDefault(text("sLongDate"), kLongDateHolder, defaults.sLongDate);
  locale.sTime = FirstCharacter(text("sTime"), defaults.sTime);
  locale.s1159 = TextOrDefault(text("s1159"), kAmPmHolder, defaults.s1159);
  locale.s2359 = TextOrDefault(text("s2359"), kAmPmHolder, defaults.s2359);
  // Text that is not wholly a number, such as "1h", gives 0 like a missing key.
  locale.iTLZero = winIni.readInteger(kSection, "iTLZero", 0);
  locale.iTime = winIni.readInteger(kSection, "iTime", 0);
  locale.sDecimal = FirstCharacter(text("sDecimal"), defaults.sDecimal);
  return locale;
}

}  // namespace orvanta
