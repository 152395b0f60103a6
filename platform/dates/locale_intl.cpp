#include "platform/dates/locale_intl.h"

#include <string_view>

#include "platform/ascii.h"
#include "platform/dates/date_text.h"
#include "platform/dates/locale_holders.h"
#include "platform/dates/numeric_short_date.h"
#include "platform/storage/ini_file.h"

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
  locale.dateSeparator = FirstCharacter(text("sDate"), defaults.dateSeparator);
  locale.shortDateFormat = TextOrDefault(text("sShortDate"), kShortDateHolder, defaults.shortDateFormat);
  locale.longDateFormat = TextOrDefault(text("sLongDate"), kLongDateHolder, defaults.longDateFormat);
  locale.timeSeparator = FirstCharacter(text("sTime"), defaults.timeSeparator);
  locale.morningText = TextOrDefault(text("s1159"), kAmPmHolder, defaults.morningText);
  locale.eveningText = TextOrDefault(text("s2359"), kAmPmHolder, defaults.eveningText);
  locale.leadingZeroHours = winIni.readInteger(kSection, "iTLZero", 0);
  locale.twentyFourHour = winIni.readInteger(kSection, "iTime", 0);
  locale.decimalSeparator = FirstCharacter(text("sDecimal"), defaults.decimalSeparator);
  // The program offers dates in this format and must read them back: a date
  // of birth it could not confirm would be refused as it was offered.
  if (!ShortDateReadsBack(locale)) {
    if (replacedShortDate) *replacedShortDate = locale.shortDateFormat;
    const LetterShape shape = ShapeOfLetters(locale.shortDateFormat, locale.dateSeparator);
    UseNumericShortDate(shape.first, shape.between, locale);
  }
  return locale;
}

}  // namespace orvanta
