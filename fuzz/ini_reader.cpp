// The ini reader on any file content: binary, no [] header, duplicate keys,
// CR LF line ends, a byte order mark, long lines. The file is read back
// through the same calls the settings and the locale use, plus a section and
// a key taken from the content itself. Then one entry is built from the input
// with a value known here, and its reading is held to what the reader
// promises: the first 255 characters, none of them split.
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/dates/locale_intl.h"
#include "platform/errors.h"
#include "platform/storage/ini_file.h"
#include "platform/storage/ini_integer.h"
#include "platform/utf8_text.h"
#include "support/settings_keys.h"

using namespace orvanta;

namespace {

constexpr size_t kMaxCharacters = 255;
// A character takes at most four bytes.
constexpr size_t kMaxBytes = 4 * kMaxCharacters;

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counted here, not by the reader's own helper: in well-formed text every
// byte but a continuation byte starts a character.
size_t CharactersOfValidText(std::string_view text) {
  size_t count = 0;
  for (const char c : text) count += IsContinuation(c) ? 0 : 1;
  return count;
}

// The bytes a lead byte announces when it starts a well-formed sequence.
size_t Announced(char c) {
  const auto lead = static_cast<unsigned char>(c);
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// True when the cut at `at` falls inside a sequence that is whole in text:
// a lead byte before it whose announced continuation bytes are all there and
// reach past the cut.
bool SplitsASequence(std::string_view text, size_t at) {
  for (size_t back = 1; back <= 3 && back <= at; ++back) {
    const size_t lead = at - back;
    if (IsContinuation(text[lead])) continue;
    const size_t length = Announced(text[lead]);
    if (length <= back || lead + length > text.size()) return false;
    for (size_t i = lead + 1; i < lead + length; ++i) {
      if (!IsContinuation(text[i])) return false;
    }
    return true;
  }
  return false;
}

void ReadAll(const IniFile& ini, std::string_view section, std::string_view key) {
  const std::string text = ini.readString(section, key, "default");
  FUZZ_CHECK(text.size() <= kMaxBytes);
  if (IsValidUtf8(text)) FUZZ_CHECK(CharactersOfValidText(text) <= kMaxCharacters);
  const int32_t number = ini.readInteger(section, key, 300);
  const bool flag = ini.readBool(section, key, true);
  // The three kinds read the same entry: when it is a number, the integer
  // and the boolean agree with it. A value cut at 255 characters may have
  // lost digits; one with fewer bytes was not cut.
  if (const auto parsed = ParseIniInteger(text); parsed && text.size() < kMaxCharacters) {
    FUZZ_CHECK(number == *parsed);
    FUZZ_CHECK(flag == (*parsed != 0));
  }
}

// Well-formed UTF-8 from any bytes: an ASCII byte stands for itself (a line
// break becomes a letter), any other byte and the two after it make a code
// point of two, three or four bytes.
std::string ValidTextFrom(fuzz::ByteReader& in, size_t bytes) {
  std::string out;
  while (!in.rest().empty() && out.size() < bytes) {
    const uint8_t b = in.byte();
    if (b < 0x80) {
      out += (b == '\n' || b == '\r') ? 'x' : static_cast<char>(b);
      continue;
    }
    const uint32_t low = static_cast<uint32_t>(in.byte()) << 8 | in.byte();
    uint32_t cp = 0;
    switch (b % 3) {
      case 0:
        cp = 0x80 + low % (0x800 - 0x80);
        break;
      case 1:
        cp = 0x800 + low % (0x10000 - 0x800);
        break;
      default:
        cp = 0x10000 + (static_cast<uint32_t>(b) << 16 | low) % (0x110000 - 0x10000);
        break;
    }
    if (cp >= 0xD800 && cp <= 0xDFFF) cp -= 0x800;  // no surrogates
    if (cp < 0x800) {
      out += static_cast<char>(0xC0 | cp >> 6);
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | cp >> 12);
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | cp >> 18);
      out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    }
    if (cp >= 0x80) out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// The entry "k=<value>" with a value made from the input: well-formed text
// or the bytes as they come (line breaks aside). The value read is a start
// of the stored one, within the byte bound, cut where a character ends and
// not before the 255th; for well-formed text it is exactly the first 255
// characters.
void CheckKnownValue(const uint8_t* data, size_t size) {
  fuzz::ByteReader in(data, size);
  const bool wellFormed = in.byte() % 2 == 0;
  std::string value;
  if (wellFormed) {
    value = ValidTextFrom(in, 1400);
  } else {
    for (const char c : in.rest()) value += (c == '\n' || c == '\r') ? ' ' : c;
  }
  const IniFile ini = IniFile::FromContent("[s]\nk=" + value + "\n");
  const std::string text = ini.readString("s", "k", "default");

  FUZZ_CHECK(text.size() <= kMaxBytes);
  FUZZ_CHECK(std::string_view(value).substr(0, text.size()) == text);
  if (text.size() < value.size()) {
    FUZZ_CHECK(text.size() >= kMaxCharacters);
    FUZZ_CHECK(!SplitsASequence(value, text.size()));
  }
  if (IsValidUtf8(value)) {
    size_t end = 0;
    for (size_t count = 0; end < value.size(); ++end) {
      if (!IsContinuation(value[end]) && count++ == kMaxCharacters) break;
    }
    FUZZ_CHECK(text == value.substr(0, end));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  IniFile ini = IniFile::FromContent(content);

  for (const char* key : testing::keys::kAll) ReadAll(ini, "", key);
  ini.hasSection("");
  ini.hasSection("intl");
  LocaleFromIntl(ini);

  // A header and a key as they stand in the content, whatever bytes they hold.
  const size_t open = content.find('[');
  const size_t close = content.find(']', open == std::string_view::npos ? 0 : open);
  if (open != std::string_view::npos && close != std::string_view::npos) {
    const std::string_view section = content.substr(open + 1, close - open - 1);
    ini.hasSection(section);
    const size_t eq = content.find('=', close);
    if (eq != std::string_view::npos) {
      const size_t lineStart = content.find_last_of('\n', eq);
      const size_t from = lineStart == std::string_view::npos ? 0 : lineStart + 1;
      ReadAll(ini, section, content.substr(from, eq - from));
    }
  }

  // A file given as content is never written.
  try {
    ini.writeString("", testing::keys::kDateOfBirth, "1/1/1960");
    ini.save();
    FUZZ_CHECK(!"an in-memory file was saved");
  } catch (const Exception& e) {
    FUZZ_CHECK(e.message() == "Unable to write to (memory)");
  }

  CheckKnownValue(data, size);
  return 0;
}
