// The holders the locale values are kept in, and how a source's text is
// brought into them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/utf8_text.h"

namespace orvanta {

inline constexpr std::size_t kShortDateHolder = 15;
inline constexpr std::size_t kLongDateHolder = 31;
inline constexpr std::size_t kAmPmHolder = 7;

// One-character holders take the text's first character when it is ASCII;
// the first byte of a multi-byte character would show as garbage.
inline char FirstCharacter(std::string_view text, char fallback) {
  if (text.empty() || static_cast<unsigned char>(text.front()) >= 0x80) return fallback;
  return text.front();
}

inline std::string TextOrDefault(std::string_view text, std::size_t holder, const std::string& fallback) {
  const std::string_view cut = CutToCharacters(text, holder);
  return cut.empty() ? fallback : std::string(cut);
}

inline std::string TextOrDefault(std::string_view text, const std::string& fallback) {
  return text.empty() ? fallback : std::string(text);
}

}  // namespace orvanta
