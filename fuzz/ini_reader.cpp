// The ini reader on any file content: binary, no [] header, duplicate keys,
// CR LF line ends, a byte order mark, long lines. The file is read back
// through the same calls the settings and the locale use, plus a section and
// a key taken from the content itself.
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locale_intl.h"

using namespace orvanta;

namespace {

void ReadAll(const IniFile& ini, std::string_view section, std::string_view key) {
  const std::string text = ini.readString(section, key, "default");
  FUZZ_CHECK(text.size() <= 255);
  const int32_t number = ini.readInteger(section, key, 300);
  const bool flag = ini.readBool(section, key, true);
  // The three kinds read the same entry: when it is a number, the integer
  // and the boolean agree with it. A value cut at 255 may have lost digits.
  if (const auto parsed = ParseIniInteger(text); parsed && text.size() < 255) {
    FUZZ_CHECK(number == *parsed);
    FUZZ_CHECK(flag == (*parsed != 0));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  IniFile ini = IniFile::FromContent(content);

  static const char* const kKeys[] = {"window_top_posn",     "window_left_posn",  "window_ClientWidth",
                                      "window_ClientHeight", "date_of_birth",     "life_expectancy",
                                      "Colon_RadioButton",   "YDHMS_RadioButton", "Panel1.Width"};
  for (const char* key : kKeys) ReadAll(ini, "", key);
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
    ini.writeString("", "date_of_birth", "1/1/1960");
    FUZZ_CHECK(!"a write to an in-memory file succeeded");
  } catch (const Exception& e) {
    FUZZ_CHECK(e.message() == "Unable to write to (memory)");
  }
  return 0;
}
