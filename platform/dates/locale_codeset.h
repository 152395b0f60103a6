// The locale's texts in the codeset they are written in, brought to UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace orvanta {

// Text in the locale's codeset (nl_langinfo(CODESET)) as UTF-8; empty when
// it cannot be converted, so the value's default applies.
std::string LocaleTextToUtf8(std::string_view text, std::string_view codeset);

}  // namespace orvanta
