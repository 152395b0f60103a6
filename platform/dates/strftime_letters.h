// A strftime date format rewritten in the program's format letters.
#pragma once

#include <string>
#include <string_view>

namespace orvanta {

// Rewrites a strftime date format in the format letters: %d -> dd, %m -> mm,
// %y -> yy, %Y -> yyyy, %e -> d, %b -> mmm, %B -> mmmm, %D -> mm/dd/yy,
// %F -> yyyy-mm-dd, %% -> %, other text copied (quoted when it holds letters).
std::string StrftimeToLetters(std::string_view strftimeFormat);

}  // namespace orvanta
