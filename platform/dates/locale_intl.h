// The locale values a win.ini spells out in its [intl] section.
#pragma once

#include "platform/dates/locale_values.h"

namespace orvanta {

class IniFile;

// The values of an [intl] section; a key missing or empty keeps its default,
// long texts are cut to their holders.
LocaleValues LocaleFromIntl(const IniFile& winIni);

}  // namespace orvanta
