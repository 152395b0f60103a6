#include <array>

#include "platform/ascii.h"
#include "platform/dates/date_text.h"
#include "platform/errors.h"

namespace orvanta {
namespace {

using std::string_view;

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

DateOrder OrderOf(string_view shortDateFormat) {
  for (char c : shortDateFormat) {
    switch (AsciiToUpper(c)) {
      case 'Y':
        return DateOrder::YearMonthDay;
      case 'M':
        return DateOrder::MonthDayYear;
      case 'D':
        return DateOrder::DayMonthYear;
      default:
        break;
    }
  }
  return DateOrder::MonthDayYear;
}

class DateScanner {
 public:
  explicit DateScanner(string_view text) : text_(text) {}

  void skipSpaces() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  bool atEnd() const { return pos_ == text_.size(); }

  // Digits are taken while the value is below 1000, so the result is
  // 0..9999 and a fifth significant digit is left for the caller to reject.
  bool number(int& value) {
    skipSpaces();
    if (atEnd() || !IsAsciiDigit(text_[pos_])) return false;
    value = 0;
    while (!atEnd() && IsAsciiDigit(text_[pos_]) && value < 1000) {
      value = value * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    return true;
  }

  // Consumes the separator and the spaces around it. A blank separator is
  // met by any run of spaces that has something after it.
  bool separator(char sep) {
    const size_t start = pos_;
    skipSpaces();
    if (!atEnd() && text_[pos_] == sep) {
      ++pos_;
      skipSpaces();
      return true;
    }
    return sep == ' ' && pos_ > start && !atEnd();
  }

 private:
  string_view text_;
  size_t pos_ = 0;
};

[[noreturn]] void ThrowNotADate(string_view text) { throw EConvertError(std::string(text)); }

// currentYear is called only for the two-number form.
template <typename CurrentYear>
TDateTime Parse(string_view text, const LocaleValues& locale, CurrentYear currentYear) {
  DateScanner scan(text);
  std::array<int, 3> n{};
  int count = 0;
  if (!scan.number(n[0]) || !scan.separator(locale.dateSeparator) || !scan.number(n[1])) ThrowNotADate(text);
  count = 2;
  if (scan.separator(locale.dateSeparator)) {
    if (!scan.number(n[2])) ThrowNotADate(text);
    count = 3;
  }
  scan.skipSpaces();
  if (!scan.atEnd()) ThrowNotADate(text);

  const DateOrder order = OrderOf(locale.shortDateFormat);
  int year = 0;
  int month = 0;
  int day = 0;
  if (count == 3) {
    switch (order) {
      case DateOrder::YearMonthDay:
        year = n[0], month = n[1], day = n[2];
        break;
      case DateOrder::MonthDayYear:
        month = n[0], day = n[1], year = n[2];
        break;
      case DateOrder::DayMonthYear:
        day = n[0], month = n[1], year = n[2];
        break;
    }
    if (year <= 99) year += 1900;
  } else {
    if (order == DateOrder::DayMonthYear) {
      day = n[0], month = n[1];
    } else {
      month = n[0], day = n[1];
    }
    year = currentYear();
  }

  // Checked before building the chrono types, whose constructors leave
  // values outside their holders unspecified.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) ThrowNotADate(text);
  const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                        std::chrono::day{static_cast<unsigned>(day)}};
  if (!ymd.ok()) ThrowNotADate(text);
  return OrdinalFromCivil(ymd);
}

}  // namespace

TDateTime ParseShortDate(string_view text) {
  return Parse(text, CurrentLocale(), [] { return static_cast<int>(CurrentClock().today().year()); });
}

TDateTime ParseShortDate(string_view text, const LocaleValues& locale, int currentYear) {
  return Parse(text, locale, [currentYear] { return currentYear; });
}

bool ShortDateReadsBack(const LocaleValues& locale) {
  // Days past 12 and below it, in months of one and two digits, years of
  // three and four.
  constexpr int kDates[][3] = {{2038, 1, 19}, {1990, 3, 14}, {2024, 12, 31},
                               {2000, 10, 5}, {999, 2, 1},   {9999, 11, 30}};
  for (const auto& [year, month, day] : kDates) {
    const TDateTime date = EncodeDate(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    try {
      if (ParseShortDate(ShortDateTextFullYear(date, locale), locale, year) != date) return false;
    } catch (const EConvertError&) {
      return false;
    }
  }
  return true;
}

}  // namespace orvanta
