#include "platform/utf8_text.h"

namespace orvanta {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The bytes a lead byte announces; 1 for a byte that leads nothing.
std::size_t AnnouncedLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// Length in bytes of the character starting at text[at]: its lead and as many
// of the announced continuation bytes as are there.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const std::size_t announced = AnnouncedLength(static_cast<unsigned char>(text[at]));
  std::size_t length = 1;
  while (length < announced && at + length < text.size() &&
         IsContinuation(static_cast<unsigned char>(text[at + length])))
    ++length;
  return length;
}

}  // namespace

std::string_view CutToCharacters(std::string_view text, std::size_t maxCharacters) {
  std::size_t at = 0;
  for (std::size_t count = 0; count < maxCharacters && at < text.size(); ++count) at += CharacterLength(text, at);
  return text.substr(0, at);
}

bool IsValidUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t announced = AnnouncedLength(lead);
    if (lead >= 0x80 && announced == 1) return false;
    if (CharacterLength(text, at) != announced) return false;
    if (announced >= 3) {
      // The second byte's range rules out overlong forms, surrogates and
      // values past U+10FFFF.
      const auto second = static_cast<unsigned char>(text[at + 1]);
      if (lead == 0xE0 && second < 0xA0) return false;
      if (lead == 0xED && second > 0x9F) return false;
      if (lead == 0xF0 && second < 0x90) return false;
      if (lead == 0xF4 && second > 0x8F) return false;
    }
    at += announced;
  }
  return true;
}

}  // namespace orvanta
