#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/ascii.h"
#include "platform/dates/date_text.h"

namespace orvanta {
namespace {

using std::string_view;

constexpr bool IsQuote(char c) { return c == '\'' || c == '"'; }

// pattern: upper-case ASCII.
constexpr bool StartsWithNoCase(string_view text, string_view pattern) {
  if (text.size() < pattern.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (AsciiToUpper(text[i]) != pattern[i]) return false;
  }
  return true;
}

constexpr std::array<string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
constexpr std::array<string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

struct Moment {
  std::chrono::year_month_day date;
  unsigned weekday = 0;     // 0 = Sunday
  int32_t millisecond = 0;  // of the day, 0..86'399'999
  unsigned hour = 0;        // 0..23
  unsigned minute = 0;      // 0..59
  unsigned second = 0;      // 0..59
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
      } else if (!IsAsciiAlpha(c)) {
        appendSeparator(c, out);
        ++i;
      } else {
        const bool isHour = AsciiToUpper(c) == 'H';
        i += appendLetters(format, i, afterHour, out);
        afterHour = isHour;
      }
    }
  }

 private:
  enum Nested : unsigned { kShortDate = 1, kLongDate = 2, kShortTime = 4, kLongTime = 8 };

  // The date and time separators stand for the locale's; any other
  // character outside letters and quotes is itself.
  void appendSeparator(char c, std::string& out) const {
    if (c == '/') {
      out += locale_.dateSeparator;
    } else if (c == ':') {
      out += locale_.timeSeparator;
    } else {
      out += c;
    }
  }

  // The run of letters at format[at]; returns the characters used.
  size_t appendLetters(string_view format, size_t at, bool afterHour, std::string& out) {
    const char c = format[at];
    const size_t run = RunLength(format, at);
    switch (AsciiToUpper(c)) {
      case 'Y':
        appendYear(run, out);
        return run;
      case 'M':
        appendMonthOrMinute(run, afterHour, out);
        return run;
      case 'D':
        appendDay(run, out);
        return run;
      case 'H':
        appendHour(TwelveHourFollows(format, at + run), run, out);
        return run;
      case 'N':
        AppendNumber(out, m_.minute, run == 1 ? 1 : 2);
        return run;
      case 'S':
        AppendNumber(out, m_.second, run == 1 ? 1 : 2);
        return run;
      case 'T':
        appendNested(run == 1 ? kShortTime : kLongTime, out);
        return run;
      case 'C':
        appendDateAndTime(out);
        return 1;
      case 'A':
        return appendMarker(format.substr(at), out);
      default:
        out += c;
        return 1;
    }
  }

  void appendYear(size_t run, std::string& out) const {
    const auto year = static_cast<unsigned>(static_cast<int>(m_.date.year()));
    if (run <= 2) {
      AppendNumber(out, year % 100, 2);
    } else {
      AppendNumber(out, year, 4);
    }
  }

  // Right after an hour, "m" and "mm" are the minute.
  void appendMonthOrMinute(size_t run, bool afterHour, std::string& out) const {
    if (run <= 2 && afterHour) {
      AppendNumber(out, m_.minute, static_cast<int>(run));
    } else if (run <= 2) {
      AppendNumber(out, static_cast<unsigned>(m_.date.month()), static_cast<int>(run));
    } else {
      const string_view name = kMonthNames[static_cast<unsigned>(m_.date.month()) - 1];
      out.append(run == 3 ? name.substr(0, 3) : name);
    }
  }

  // d and dd the day, ddd and dddd the weekday's name, ddddd the short date
  // and dddddd (or longer) the long date.
  void appendDay(size_t run, std::string& out) {
    if (run <= 2) {
      AppendNumber(out, static_cast<unsigned>(m_.date.day()), static_cast<int>(run));
    } else if (run <= 4) {
      const string_view name = kDayNames[m_.weekday];
      out.append(run == 3 ? name.substr(0, 3) : name);
    } else {
      appendNested(run == 5 ? kShortDate : kLongDate, out);
    }
  }

  void appendHour(bool twelveHour, size_t run, std::string& out) const {
    unsigned hour = m_.hour;
    if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
    AppendNumber(out, hour, run == 1 ? 1 : 2);
  }

  // The short date, then the long time unless the time of day is under one
  // second.
  void appendDateAndTime(std::string& out) {
    appendNested(kShortDate, out);
    if (m_.millisecond >= 1000) {
      out += ' ';
      appendNested(kLongTime, out);
    }
  }

  // A format that names itself, directly or through another (a short date
  // of "ddddd"), is not expanded inside itself: that reference writes nothing.
  void appendNested(Nested which, std::string& out) {
    if ((active_ & which) != 0) return;
    active_ |= which;
    switch (which) {
      case kShortDate:
        append(locale_.shortDateFormat, out);
        break;
      case kLongDate:
        append(locale_.longDateFormat, out);
        break;
      case kShortTime:
        append(ShortTimeFormat(locale_), out);
        break;
      case kLongTime:
        append(LongTimeFormat(locale_), out);
        break;
    }
    active_ &= ~static_cast<unsigned>(which);
  }

  // at: the format from an a/A on. Returns the characters used.
  size_t appendMarker(string_view at, std::string& out) const {
    const bool afternoon = m_.hour >= 12;
    if (StartsWithNoCase(at, "AMPM")) {
      out += afternoon ? locale_.eveningText : locale_.morningText;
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

namespace {

std::string Repeated(const std::string& letter, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += letter;
  return out;
}

}  // namespace

std::string ReadableDateFormat(string_view format, const FormatLetters& letters) {
  std::string readable;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (IsQuote(c)) {
      const size_t end = std::min(QuoteEnd(format, i) + 1, format.size());
      readable.append(format.substr(i, end - i));
      i = end;
      continue;
    }
    const size_t run = RunLength(format, i);
    static const FormatLetters kOwn;
    const std::string* letter = nullptr;
    const std::string* own = nullptr;
    switch (AsciiToUpper(c)) {
      case 'D':
        letter = &letters.day;
        own = &kOwn.day;
        break;
      case 'M':
        letter = &letters.month;
        own = &kOwn.month;
        break;
      case 'Y':
        letter = &letters.year;
        own = &kOwn.year;
        break;
      default:
        break;
    }
    if (letter && *letter != *own) {
      readable += Repeated(*letter, run);
    } else {
      readable.append(format.substr(i, run));
    }
    i += run;
  }
  return readable;
}

std::string ReadableDateTimeFormat(const LocaleValues& locale, const FormatLetters& letters) {
  std::string readable = ReadableDateFormat(locale.shortDateFormat, letters);
  readable += ' ';
  readable += Repeated(letters.hour, locale.leadingZeroHours != 0 ? 2 : 1);
  readable += locale.timeSeparator;
  readable += Repeated(letters.minute, 2);
  readable += locale.timeSeparator;
  readable += Repeated(letters.second, 2);
  if (locale.twentyFourHour == 0) readable += ' ' + letters.marker;
  return readable;
}

std::string FormatDateTime(string_view format, TDateTime value, const LocaleValues& locale) {
  std::string out;
  FormatDateTime(format, value, locale, out);
  return out;
}

void FormatDateTime(string_view format, TDateTime value, const LocaleValues& locale, std::string& out) {
  const Moment moment = Decode(value);
  out.clear();
  Formatter(moment, locale).append(format, out);
}

std::string ShortDateText(TDateTime date) { return ShortDateText(date, CurrentLocale()); }
// Through "ddddd" rather than the format itself, so a short date format that
// names itself stops after one round, as it does inside "c".
std::string ShortDateText(TDateTime date, const LocaleValues& locale) { return FormatDateTime("ddddd", date, locale); }

std::string ShortDateTextFullYear(TDateTime date) { return ShortDateTextFullYear(date, CurrentLocale()); }
std::string ShortDateTextFullYear(TDateTime date, const LocaleValues& locale) {
  return FormatDateTime(FullYearDateFormat(locale.shortDateFormat), date, locale);
}

std::string DateTimeText(TDateTime value) { return DateTimeText(value, CurrentLocale()); }
std::string DateTimeText(TDateTime value, const LocaleValues& locale) { return FormatDateTime("c", value, locale); }
void DateTimeText(TDateTime value, const LocaleValues& locale, std::string& out) {
  FormatDateTime("c", value, locale, out);
}

}  // namespace orvanta
