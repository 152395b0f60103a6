#include "platform/locale_intl.h"

#include <string_view>

#include "platform/ascii.h"
#include "platform/date_text.h"
#include "platform/ini_file.h"
#include "platform/locale_holders.h"
#include "platform/numeric_short_date.h"

namespace orvanta {
namespace {

DatePart PartOfLetter(char letter) {
  switch (AsciiToUpper(letter)) {
    case 'D':
      return DatePart::Day;
    case 'M':
      return DatePart::Month;
    case 'Y':
      return DatePart::Year;
    default:
      return DatePart::None;
  }
}

struct LetterShape {
  DatePart first = DatePart::None;  // the first run of d, m or y outside quotes
  std::string between;              // the text from there to the next run of letters
};

// As the formatter reads the format: quoted text is itself, "/" is the date
// separator, and a run of the same letter is one part. A letter that is no
// date part right after the first leaves nothing between.
LetterShape ShapeOfLetters(std::string_view format, char dateSeparator) {
  LetterShape shape;
  bool inBetween = false;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '\'' || c == '"') {
      std::size_t close = format.find(c, i + 1);
      if (close == std::string_view::npos) close = format.size();
      if (inBetween) shape.between += format.substr(i + 1, close - i - 1);
      i = close + 1;
    } else if (IsAsciiAlpha(c)) {
      if (inBetween) {
        if (PartOfLetter(c) == DatePart::None) shape.between.clear();
        break;
      }
      if (shape.first == DatePart::None && PartOfLetter(c) != DatePart::None) {
        shape.first = PartOfLetter(c);
        inBetween = true;
      }
      while (i < format.size() && format[i] == c) ++i;
    } else {
      if (inBetween) shape.between += c == '/' ? dateSeparator : c;
      ++i;
    }
  }
  return shape;
}

}  // namespace

LocaleValues LocaleFromIntl(const IniFile& winIni, std::string* replacedShortDate) {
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
  // The program offers dates in this format and must read them back: a date
  // of birth it could not confirm would be refused as it was offered.
  if (!ShortDateReadsBack(locale)) {
    if (replacedShortDate) *replacedShortDate = locale.sShortDate;
    const LetterShape shape = ShapeOfLetters(locale.sShortDate, locale.sDate);
    UseNumericShortDate(shape.first, shape.between, locale);
  }
  return locale;
}

}  // namespace orvanta
