// The locale values a win.ini spells out in its [intl] section.
#pragma once

#include <string>

#include "platform/dates/locale_values.h"

namespace orvanta {

class IniFile;

// The values of an [intl] section; a key missing or empty keeps its default,
// long texts are cut to their holders. A short date format whose dates do not
// read back (ShortDateReadsBack: month names, stray characters) gives way to
// the numeric form, as a C library locale's does (UseNumericShortDate), in
// the order of its own first day, month or year letter and with the
// character between its first two parts; replacedShortDate, when given, then
// receives the format as written, and is left alone otherwise.
LocaleValues LocaleFromIntl(const IniFile& winIni, std::string* replacedShortDate = nullptr);

}  // namespace orvanta
