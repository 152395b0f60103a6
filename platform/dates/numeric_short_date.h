// The numeric short date form a locale falls back on where its own format
// does not read back the dates the program writes with it, shared by the
// two sources of locale values.
#pragma once

#include <string_view>

#include "platform/dates/locale_values.h"

namespace orvanta {

enum class DatePart { None, Day, Month, Year };

// Sets the short date format and the date separator to the numeric form:
// first the locale's first of day, month and year, the rest in the order the
// parser gives it, two-digit day and month, four-digit year. The separator is
// `between` (the text between the format's first two parts) when that is one
// plain character, else "/", and is written as itself, so the format shows
// what to type. With no first part the defaults stand (m/d/yy, "/"), which
// the program writes as m/d/yyyy.
void UseNumericShortDate(DatePart first, std::string_view between, LocaleValues& locale);

}  // namespace orvanta
