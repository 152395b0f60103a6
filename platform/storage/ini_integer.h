// The integer grammar of the settings and win.ini files, on its own: the
// ini file reads its numbers with it, and the number box reads its text
// with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvanta {

// The integer forms: leading spaces, optional sign, decimal in the signed
// 32-bit range, or hexadecimal after "$" or "0x" with up to eight significant
// digits taken as a 32-bit pattern. Nothing may follow. nullopt otherwise.
// A minus before hexadecimal negates the pattern in 32-bit arithmetic
// ("-$10" is -16, "-$FFFFFFFF" is 1, "-$80000000" stays -2147483648).
std::optional<int32_t> ParseIniInteger(std::string_view text);

}  // namespace orvanta
