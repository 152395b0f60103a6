#include "platform/dates/locale_langinfo.h"

#include <langinfo.h>
#include <locale.h>

#include <clocale>
#include <string_view>
#include <vector>

#include "platform/dates/locale_codeset.h"
#include "platform/dates/locale_holders.h"
#include "platform/dates/numeric_short_date.h"
#include "platform/dates/strftime_letters.h"
#include "platform/dates/strftime_walk.h"

namespace orvanta {
namespace {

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

// Sets twentyFourHour and leadingZeroHours from the first hour conversion of a time format;
// a format without one keeps the defaults.
void ReadHourStyle(std::string_view timeFormat, LocaleValues& locale) {
  bool found = false;
  WalkFormat(
      timeFormat,
      [&](char letter, char pad) {
        if (found) return;
        switch (letter) {
          case 'H':
            locale.twentyFourHour = 1;
            locale.leadingZeroHours = Unpadded(pad) ? 0 : 1;
            break;
          case 'I':
            locale.twentyFourHour = 0;
            locale.leadingZeroHours = Unpadded(pad) ? 0 : 1;
            break;
          case 'k':
            locale.twentyFourHour = 1;
            locale.leadingZeroHours = pad == '0' ? 1 : 0;
            break;
          case 'l':
            locale.twentyFourHour = 0;
            locale.leadingZeroHours = pad == '0' ? 1 : 0;
            break;
          default:
            return;
        }
        found = true;
      },
      [](char) {});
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

// A numeric date format the parser reads back: three numbers, one each of
// day, month and year, in an order the parser knows, with the same one
// separator character between them (blanks around it are allowed, as the
// parser skips them) and nothing before or after but blanks.
DatePart PartOf(char letter) {
  switch (letter) {
    case 'd':
    case 'e':
      return DatePart::Day;
    case 'm':
    case 'b':
    case 'B':
    case 'h':
      return DatePart::Month;
    case 'y':
    case 'Y':
      return DatePart::Year;
    default:
      return DatePart::None;
  }
}

bool IsNumeric(char letter) { return letter != 'b' && letter != 'B' && letter != 'h'; }

struct DateFormatShape {
  std::vector<DatePart> parts;  // the date conversions in their order
  bool readable = true;         // so far a numeric pattern the parser reads
  char separator = '\0';        // the one separator of a readable pattern
  std::string between;          // literal text between the first two parts
  bool otherBetween = false;    // a conversion other than a part stood there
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

}  // namespace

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
    locale.shortDateFormat = StrftimeToLetters(info.dFmt);
    locale.dateSeparator = shape.separator;
  } else if (!shape.parts.empty()) {
    UseNumericShortDate(shape.parts.front(), shape.otherBetween ? std::string_view() : shape.between, locale);
  }
  if (const char separator = FirstSeparator(info.tFmt); separator != '\0') locale.timeSeparator = separator;
  ReadHourStyle(info.tFmt, locale);
  // Locales with a 24-hour clock often have no AM/PM texts at all. The
  // locale's texts are shown whole: the seven-character holder is for the
  // values a win.ini spells out, not a cut through the locale's own words.
  locale.morningText = TextOrDefault(info.amStr, defaults.morningText);
  locale.eveningText = TextOrDefault(info.pmStr, defaults.eveningText);
  locale.decimalSeparator = FirstCharacter(info.radix, defaults.decimalSeparator);
  return locale;
}

}  // namespace orvanta
