#include "platform/date_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/ascii.h"
#include "platform/errors.h"

namespace orvanta {
namespace {

using std::string_view;

// ---------------------------------------------------------------------------
// Character helpers

constexpr bool IsQuote(char c) { return c == '\'' || c == '"'; }

// pattern: upper-case ASCII.
constexpr bool StartsWithNoCase(string_view text, string_view pattern) {
  if (text.size() < pattern.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (AsciiToUpper(text[i]) != pattern[i]) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Parsing

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

DateOrder OrderOf(string_view shortDateFormat) {
  for (char c : shortDateFormat) {
    switch (AsciiToUpper(c)) {
      case 'Y': return DateOrder::YearMonthDay;
      case 'M': return DateOrder::MonthDayYear;
      case 'D': return DateOrder::DayMonthYear;
      default: break;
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

[[noreturn]] void ThrowNotADate(string_view text) {
  std::string message = "'";
  message.append(text);
  message += "' is not a valid date";
  throw EConvertError(std::move(message));
}

// currentYear is called only for the two-number form.
template <typename CurrentYear>
TDateTime Parse(string_view text, const LocaleValues& locale, CurrentYear currentYear) {
  DateScanner scan(text);
  std::array<int, 3> n{};
  int count = 0;
  if (!scan.number(n[0]) || !scan.separator(locale.sDate) || !scan.number(n[1])) ThrowNotADate(text);
  count = 2;
  if (scan.separator(locale.sDate)) {
    if (!scan.number(n[2])) ThrowNotADate(text);
    count = 3;
  }
  scan.skipSpaces();
  if (!scan.atEnd()) ThrowNotADate(text);

  const DateOrder order = OrderOf(locale.sShortDate);
  int year = 0;
  int month = 0;
  int day = 0;
  if (count == 3) {
    switch (order) {
      case DateOrder::YearMonthDay: year = n[0], month = n[1], day = n[2]; break;
      case DateOrder::MonthDayYear: month = n[0], day = n[1], year = n[2]; break;
      case DateOrder::DayMonthYear: day = n[0], month = n[1], year = n[2]; break;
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

// ---------------------------------------------------------------------------
// Formatting


constexpr std::array<string_view, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

struct Moment {
  std::chrono::year_month_day date;
  unsigned weekday = 0;      // 0 = Sunday
  int32_t millisecond = 0;   // of the day, 0..86'399'999
  unsigned hour = 0;         // 0..23
  unsigned minute = 0;       // 0..59
  unsigned second = 0;       // 0..59
};

// Values outside years 1..9999 (and NaN) are drawn as the nearest end of
// that range rather than left undefined. The time of day is rounded to the
// millisecond; a fraction that rounds up to a whole day is the next
// midnight, except on the last day, which stops at 23:59:59.999.
Moment Decode(TDateTime value) {
  if (!(value >= kFirstOrdinal)) value = kFirstOrdinal;
  if (value >= kLastOrdinal + 1.0) value = std::nextafter(kLastOrdinal + 1.0, 0.0);
  const double whole = std::trunc(value);
  int32_t ordinal = static_cast<int32_t>(whole);
  int64_t ms = std::llround((value - whole) * static_cast<double>(kMillisecondsPerDay));
  if (ms >= kMillisecondsPerDay) {
    if (ordinal < kLastOrdinal) {
      ++ordinal;
      ms = 0;
    } else {
      ms = kMillisecondsPerDay - 1;
    }
  }
  Moment m;
  m.date = CivilFromOrdinal(ordinal);
  m.weekday = std::chrono::weekday{std::chrono::sys_days{m.date}}.c_encoding();
  m.millisecond = static_cast<int32_t>(ms);
  const auto seconds = static_cast<unsigned>(ms / 1000);
  m.hour = seconds / 3600;
  m.minute = seconds / 60 % 60;
  m.second = seconds % 60;
  return m;
}

// minDigits: 1..4; shorter numbers get leading zeros.
void AppendNumber(std::string& out, unsigned value, int minDigits) {
  std::array<char, 12> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  const auto length = static_cast<int>(result.ptr - digits.data());
  if (length < minDigits) out.append(static_cast<size_t>(minDigits - length), '0');
  out.append(digits.data(), result.ptr);
}

// End of the quoted text opened at format[open]: the closing quote, or the
// end of the format when it is never closed.
constexpr size_t QuoteEnd(string_view format, size_t open) {
  const size_t close = format.find(format[open], open + 1);
  return close == string_view::npos ? format.size() : close;
}

// Length of the run of format[start] (same character, same case).
constexpr size_t RunLength(string_view format, size_t start) {
  size_t end = start + 1;
  while (end < format.size() && format[end] == format[start]) ++end;
  return end - start;
}

// The hour is written in 12-hour form when an a/A outside quotes follows
// before the next h/H.
constexpr bool TwelveHourFollows(string_view format, size_t from) {
  for (size_t i = from; i < format.size(); ++i) {
    const char c = format[i];
    if (IsQuote(c)) {
      i = QuoteEnd(format, i);
    } else if (c == 'a' || c == 'A') {
      return true;
    } else if (c == 'h' || c == 'H') {
      return false;
    }
  }
  return false;
}

class Formatter {
 public:
  Formatter(const Moment& moment, const LocaleValues& locale) : m_(moment), locale_(locale) {}

  void append(string_view format, std::string& out) {
    bool afterHour = false;  // the last letter outside quotes was an h
    size_t i = 0;
    while (i < format.size()) {
      const char c = format[i];
      if (IsQuote(c)) {
        const size_t end = QuoteEnd(format, i);
        out.append(format.substr(i + 1, end - i - 1));
        i = end + 1;
        continue;
      }
      if (!IsAsciiAlpha(c)) {
        if (c == '/') {
          out += locale_.sDate;
        } else if (c == ':') {
          out += locale_.sTime;
        } else {
          out += c;
        }
        ++i;
        continue;
      }

      const char letter = AsciiToUpper(c);
      const size_t run = RunLength(format, i);
      size_t used = run;
      bool isHour = false;
      switch (letter) {
        case 'Y':
          if (run <= 2) {
            AppendNumber(out, static_cast<unsigned>(static_cast<int>(m_.date.year()) % 100), 2);
          } else {
            AppendNumber(out, static_cast<unsigned>(static_cast<int>(m_.date.year())), 4);
          }
          break;
        case 'M':
          if (run <= 2 && afterHour) {
            AppendNumber(out, m_.minute, static_cast<int>(run));
          } else if (run <= 2) {
            AppendNumber(out, static_cast<unsigned>(m_.date.month()), static_cast<int>(run));
          } else {
            const string_view name = kMonthNames[static_cast<unsigned>(m_.date.month()) - 1];
            out.append(run == 3 ? name.substr(0, 3) : name);
          }
          break;
        case 'D':
          if (run <= 2) {
            AppendNumber(out, static_cast<unsigned>(m_.date.day()), static_cast<int>(run));
          } else if (run <= 4) {
            const string_view name = kDayNames[m_.weekday];
            out.append(run == 3 ? name.substr(0, 3) : name);
          } else {
            appendNested(run == 5 ? kShortDate : kLongDate, out);
          }
          break;
        case 'H': {
          unsigned hour = m_.hour;
          if (TwelveHourFollows(format, i + run)) hour = hour % 12 == 0 ? 12 : hour % 12;
          AppendNumber(out, hour, run == 1 ? 1 : 2);
          isHour = true;
          break;
        }
        case 'N': AppendNumber(out, m_.minute, run == 1 ? 1 : 2); break;
        case 'S': AppendNumber(out, m_.second, run == 1 ? 1 : 2); break;
        case 'T': appendNested(run == 1 ? kShortTime : kLongTime, out); break;
        case 'C':
          used = 1;
          appendNested(kShortDate, out);
          if (m_.millisecond >= 1000) {
            out += ' ';
            appendNested(kLongTime, out);
          }
          break;
        case 'A': used = appendMarker(format.substr(i), out); break;
        default:
          used = 1;
          out += c;
          break;
      }
      afterHour = isHour;
      i += used;
    }
  }

 private:
  enum Nested : unsigned { kShortDate = 1, kLongDate = 2, kShortTime = 4, kLongTime = 8 };

  // A format that names itself, directly or through another (a short date
  // of "ddddd"), is not expanded inside itself: that reference writes nothing.
  void appendNested(Nested which, std::string& out) {
    if ((active_ & which) != 0) return;
    active_ |= which;
    switch (which) {
      case kShortDate: append(locale_.sShortDate, out); break;
      case kLongDate: append(locale_.sLongDate, out); break;
      case kShortTime: append(ShortTimeFormat(locale_), out); break;
      case kLongTime: append(LongTimeFormat(locale_), out); break;
    }
    active_ &= ~static_cast<unsigned>(which);
  }

  // at: the format from an a/A on. Returns the characters used.
  size_t appendMarker(string_view at, std::string& out) const {
    const bool afternoon = m_.hour >= 12;
    if (StartsWithNoCase(at, "AMPM")) {
      out += afternoon ? locale_.s2359 : locale_.s1159;
      return 4;
    }
    if (StartsWithNoCase(at, "AM/PM")) {
      out.append(at.substr(afternoon ? 3 : 0, 2));
      return 5;
    }
    if (StartsWithNoCase(at, "A/P")) {
      out += at[afternoon ? 2 : 0];
      return 3;
    }
    out += at[0];
    return 1;
  }

  const Moment& m_;
  const LocaleValues& locale_;
  unsigned active_ = 0;
};

}  // namespace

// A widened run keeps its letter's case, so a label showing the format keeps
// the locale's spelling.
std::string FullYearDateFormat(string_view format) {
  std::string widened;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (IsQuote(c)) {
      const size_t end = std::min(QuoteEnd(format, i) + 1, format.size());
      widened.append(format.substr(i, end - i));
      i = end;
      continue;
    }
    const size_t run = RunLength(format, i);
    if (AsciiToUpper(c) == 'Y' && run <= 2) {
      widened.append(4, c);
    } else {
      widened.append(format.substr(i, run));
    }
    i += run;
  }
  return widened;
}

TDateTime ParseShortDate(string_view text) {
  return Parse(text, CurrentLocale(), [] { return static_cast<int>(CurrentClock().today().year()); });
}

TDateTime ParseShortDate(string_view text, const LocaleValues& locale, int currentYear) {
  return Parse(text, locale, [currentYear] { return currentYear; });
}

std::string FormatDateTime(string_view format, TDateTime value, const LocaleValues& locale) {
  const Moment moment = Decode(value);
  std::string out;
  Formatter(moment, locale).append(format, out);
  return out;
}

std::string ShortDateText(TDateTime date) { return ShortDateText(date, CurrentLocale()); }
// Through "ddddd" rather than the format itself, so a short date format that
// names itself stops after one round, as it does inside "c".
std::string ShortDateText(TDateTime date, const LocaleValues& locale) { return FormatDateTime("ddddd", date, locale); }

std::string ShortDateTextFullYear(TDateTime date) { return ShortDateTextFullYear(date, CurrentLocale()); }
std::string ShortDateTextFullYear(TDateTime date, const LocaleValues& locale) {
  return FormatDateTime(FullYearDateFormat(locale.sShortDate), date, locale);
}

std::string DateTimeText(TDateTime value) { return DateTimeText(value, CurrentLocale()); }
std::string DateTimeText(TDateTime value, const LocaleValues& locale) { return FormatDateTime("c", value, locale); }

}  // namespace orvanta
