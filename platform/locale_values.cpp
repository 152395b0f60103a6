#include "platform/locale_values.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/ascii.h"
#include "platform/ini_file.h"
#include "platform/utf8_text.h"

namespace orvanta {
namespace {

constexpr std::size_t kShortDateHolder = 15;
constexpr std::size_t kLongDateHolder = 31;
constexpr std::size_t kAmPmHolder = 7;

LocaleValues& ProcessLocale() {
  static LocaleValues values;
  return values;
}

// With iTLZero 1 and iTime 0, ":mm" gives "hh:mm AMPM".
std::string TimeFormat(const LocaleValues& locale, const char* minutesAndSeconds) {
  std::string format = locale.iTLZero != 0 ? "hh" : "h";
  format += minutesAndSeconds;
  if (locale.iTime == 0) format += " AMPM";
  return format;
}

// A separator must fit the one-character holders and be something a user can
// type between numbers: printable ASCII that is neither a letter, a digit nor
// a blank. Bytes of multi-byte characters never qualify.
bool IsSeparatorCandidate(char c) { return c > ' ' && c < 0x7F && !IsAsciiAlnum(c); }

// The letters the date-time formatter reads (AM/PM, A/P and AMPM start with
// a), plus the characters it would turn into something else.
bool NeedsQuoting(char c) {
  switch (c) {
    case 'y': case 'Y': case 'm': case 'M': case 'd': case 'D':
    case 'h': case 'H': case 'n': case 'N': case 's': case 'S':
    case 't': case 'T': case 'c': case 'C': case 'a': case 'A':
    case 'p': case 'P': case ':': case '"':
      return true;
    default:
      return false;
  }
}

struct Conversion {
  char letter = '\0';  // '\0' when the format ends inside the conversion
  char pad = '\0';   // the last of the glibc flags '-', '_' or '0'
  std::size_t end = 0;
};

// Reads %[flags][width][E|O]letter; `at` is just past the '%'.
Conversion ReadConversion(std::string_view format, std::size_t at) {
  Conversion conversion;
  while (at < format.size() && std::string_view("-_0^#").find(format[at]) != std::string_view::npos) {
    if (format[at] != '^' && format[at] != '#') conversion.pad = format[at];
    ++at;
  }
  while (at < format.size() && format[at] >= '0' && format[at] <= '9') ++at;
  if (at < format.size() && (format[at] == 'E' || format[at] == 'O')) ++at;
  if (at < format.size()) conversion.letter = format[at++];
  conversion.end = at;
  return conversion;
}

// The composite conversions, spelled in the simple ones as glibc defines
// them. %x is taken in its C-locale meaning: inside D_FMT it would refer to
// D_FMT itself.
std::string_view Expansion(char letter) {
  switch (letter) {
    case 'D': case 'x': return "%m/%d/%y";
    case 'F': return "%Y-%m-%d";
    case 'T': return "%H:%M:%S";
    case 'R': return "%H:%M";
    case 'r': return "%I:%M:%S %p";
    default: return {};
  }
}

// Walks a strftime format, calling onConversion(letter, pad) for each simple
// conversion and onLiteral(c) for each byte of literal text (%% gives '%',
// %n and %t give a blank). Composite conversions are walked as their
// expansion; expansions hold no composites, so this recurses once at most.
template <typename OnConversion, typename OnLiteral>
void WalkFormat(std::string_view format, OnConversion&& onConversion, OnLiteral&& onLiteral) {
  std::size_t at = 0;
  while (at < format.size()) {
    if (format[at] != '%') {
      onLiteral(format[at++]);
      continue;
    }
    const Conversion conversion = ReadConversion(format, at + 1);
    at = conversion.end;
    switch (conversion.letter) {
      case '\0': break;
      case '%': onLiteral('%'); break;
      case 'n': case 't': onLiteral(' '); break;
      default: {
        const std::string_view expansion = Expansion(conversion.letter);
        if (!expansion.empty()) {
          WalkFormat(expansion, onConversion, onLiteral);
        } else {
          onConversion(conversion.letter, conversion.pad);
        }
      }
    }
  }
}

class LetterWriter {
 public:
  void letters(std::string_view run) {
    closeQuote();
    // Two conversions giving the same letter side by side would merge into
    // one longer run ("%d%d" is not dddd); an empty quote keeps them apart.
    if (!out_.empty() && lastLetter_ == run.front()) out_ += "''";
    out_ += run;
    lastLetter_ = run.back();
  }

  void literal(char c) {
    lastLetter_ = '\0';
    if (c == '/') {
      // Left unquoted on purpose: the formatter shows it as the date
      // separator, which is what the locale writes there.
      closeQuote();
      out_ += '/';
    } else if (c == '\'') {
      closeQuote();
      out_ += "\"'\"";
    } else if (NeedsQuoting(c)) {
      if (!quoted_) out_ += '\'';
      out_ += held_;
      held_.clear();
      quoted_ = true;
      out_ += c;
    } else if (quoted_ && held_.empty() && IsAsciiAlnum(c)) {
      // The rest of a quoted word stays in its quote.
      out_ += c;
    } else if (quoted_) {
      // Harmless either way; held until it is known whether the quote goes
      // on, so "de " ends as 'de' and a blank rather than 'de '.
      held_ += c;
    } else {
      out_ += c;
    }
  }

  std::string finish() {
    closeQuote();
    return std::move(out_);
  }

 private:
  void closeQuote() {
    if (quoted_) out_ += '\'';
    quoted_ = false;
    out_ += held_;
    held_.clear();
  }

  std::string out_;
  std::string held_;  // harmless characters after an open quote
  bool quoted_ = false;
  char lastLetter_ = '\0';
};

bool Unpadded(char pad) { return pad == '-' || pad == '_'; }

// The first separator character of the format's literal text, composites
// included (so %F gives '-'), or '\0'.
char FirstSeparator(std::string_view format) {
  char found = '\0';
  WalkFormat(
      format, [](char, char) {},
      [&found](char c) {
        if (found == '\0' && IsSeparatorCandidate(c)) found = c;
      });
  return found;
}

// Sets iTime and iTLZero from the first hour conversion of a time format;
// a format without one keeps the defaults.
void ReadHourStyle(std::string_view timeFormat, LocaleValues& locale) {
  bool found = false;
  WalkFormat(
      timeFormat,
      [&](char letter, char pad) {
        if (found) return;
        switch (letter) {
          case 'H': locale.iTime = 1; locale.iTLZero = Unpadded(pad) ? 0 : 1; break;
          case 'I': locale.iTime = 0; locale.iTLZero = Unpadded(pad) ? 0 : 1; break;
          case 'k': locale.iTime = 1; locale.iTLZero = pad == '0' ? 1 : 0; break;
          case 'l': locale.iTime = 0; locale.iTLZero = pad == '0' ? 1 : 0; break;
          default: return;
        }
        found = true;
      },
      [](char) {});
}

// One-character holders take the text's first character when it is ASCII;
// the first byte of a multi-byte character would show as garbage.
char FirstCharacter(std::string_view text, char fallback) {
  if (text.empty() || static_cast<unsigned char>(text.front()) >= 0x80) return fallback;
  return text.front();
}

std::string TextOrDefault(std::string_view text, std::size_t holder, const std::string& fallback) {
  const std::string_view cut = CutToCharacters(text, holder);
  return cut.empty() ? fallback : std::string(cut);
}

std::string TextOrDefault(std::string_view text, const std::string& fallback) {
  return text.empty() ? fallback : std::string(text);
}

std::string LangInfoText(nl_item item, std::string_view codeset) {
  const char* text = nl_langinfo(item);
  return text != nullptr ? LocaleTextToUtf8(text, codeset) : std::string();
}

// The codeset a category's texts are written in: that of the locale the
// category is set to. nl_langinfo(CODESET) alone tells the character type's,
// which the toolkit moves to UTF-8 at start-up while the time texts stay in
// their own codeset.
std::string CodesetOf(int category) {
  const char* name = std::setlocale(category, nullptr);
  if (name != nullptr) {
    if (const locale_t named = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr))) {
      const std::string codeset = nl_langinfo_l(CODESET, named);
      freelocale(named);
      return codeset;
    }
  }
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr ? codeset : "";
}

// Closes an iconv descriptor on every way out.
class Converter {
 public:
  explicit Converter(const std::string& fromCodeset) : cd_(iconv_open("UTF-8", fromCodeset.c_str())) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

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
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) return std::nullopt;
    }
    char* outAt = buffer.data();
    std::size_t outLeft = buffer.size();
    if (iconv(cd_, nullptr, nullptr, &outAt, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    out.append(buffer.data(), outAt);
    return out;
  }

 private:
  iconv_t cd_;
};

// A numeric date format the parser reads back: three numbers, one each of
// day, month and year, in an order the parser knows, with the same one
// separator character between them (blanks around it are allowed, as the
// parser skips them) and nothing before or after but blanks.
enum class DatePart { None, Day, Month, Year };

DatePart PartOf(char letter) {
  switch (letter) {
    case 'd': case 'e': return DatePart::Day;
    case 'm': case 'b': case 'B': case 'h': return DatePart::Month;
    case 'y': case 'Y': return DatePart::Year;
    default: return DatePart::None;
  }
}

bool IsNumeric(char letter) { return letter != 'b' && letter != 'B' && letter != 'h'; }

struct DateFormatShape {
  std::vector<DatePart> parts;     // the date conversions in their order
  bool readable = true;            // so far a numeric pattern the parser reads
  char separator = '\0';          // the one separator of a readable pattern
  std::string between;             // literal text between the first two parts
  bool otherBetween = false;       // a conversion other than a part stood there
};

DateFormatShape ShapeOf(std::string_view dFmt) {
  DateFormatShape shape;
  std::string literal;  // since the last date part
  auto closeLiteral = [&](bool atEnd) {
    std::string_view text = literal;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (shape.parts.empty() || atEnd) {
      if (!text.empty()) shape.readable = false;
    } else if (text.size() != 1 || !IsSeparatorCandidate(text.front()) ||
               (shape.separator != '\0' && shape.separator != text.front())) {
      shape.readable = false;
    } else {
      shape.separator = text.front();
    }
    if (shape.parts.size() == 1) shape.between = text;
    literal.clear();
  };
  WalkFormat(
      dFmt,
      [&](char letter, char) {
        const DatePart part = PartOf(letter);
        if (part == DatePart::None) {
          shape.readable = false;
          if (shape.parts.size() == 1) shape.otherBetween = true;
          return;
        }
        if (!IsNumeric(letter)) shape.readable = false;
        closeLiteral(false);
        shape.parts.push_back(part);
      },
      [&](char c) { literal += c; });
  closeLiteral(true);
  if (shape.parts.size() != 3) {
    shape.readable = false;
  } else {
    using enum DatePart;
    const auto& p = shape.parts;
    const bool knownOrder = (p[0] == Day && p[1] == Month && p[2] == Year) ||
                            (p[0] == Month && p[1] == Day && p[2] == Year) ||
                            (p[0] == Year && p[1] == Month && p[2] == Day);
    if (!knownOrder) shape.readable = false;
  }
  return shape;
}

// The numeric form for a locale whose own format the parser cannot read
// back: the locale's first of day, month and year, the rest in the order
// the parser gives it, two-digit day and month, four-digit year, and the
// locale's separator when it is one plain character, else "/". The
// separator is written as itself, so the format shows what to type.
void DeriveShortDate(const DateFormatShape& shape, LocaleValues& locale) {
  char separator = '/';
  if (!shape.otherBetween && shape.between.size() == 1 && IsSeparatorCandidate(shape.between.front()) &&
      !NeedsQuoting(shape.between.front()) && shape.between.front() != '\'')
    separator = shape.between.front();
  const std::string s(1, separator);
  switch (shape.parts.front()) {
    case DatePart::Year: locale.sShortDate = "yyyy" + s + "mm" + s + "dd"; break;
    case DatePart::Day: locale.sShortDate = "dd" + s + "mm" + s + "yyyy"; break;
    default: locale.sShortDate = "mm" + s + "dd" + s + "yyyy"; break;
  }
  locale.sDate = separator;
}

}  // namespace

std::string LongTimeFormat(const LocaleValues& locale) { return TimeFormat(locale, ":mm:ss"); }
std::string ShortTimeFormat(const LocaleValues& locale) { return TimeFormat(locale, ":mm"); }

// Unknown conversions (%j, %U, %C, time conversions, ...) are dropped: there
// is no letter for them, and copying "%j" would put a stray text in every
// date. A format ending inside a conversion drops that too.
std::string StrftimeToLetters(std::string_view strftimeFormat) {
  LetterWriter writer;
  WalkFormat(
      strftimeFormat,
      [&writer](char letter, char pad) {
        switch (letter) {
          case 'd': writer.letters(Unpadded(pad) ? "d" : "dd"); break;
          case 'e': writer.letters(pad == '0' ? "dd" : "d"); break;
          case 'm': writer.letters(Unpadded(pad) ? "m" : "mm"); break;
          case 'y': writer.letters("yy"); break;
          case 'Y': writer.letters("yyyy"); break;
          case 'b': case 'h': writer.letters("mmm"); break;
          case 'B': writer.letters("mmmm"); break;
          case 'a': writer.letters("ddd"); break;
          case 'A': writer.letters("dddd"); break;
          default: break;
        }
      },
      [&writer](char c) { writer.literal(c); });
  return writer.finish();
}

std::string LocaleTextToUtf8(std::string_view text, std::string_view codeset) {
  if (codeset == "UTF-8") return IsValidUtf8(text) ? std::string(text) : std::string();
  Converter converter{std::string(codeset)};
  if (!converter.ok()) return {};
  std::optional<std::string> converted = converter.convert(text);
  return converted && IsValidUtf8(*converted) ? std::move(*converted) : std::string();
}

LangInfo ReadLangInfo() {
  LangInfo info;
  const std::string timeCodeset = CodesetOf(LC_TIME);
  info.dFmt = LangInfoText(D_FMT, timeCodeset);
  info.tFmt = LangInfoText(T_FMT, timeCodeset);
  info.amStr = LangInfoText(AM_STR, timeCodeset);
  info.pmStr = LangInfoText(PM_STR, timeCodeset);
  info.radix = LangInfoText(RADIXCHAR, CodesetOf(LC_NUMERIC));
  const char* timeLocale = std::setlocale(LC_TIME, nullptr);
  const std::string_view name = timeLocale != nullptr ? timeLocale : "C";
  // C.UTF-8 and its spellings are the C locale with another character set.
  info.isCOrPosix = name == "C" || name == "POSIX" || name.starts_with("C.");
  return info;
}

LocaleValues LocaleFromLangInfo(const LangInfo& info) {
  const LocaleValues defaults;
  LocaleValues locale;
  if (info.isCOrPosix) return locale;

  const DateFormatShape shape = ShapeOf(info.dFmt);
  if (shape.readable && StrftimeToLetters(info.dFmt).size() <= kShortDateHolder) {
    locale.sShortDate = StrftimeToLetters(info.dFmt);
    locale.sDate = shape.separator;
  } else if (!shape.parts.empty()) {
    DeriveShortDate(shape, locale);
  }
  if (const char separator = FirstSeparator(info.tFmt); separator != '\0') locale.sTime = separator;
  ReadHourStyle(info.tFmt, locale);
  // Locales with a 24-hour clock often have no AM/PM texts at all. The
  // locale's texts are shown whole: the seven-character holder is for the
  // values a win.ini spells out, not a cut through the locale's own words.
  locale.s1159 = TextOrDefault(info.amStr, defaults.s1159);
  locale.s2359 = TextOrDefault(info.pmStr, defaults.s2359);
  locale.sDecimal = FirstCharacter(info.radix, defaults.sDecimal);
  return locale;
}

LocaleValues LocaleFromIntl(const IniFile& winIni) {
  constexpr std::string_view kSection = "intl";
  const LocaleValues defaults;
  LocaleValues locale;
  auto text = [&](std::string_view key) { return winIni.readString(kSection, key, ""); };
  locale.sDate = FirstCharacter(text("sDate"), defaults.sDate);
  locale.sShortDate = TextOrDefault(text("sShortDate"), kShortDateHolder, defaults.sShortDate);
  locale.sLongDate = TextOrDefault(text("sLongDate"), kLongDateHolder, defaults.sLongDate);
  locale.sTime = FirstCharacter(text("sTime"), defaults.sTime);
  locale.s1159 = TextOrDefault(text("s1159"), kAmPmHolder, defaults.s1159);
  locale.s2359 = TextOrDefault(text("s2359"), kAmPmHolder, defaults.s2359);
  locale.iTLZero = winIni.readInteger(kSection, "iTLZero", 0);
  locale.iTime = winIni.readInteger(kSection, "iTime", 0);
  locale.sDecimal = FirstCharacter(text("sDecimal"), defaults.sDecimal);
  return locale;
}

LocaleValues LoadLocaleValues(const std::string& settingsDir) {
  if (!settingsDir.empty()) {
    const std::filesystem::path winIni = std::filesystem::path(settingsDir) / "win.ini";
    std::error_code error;
    // With the error argument a failed check returns false instead of throwing, so the C library's
    // locale is used.
    if (std::filesystem::is_regular_file(winIni, error)) return LocaleFromIntl(IniFile(winIni.string()));
  }
  return LocaleFromLangInfo(ReadLangInfo());
}

const LocaleValues& CurrentLocale() { return ProcessLocale(); }
void SetCurrentLocale(const LocaleValues& locale) { ProcessLocale() = locale; }

}  // namespace orvanta
