/*
 * Extracts a two-letter territory, in upper case, from the first locale variable that has a value.
 */
#include "platform/desktop/locale_territory.h"

#include "platform/ascii.h"

namespace orvanta {

std::optional<std::string> LocaleTerritory(const EnvLookup& env) {
  for (const char* name : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
    const std::optional<std::string> value = env(name);
    // Only unset or empty variables are passed over: LC_ALL=C gives nothing even when LANG is
    // de_DE.
    if (!value || value->empty()) continue;
    // language[_territory][.codeset][@modifier]
    const std::string& locale = *value;
    const size_t underscore = locale.find('_');
    if (underscore == std::string::npos) return std::nullopt;
    const size_t end = locale.find_first_of(".@", underscore);
    // For de_DE.UTF-8 the underscore is at 2 and the end at 5, so two characters are taken;
    // without a suffix, npos takes the rest.
    const std::string territory = locale.substr(underscore + 1, end == std::string::npos ? end : end - underscore - 1);
    if (territory.size() != 2 || !IsAsciiAlpha(territory[0]) || !IsAsciiAlpha(territory[1])) return std::nullopt;
    return std::string{AsciiToUpper(territory[0]), AsciiToUpper(territory[1])};
  }
  return std::nullopt;
}

}  // namespace orvanta
