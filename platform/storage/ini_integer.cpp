/*
 * Reads a number in one left-to-right pass: spaces, sign and prefix are skipped first, then the
 * remaining characters go to a hexadecimal or a decimal loop, each with its own range check.
 */
#include "platform/storage/ini_integer.h"

namespace orvanta {

std::optional<int32_t> ParseIniInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && text[i] == '$') {
    hex = true;
    i += 1;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  const std::string_view digits = text.substr(i);
  // A sign or prefix with no digits after it, such as "-" or "0x", ends here.
  if (digits.empty()) return std::nullopt;

  if (hex) {
    uint32_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
      int d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        return std::nullopt;
      // Leading zeros don't count, so "$000000001" is 1; a ninth significant digit would shift
      // bits out of the pattern.
      if (significant > 0 || d != 0) ++significant;
      if (significant > 8) return std::nullopt;
      pattern = (pattern << 4) | static_cast<uint32_t>(d);
    }
    if (negative) pattern = 0u - pattern;
    return static_cast<int32_t>(pattern);
  }

  // Accumulate the magnitude; 2147483648 is only allowed with a minus.
  constexpr int64_t kLimit = int64_t{1} << 31;
  int64_t magnitude = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // Checked after each digit, so the next multiplication starts from at most 2147483648 and
    // cannot overflow 64 bits.
    if (magnitude > kLimit) return std::nullopt;
  }
  if (negative) return static_cast<int32_t>(-magnitude);
  if (magnitude == kLimit) return std::nullopt;
  return static_cast<int32_t>(magnitude);
}

}  // namespace orvanta
