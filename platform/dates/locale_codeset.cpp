/*
 * Brings text to UTF-8 through iconv, or only checks it when the codeset is already UTF-8; an
 * unknown codeset or unconvertible text gives an empty string, just as empty input does.
 */
#include "platform/dates/locale_codeset.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <optional>

#include "platform/utf8_text.h"

namespace orvanta {
namespace {

// Closes an iconv descriptor on every way out.
class Converter {
 public:
  explicit Converter(const std::string& fromCodeset) : cd_(iconv_open("UTF-8", fromCodeset.c_str())) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // iconv_open reports failure as -1, not null, and such a descriptor must reach neither iconv nor
  // iconv_close.
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::string> convert(std::string_view text) {
    std::string out;
    std::string in(text);
    char* inAt = in.data();
    std::size_t inLeft = in.size();
    std::array<char, 256> buffer{};
    while (inLeft > 0) {
      char* outAt = buffer.data();
      std::size_t outLeft = buffer.size();
      const std::size_t result = iconv(cd_, &inAt, &inLeft, &outAt, &outLeft);
      out.append(buffer.data(), outAt);
      // E2BIG only means the buffer is full: inAt and inLeft have moved past the converted part,
      // so the next round continues there. An invalid or cut-off sequence discards the whole text.
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) return std::nullopt;
    }
    char* outAt = buffer.data();
    std::size_t outLeft = buffer.size();
    // A null input flushes characters iconv may still hold back in stateful codesets, which would
    // otherwise be lost.
    if (iconv(cd_, nullptr, nullptr, &outAt, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    out.append(buffer.data(), outAt);
    return out;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string LocaleTextToUtf8(std::string_view text, std::string_view codeset) {
  if (codeset == "UTF-8") return IsValidUtf8(text) ? std::string(text) : std::string();
  Converter converter{std::string(codeset)};
  if (!converter.ok()) return {};
  std::optional<std::string> converted = converter.convert(text);
  return converted && IsValidUtf8(*converted) ? std::move(*converted) : std::string();
}

}  // namespace orvanta
