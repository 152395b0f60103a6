/*
 * Checks the conversions between dates and text: reading a short date, writing a moment by a
 * format string, widening the year in a format, and showing a format in a reader's own letters.
 * Most tests are tables walked in a loop, where a row's name goes into the trace or the format
 * into the failure message. Tests that pass a locale and a year depend on no shared state. Those
 * on the ProcessState fixture call the overloads that take the locale and the clock from the
 * process, so the fixture replaces both for the length of a test. The last tests tie the
 * directions together: a date written with its full year has to read back as the same day.
 */
#include "platform/dates/date_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "support/scoped.h"

namespace orvanta {
namespace {

using namespace std::chrono;
using testing::ScopedLocaleValues;

// A moment as hh:mm:ss.mmm on a day, composed as the clock composes it.
TDateTime At(year_month_day date, int h, int m, int s, int ms = 0) {
  // The sum stays in whole milliseconds until the one division, so the fraction is rounded once.
  // 9:05:03.250 is 32,703,250 ms, about 0.3785 of a day, added to the day's number.
  return OrdinalFromCivil(date) + (((h * 60 + m) * 60 + s) * 1000 + ms) / 86'400'000.0;
}

// Sets just the date's order and separator; the other fields keep their defaults, which the
// expected texts of the callers build on.
LocaleValues DateLocale(const char* shortDate, char separator) {
  LocaleValues locale;
  locale.shortDateFormat = shortDate;
  locale.dateSeparator = separator;
  return locale;
}

// Gives the message of the error a rejected text raises, and checks its kind and subject on the
// way. The checks are EXPECTs, so a mismatch is recorded and the message still reaches the
// caller's comparison.
std::string ParseErrorOf(const std::string& text, const LocaleValues& locale, int currentYear) {
  try {
    ParseShortDate(text, locale, currentYear);
  } catch (const EConvertError& e) {
    // The windows word the error from its kind and the text it is about.
    EXPECT_EQ(e.kind(), ErrorKind::NotADate);
    // The subject is the text exactly as given, with its blanks: for three spaces it is three
    // spaces, not an empty text.
    EXPECT_EQ(e.subject(), text);
    return e.message();
  }
  // Reached when nothing was thrown. It cannot equal an expected message, which begins with a
  // quote mark, so a text wrongly accepted fails the caller's comparison and shows why.
  return "(parsed)";
}

// A simulated clock and the default locale for each test, the process's own
// put back afterwards.
class ProcessState : public ::testing::Test {
 protected:
  testing::ScopedSimulatedClock clock_;
  ScopedLocaleValues locale_;
};

// Value-initialised, it holds month 0 and day 0, which no calendar date has. Table rows can so
// mark a rejection in the same field that holds the expected date.
constexpr year_month_day kFails{};  // !ok(): the text must be rejected

// The rows fix the reading rules. A year is judged by its value, not its digits: below 100 it
// counts from 1900, so 5, 05 and 0005 would all be 1905 while 100 stays 100. Leading zeros are
// dropped before the digits are counted, so 0001990 reads and 12345 does not. Blanks may stand
// around numbers and separators, but tabs may not.
TEST(ParseShortDate, Table) {
  const struct {
    const char* name;
    const char* text;
    // The first d, m or y in it, in either case, sets the order of the numbers: "d-M-y m" is day
    // first in spite of the later m. With none of them, as in "#", the month comes first.
    const char* format;
    char separator;
    // When the text has two numbers, the year here is the 2026 passed by the loop. A year-first
    // format then reads them as month and day.
    year_month_day expected;
  } kCases[] = {
      {"month first", "3/7/1990", "m/d/yy", '/', year{1990} / March / 7},
      {"day first", "3/7/1990", "dd/mm/yyyy", '/', year{1990} / July / 3},
      {"year first", "1990/3/7", "yyyy/mm/dd", '/', year{1990} / March / 7},
      {"order letters in any case", "31.12.1999", "DD.MM.YYYY", '.', year{1999} / December / 31},
      {"order from the first letter", "31-12-1999", "d-M-y m", '-', year{1999} / December / 31},
      {"no order letter: month first", "3/7/1990", "#", '/', year{1990} / March / 7},
      {"day 31 in month-first order", "31/12/1999", "m/d/yy", '/', kFails},
      {"dash separator", "3-7-1990", "m-d-yy", '-', year{1990} / March / 7},
      {"other separator than the locale's", "1-2-1990", "m/d/yy", '/', kFails},
      {"separators mixed", "1/2-1990", "m/d/yy", '/', kFails},
      {"blank separator", "3 7  1990", "m d yy", ' ', year{1990} / March / 7},
      {"spaces everywhere allowed", "  3 /  7/ 1990   ", "m/d/yy", '/', year{1990} / March / 7},
      {"leading tab", "\t3/7/1990", "m/d/yy", '/', kFails},
      {"trailing tab", "3/7/1990\t", "m/d/yy", '/', kFails},
      {"two-digit year", "1/1/60", "m/d/yy", '/', year{1960} / January / 1},
      {"two-digit year with zero", "3/7/05", "m/d/yy", '/', year{1905} / March / 7},
      {"one-digit year", "3/7/5", "m/d/yy", '/', year{1905} / March / 7},
      {"year 0", "3/7/0", "m/d/yy", '/', year{1900} / March / 7},
      {"year 100 kept", "3/7/100", "m/d/yy", '/', year{100} / March / 7},
      {"leading zeros do not count", "3/7/0001990", "m/d/yy", '/', year{1990} / March / 7},
      {"small value with zeros is still two-digit", "3/7/00012", "m/d/yy", '/', year{1912} / March / 7},
      {"many leading zeros", "3/7/000000000000000000001990", "m/d/yy", '/', year{1990} / March / 7},
      {"five significant digits", "3/7/12345", "m/d/yy", '/', kFails},
      {"number beyond any integer", "3/7/199000000000000000000000", "m/d/yy", '/', kFails},
      {"year 9999", "12/31/9999", "m/d/yy", '/', year{9999} / December / 31},
      {"year 10000", "1/1/10000", "m/d/yy", '/', kFails},
      {"five-digit day", "1/00031/1990", "m/d/yy", '/', year{1990} / January / 31},
      {"two numbers, month first", "3/7", "m/d/yy", '/', year{2026} / March / 7},
      {"two numbers, day first", "3/7", "d/m/yy", '/', year{2026} / July / 3},
      {"two numbers, year first is month, day", "3/7", "yy/m/d", '/', year{2026} / March / 7},
      {"two numbers and spaces", " 3 / 7 ", "m/d/yy", '/', year{2026} / March / 7},
      {"leap day 2000", "2/29/2000", "m/d/yy", '/', year{2000} / February / 29},
      {"leap day 2024", "29.2.2024", "d.m.yyyy", '.', year{2024} / February / 29},
      {"no leap day 1900", "2/29/1900", "m/d/yy", '/', kFails},
      {"no leap day 2023", "2/29/2023", "m/d/yy", '/', kFails},
      {"no leap day in the current year", "2/29", "m/d/yy", '/', kFails},
      {"30 days in April", "4/31/2020", "m/d/yy", '/', kFails},
      {"month 0", "0/1/2020", "m/d/yy", '/', kFails},
      {"month 13", "13/1/2020", "m/d/yy", '/', kFails},
      {"day 0", "1/0/2020", "m/d/yy", '/', kFails},
      {"time part", "1/1/1990 10:00", "m/d/yy", '/', kFails},
      {"fourth number", "1/1/1990/1", "m/d/yy", '/', kFails},
      {"trailing separator", "3/7/", "m/d/yy", '/', kFails},
      {"empty number", "3//1990", "m/d/yy", '/', kFails},
      {"one number", "1990", "m/d/yy", '/', kFails},
      {"sign", "+3/7/1990", "m/d/yy", '/', kFails},
      {"letters", "Mar/7/1990", "m/d/yy", '/', kFails},
      {"empty", "", "m/d/yy", '/', kFails},
      {"only spaces", "   ", "m/d/yy", '/', kFails},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The locale is built afresh for each row, so no row sees the format or separator of the one
    // before.
    const LocaleValues locale = DateLocale(c.format, c.separator);
    if (c.expected.ok()) {
      // A parsed date is a whole day number without a time of day, so exact equality is right
      // here. The year 2026 matters to the rows without a year: it is no leap year, which is why
      // "2/29" alone must fail.
      EXPECT_EQ(ParseShortDate(c.text, locale, 2026), OrdinalFromCivil(c.expected));
    } else {
      EXPECT_EQ(ParseErrorOf(c.text, locale, 2026), std::string("'") + c.text + "' is not a valid date");
    }
  }
}

TEST(ParseShortDate, TwoNumberFormTakesTheGivenYear) {
  const LocaleValues locale;
  // The same "2/29" that the table rejects for 2026 reads here, because the day is checked against
  // the year passed in.
  EXPECT_EQ(ParseShortDate("2/29", locale, 2024), OrdinalFromCivil(year{2024} / February / 29));
  EXPECT_EQ(ParseShortDate("12/31", locale, 9999), OrdinalFromCivil(year{9999} / December / 31));
}

TEST_F(ProcessState, ParseUsesTheProcessLocaleAndClockAtEveryCall) {
  // Only the year of this moment should count: 3/7 is already past on 1 June and still reads as 7
  // March 2024, not as the next one to come.
  clock_.set(year{2024} / June / 1, 10, 30, 15);
  EXPECT_EQ(ParseShortDate("3/7"), OrdinalFromCivil(year{2024} / March / 7));
  // Laid over the fixture's own locale. As a local it is destroyed before the fixture's members,
  // so the two are undone in the reverse order of their making.
  const ScopedLocaleValues dayFirst(DateLocale("dd.mm.yyyy", '.'));
  EXPECT_EQ(ParseShortDate("3.7"), OrdinalFromCivil(year{2024} / July / 3));
  EXPECT_EQ(ParseShortDate("29.2"), OrdinalFromCivil(year{2024} / February / 29));
  // This text read well four lines of checks earlier; a locale or separator remembered from that
  // first call would let it through.
  EXPECT_THROW(ParseShortDate("3/7"), EConvertError);
}

// Saturday 7 March 2026; 09:05:03.250 unless a case says otherwise.
constexpr year_month_day kDay = year{2026} / March / 7;

// Rows that look alike differ in context. An m means minutes when the letter before it is an h,
// whatever punctuation or quoted text lies between, and the month otherwise. An h is on the
// 12-hour clock if an unquoted a follows before the next h: at 13:00 "h h a" gives "13 1 a", since
// the second h comes before the a.
TEST(FormatDateTime, Table) {
  // Each value set here differs from the default, so a text taken from the wrong locale shows in
  // the result. The leading zero for hours applies to the locale's own time, "t" giving 09.05,
  // while a plain h in a format still gives 9.
  LocaleValues custom;
  custom.dateSeparator = '-';
  custom.timeSeparator = '.';
  custom.morningText = "AM";
  custom.eveningText = "PM";
  custom.leadingZeroHours = 1;
  LocaleValues twentyFour;
  twentyFour.twentyFourHour = 1;
  const LocaleValues standard;

  // Day, month, hour, minute and second all have one digit, so a missing or unwanted leading zero
  // changes the text.
  const TDateTime morning = At(kDay, 9, 5, 3, 250);
  const struct {
    const char* name;
    const char* format;
    TDateTime value;
    // Points at the locales declared above, which outlive the table; rows can share one without
    // copying it.
    const LocaleValues* locale;
    const char* expected;
  } kCases[] = {
      {"y", "y", morning, &standard, "26"},
      {"yy", "yy", morning, &standard, "26"},
      {"yyy", "yyy", morning, &standard, "2026"},
      {"yyyy", "yyyy", morning, &standard, "2026"},
      {"year 5, two digits", "yy", At(year{5} / January / 1, 0, 0, 0), &standard, "05"},
      {"year 5, four digits", "yyyyy", At(year{5} / January / 1, 0, 0, 0), &standard, "0005"},
      {"m", "m", morning, &standard, "3"},
      {"mm", "mm", morning, &standard, "03"},
      {"two-digit month", "m", At(year{2026} / November / 1, 0, 0, 0), &standard, "11"},
      {"mmm", "mmm", morning, &standard, "Mar"},
      {"mmmm", "mmmm", morning, &standard, "March"},
      {"mmmmm", "mmmmm", morning, &standard, "March"},
      {"d", "d", morning, &standard, "7"},
      {"dd", "dd", morning, &standard, "07"},
      {"ddd", "ddd", morning, &standard, "Sat"},
      {"dddd", "dddd", morning, &standard, "Saturday"},
      {"first day's weekday", "dddd", At(year{1} / January / 1, 0, 0, 0), &standard, "Monday"},
      {"last day's weekday", "ddd d mmm yyyy", At(year{9999} / December / 31, 0, 0, 0), &standard, "Fri 31 Dec 9999"},
      {"ddddd", "ddddd", morning, &standard, "3/7/26"},
      {"dddddd", "dddddd", morning, &standard, "March 7, 2026"},
      {"ddddddd", "ddddddd", morning, &standard, "March 7, 2026"},
      {"h", "h", morning, &standard, "9"},
      {"hh", "hh", morning, &standard, "09"},
      {"hhh", "hhh", morning, &standard, "09"},
      {"n nn nnn", "n nn nnn", morning, &standard, "5 05 05"},
      {"s ss sss", "s ss sss", morning, &standard, "3 03 03"},
      {"letters in either case", "YYYY-MM-DD HH:NN:SS", morning, &standard, "2026-03-07 09:05:03"},
      {"runs are of the same case", "Mm", morning, &standard, "33"},
      {"m after h is minutes", "h:m", morning, &standard, "9:5"},
      {"mm after hh is minutes", "hh:mm:ss", morning, &standard, "09:05:03"},
      {"m after h and blank", "h mm", morning, &standard, "9 05"},
      {"m after h and quoted text", "h'h'mm", morning, &standard, "9h05"},
      {"m after another letter is month", "hxm", morning, &standard, "9x3"},
      {"m after n is month", "h:nn mm", morning, &standard, "9:05 03"},
      {"mmm after h is month name", "h mmm", morning, &standard, "9 Mar"},
      {"midnight, 12-hour", "h:nn AM/PM", At(kDay, 0, 0, 0), &standard, "12:00 AM"},
      {"just before noon", "h:nn AM/PM", At(kDay, 11, 59, 59), &standard, "11:59 AM"},
      {"noon", "h:nn AM/PM", At(kDay, 12, 0, 0), &standard, "12:00 PM"},
      {"one in the afternoon", "hh:nn am/pm", At(kDay, 13, 0, 0), &standard, "01:00 pm"},
      {"last hour", "h A/P", At(kDay, 23, 30, 0), &standard, "11 P"},
      {"without a: 24-hour", "h:nn", At(kDay, 13, 0, 0), &standard, "13:00"},
      {"quoted a does not count", "h 'am'", At(kDay, 13, 0, 0), &standard, "13 am"},
      {"a after the next h does not count", "h h a", At(kDay, 13, 0, 0), &standard, "13 1 a"},
      {"AM/PM as written", "Am/pM", At(kDay, 13, 0, 0), &standard, "pM"},
      {"a/p as written", "a/p", morning, &standard, "a"},
      {"AMPM morning", "AMPM", morning, &standard, "am"},
      {"ampm afternoon", "ampm", At(kDay, 12, 0, 0), &standard, "pm"},
      {"AMPM locale texts", "AMPM", At(kDay, 18, 0, 0), &custom, "PM"},
      {"a alone copied", "a", morning, &standard, "a"},
      {"c", "c", morning, &standard, "3/7/26 9:05:03 am"},
      {"c at midnight", "c", At(kDay, 0, 0, 0), &standard, "3/7/26"},
      {"c in the first second", "c", At(kDay, 0, 0, 0, 999), &standard, "3/7/26"},
      {"c after the first second", "c", At(kDay, 0, 0, 1), &standard, "3/7/26 12:00:01 am"},
      {"t", "t", morning, &standard, "9:05 am"},
      {"tt", "tt", morning, &standard, "9:05:03 am"},
      {"ttt", "ttt", At(kDay, 21, 5, 3), &standard, "9:05:03 pm"},
      {"t leading zero", "t", morning, &custom, "09.05 AM"},
      {"tt 24-hour", "tt", At(kDay, 21, 5, 3), &twentyFour, "21:05:03"},
      {"separators", "d/m/yy h:nn", morning, &custom, "7-3-26 9.05"},
      {"single quotes", "'Today is' dddd", morning, &standard, "Today is Saturday"},
      {"double quotes", "\"m\"m\"'\"", morning, &standard, "m3'"},
      {"unclosed quote", "d 'dd", morning, &standard, "7 dd"},
      {"other characters", "[d] #x%", morning, &standard, "[7] #x%"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatDateTime(c.format, c.value, *c.locale), c.expected);
  }
}

TEST(FormatDateTime, RoundsTheTimeToTheMillisecond) {
  const LocaleValues locale;
  const TDateTime midnight = OrdinalFromCivil(kDay);
  // One millisecond as a fraction of a day, the unit of the offsets below.
  const double ms = 1 / 86'400'000.0;
  // 999.4 ms rounds to 999, still in the first second after midnight, for which "c" leaves the
  // time out. In the next check 999.6 rounds to 1000, a full second, and the time appears.
  EXPECT_EQ(FormatDateTime("c", midnight + 999.4 * ms, locale), "3/7/26");
  EXPECT_EQ(FormatDateTime("c", midnight + 999.6 * ms, locale), "3/7/26 12:00:01 am");
  // Within half a millisecond of the next midnight it is the next midnight.
  EXPECT_EQ(FormatDateTime("c", midnight + 1 - 0.4 * ms, locale), "3/8/26");
  // Rounds to 86,399,999 ms, the last millisecond of the day. The seconds are then cut, not
  // rounded, so the text stays at 11:59:59 of the same date.
  EXPECT_EQ(FormatDateTime("c", midnight + 1 - 0.6 * ms, locale), "3/7/26 11:59:59 pm");
}

// Here each date format names the other, which would expand without end. The third expansion
// yields nothing: the short format gives "3/7 ", then the long one "2026 ", and the short one
// inside that is left out. The blank before it stays, hence the blank at the end of both expected
// texts.
TEST(FormatDateTime, SelfReferencingDateFormatsStop) {
  LocaleValues locale;
  locale.shortDateFormat = "m/d dddddd";
  locale.longDateFormat = "yyyy ddddd";
  EXPECT_EQ(ShortDateText(OrdinalFromCivil(kDay), locale), "3/7 2026 ");
  EXPECT_EQ(FormatDateTime("dddddd", OrdinalFromCivil(kDay), locale), "2026 3/7 ");
}

// Goes from the simulated clock, which counts hundredths of a second, to the finished text. The
// time is left out for the whole first second of a day, so 0.99 s after midnight still shows the
// date alone.
TEST_F(ProcessState, DateTimeTextFromTheClock) {
  const struct {
    const char* name;
    int h, m, s, centis;
    const char* expected;
  } kCases[] = {
      {"midnight", 0, 0, 0, 0, "3/7/26"},
      {"last reading of the first second", 0, 0, 0, 99, "3/7/26"},
      {"one second after midnight", 0, 0, 1, 0, "3/7/26 12:00:01 am"},
      {"afternoon", 13, 45, 30, 50, "3/7/26 1:45:30 pm"},
      {"last reading of the day", 23, 59, 59, 99, "3/7/26 11:59:59 pm"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    clock_.set(kDay, c.h, c.m, c.s, c.centis);
    EXPECT_EQ(DateTimeText(CurrentDateTime()), c.expected);
  }
  LocaleValues dayFirst = DateLocale("dd.mm.yyyy", '.');
  dayFirst.twentyFourHour = 1;
  // Covers the fixture's locale from here to the end of the test; the readings after it must
  // follow the new order, separator and 24-hour clock without an argument.
  const ScopedLocaleValues dayFirstLocale(dayFirst);
  clock_.set(kDay, 13, 45, 30, 50);
  EXPECT_EQ(DateTimeText(CurrentDateTime()), "07.03.2026 13:45:30");
  EXPECT_EQ(ShortDateText(CurrentDate()), "07.03.2026");
}

TEST(ShortDateTextFullYear, ReadsBackAsTheSameDay) {
  const struct {
    const char* name;
    const char* format;
    char separator;
    const char* shortText;
    const char* fullYearText;
    // False where the format holds literal text, which is written out with the date but which the
    // parser does not accept.
    bool parses;
  } kCases[] = {
      {"default", "m/d/yy", '/', "3/7/26", "3/7/2026", true},
      {"day first, upper case", "DD.MM.Y", '.', "07.03.26", "07.03.2026", true},
      {"year first, already full", "yyyy-mm-dd", '-', "2026-03-07", "2026-03-07", true},
      {"quoted y kept", "m/d/yy 'yy'", '/', "3/7/26 yy", "3/7/2026 yy", false},
  };
  const TDateTime day = OrdinalFromCivil(kDay);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const LocaleValues locale = DateLocale(c.format, c.separator);
    EXPECT_EQ(ShortDateText(day, locale), c.shortText);
    const std::string full = ShortDateTextFullYear(day, locale);
    EXPECT_EQ(full, c.fullYearText);
    if (c.parses) {
      // The year 1990 is passed on purpose as one that differs from the day's, so equality shows
      // that the year came from the text.
      EXPECT_EQ(ParseShortDate(full, locale, 1990), day);
    }
  }
  // The format itself widens the same way, for showing beside the date box.
  const struct {
    const char* format;
    // A run of one or two y becomes four in the same case, so Y turns into YYYY. Runs of three or
    // more already write the full year and stay, as does a y inside quotes.
    const char* widened;
  } kFormats[] = {{"m/d/yy", "m/d/yyyy"},
                  {"DD.MM.Y", "DD.MM.YYYY"},
                  {"yyy-mm-dd", "yyy-mm-dd"},
                  {"m/d/yy 'yy'", "m/d/yyyy 'yy'"},
                  {"d/m/yyyyy", "d/m/yyyyy"}};
  for (const auto& f : kFormats) EXPECT_EQ(FullYearDateFormat(f.format), f.widened) << f.format;
  // Why the widening matters: the two-digit year reads back as 1926.
  EXPECT_EQ(ParseShortDate("3/7/26", LocaleValues{}, 2026), OrdinalFromCivil(year{1926} / March / 7));
}

// The formats as a reader is shown them: each letter run in the reader's
// letters, the order, the separators and quoted text the locale's own; the
// program's own letters leave every format as it is.
TEST(ReadableFormatTest, WritesEachPartInTheReadersLetters) {
  // Letters not set here, such as those for hours and seconds, keep their defaults. The minute can
  // be a small m because the month is a capital one; the default is n, which keeps the two apart.
  FormatLetters german;
  german.day = "T";
  german.month = "M";
  german.year = "J";
  german.minute = "m";
  FormatLetters russian;
  russian.day = "Д";
  russian.month = "М";
  russian.year = "Г";
  const struct {
    const char* format;
    // A reference, so the rows share the objects above. The rows written with FormatLetters{} bind
    // it to a temporary, which lives as long as the table only because the table is initialised
    // with braces; filled in through a constructor, the reference would dangle.
    const FormatLetters& letters;
    const char* readable;
  } kCases[] = {
      {"dd.mm.yyyy", german, "TT.MM.JJJJ"},
      {"yyyy/mm/dd", german, "JJJJ/MM/TT"},
      {"d/M/yy 'dy'", german, "T/M/JJ 'dy'"},
      {"dd.mm.yyyy", russian, "ДД.ММ.ГГГГ"},
      {"m/d/yy", FormatLetters{}, "m/d/yy"},
      {"DD-MM-yyyy", FormatLetters{}, "DD-MM-yyyy"},
      {"ddddd", german, "TTTTT"},
      {"", german, ""},
      {"'open", german, "'open"},
  };
  // A run keeps its length in letters, not bytes: "dd" becomes two Cyrillic letters of two bytes
  // each. Quoted text keeps its quotes and its letters, so the d and y of 'dy' are not replaced.
  for (const auto& c : kCases) EXPECT_EQ(ReadableDateFormat(c.format, c.letters), c.readable) << c.format;

  // The date-and-time line: the design's own words in the C locale, the
  // time in the locale's separator and clock.
  EXPECT_EQ(ReadableDateTimeFormat(LocaleValues{}, FormatLetters{}), "m/d/yy h:nn:ss am/pm");
  LocaleValues twentyFour = DateLocale("dd.mm.yyyy", '.');
  twentyFour.twentyFourHour = 1;
  // Turns the h of the line into hh; the 24-hour setting above removes the am/pm, and the
  // separator below replaces the colons. The expected text shows all three at once.
  twentyFour.leadingZeroHours = 1;
  twentyFour.timeSeparator = '.';
  EXPECT_EQ(ReadableDateTimeFormat(twentyFour, german), "TT.MM.JJJJ hh.mm.ss");
  // The format the line shows is the one its words name.
  EXPECT_EQ(DateTimeText(At(year{2027} / January / 2, 13, 4, 5), LocaleValues{}), "1/2/27 1:04:05 pm");
}

}  // namespace
}  // namespace orvanta
