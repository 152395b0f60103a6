// The locale values the C library's locale gives (nl_langinfo), for a user
// without a win.ini of their own.
#pragma once

#include <string>

#include "platform/dates/locale_values.h"

namespace orvanta {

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

}  // namespace orvanta
