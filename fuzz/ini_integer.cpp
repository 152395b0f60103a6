// The integer value reader on any text, checked against a plain reading of
// the decimal form and against its own output written back.
#include "platform/storage/ini_integer.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"

using namespace orvanta;

namespace {

// Spaces, an optional sign and decimal digits only; the value in 64 bits
// (saturated far beyond the 32-bit range).
std::optional<int64_t> PlainDecimal(std::string_view text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    if (value < (int64_t{1} << 40)) value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<int32_t> value = ParseIniInteger(text);

  if (const auto plain = PlainDecimal(text)) {
    const bool inRange = *plain >= INT32_MIN && *plain <= INT32_MAX;
    FUZZ_CHECK(value.has_value() == inRange);
    if (inRange) FUZZ_CHECK(*value == *plain);
  }
  // Nothing may follow the number, not even a blank.
  if (!text.empty() && (text.back() == ' ' || text.back() == '\t')) FUZZ_CHECK(!value);

  if (value) {
    // The form the settings file is written in reads back as the same value.
    FUZZ_CHECK(ParseIniInteger(std::to_string(*value)) == value);
    char hex[16];
    const auto end = std::to_chars(hex, hex + sizeof hex, static_cast<uint32_t>(*value), 16).ptr;
    FUZZ_CHECK(ParseIniInteger("$" + std::string(hex, end)) == value);
    FUZZ_CHECK(ParseIniInteger("0x" + std::string(hex, end)) == value);
  }
  return 0;
}
