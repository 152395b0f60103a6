/*
 * Keeps one LocaleValues for the whole process, made on first use; references already handed out
 * see each replacement.
 */
#include "platform/dates/locale_values.h"

namespace orvanta {
namespace {

LocaleValues& ProcessLocale() {
  static LocaleValues values;
  return values;
}

}  // namespace

const LocaleValues& CurrentLocale() { return ProcessLocale(); }
void SetCurrentLocale(const LocaleValues& locale) { ProcessLocale() = locale; }

}  // namespace orvanta
