// The territory the user's locale names, for choices that default to the
// user's country: from LC_ALL, LC_ADDRESS, LANG, the first of them set and
// not empty, as the C library would take the address category.
#pragma once

#include <optional>
#include <string>

#include "platform/env_lookup.h"

namespace orvanta {

// "DE" for de_DE.UTF-8 or de_DE@euro; nothing for C, POSIX, a language
// alone ("de") or a territory that is not two letters.
std::optional<std::string> LocaleTerritory(const EnvLookup& env = ProcessEnvironment);

}  // namespace orvanta
