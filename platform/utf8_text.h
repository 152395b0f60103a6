// Cutting and checking UTF-8 text by characters (code points) rather than
// bytes, for the holders that keep a limited number of characters.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvanta {

// The longest start of text with at most maxCharacters characters. A
// character is never split. Malformed bytes count as one character each (a
// stray continuation byte, a byte that cannot lead a sequence), and so does a
// sequence that ends early: the cut keeps or drops it whole.
std::string_view CutToCharacters(std::string_view text, std::size_t maxCharacters);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace orvanta
