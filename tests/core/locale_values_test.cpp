#include "platform/dates/locale_values.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/dates/date_text.h"
#include "platform/dates/date_time.h"
#include "platform/dates/locale_codeset.h"
#include "platform/dates/locale_intl.h"
#include "platform/dates/locale_langinfo.h"
#include "platform/dates/strftime_letters.h"
#include "platform/errors.h"
#include "platform/storage/ini_file.h"
#include "platform/utf8_text.h"
#include "support/scoped.h"
#include "support/temp_dir.h"

namespace orvanta {

void PrintTo(const LocaleValues& v, std::ostream* os) {
  *os << "{dateSeparator='" << v.dateSeparator << "' shortDateFormat=\"" << v.shortDateFormat << "\" longDateFormat=\""
      << v.longDateFormat << "\" timeSeparator='" << v.timeSeparator << "' morningText=\"" << v.morningText
      << "\" eveningText=\"" << v.eveningText << "\" leadingZeroHours=" << v.leadingZeroHours
      << " twentyFourHour=" << v.twentyFourHour << " decimalSeparator='" << v.decimalSeparator << "'}";
}

namespace {

using testing::ScopedCLocale;
using testing::TempDir;

TEST(StrftimeToLetters, MapsDateFormats) {
  struct Case {
    const char* format;
    const char* letters;
  };
  // Flags decide between one and two letters: %e, %-d and %_m give a single letter, while %0e
  // forces the padded dd. A width is skipped, however many digits it has. Conversions with no date
  // letter write nothing, but the literals around them stay, so "%H:%M" leaves just the quoted
  // colon.
  const Case cases[] = {
      // The D_FMT of common locales.
      {"%m/%d/%Y", "mm/dd/yyyy"},
      {"%d.%m.%Y", "dd.mm.yyyy"},
      {"%d/%m/%y", "dd/mm/yy"},
      {"%Y-%m-%d", "yyyy-mm-dd"},
      {"%Y. %m. %d.", "yyyy. mm. dd."},
      // Multi-byte literals hold no format letters and are copied unquoted.
      {"%Y年%m月%d日", "yyyy年mm月dd日"},
      // Composites and padding flags.
      {"%D", "mm/dd/yy"},
      {"%F", "yyyy-mm-dd"},
      {"%x", "mm/dd/yy"},
      {"%e.%-m.%Y", "d.m.yyyy"},
      {"%-d/%_m/%0e", "d/m/dd"},
      {"%Ey %EY %Od %010m", "yy yyyy dd mm"},
      // Names.
      {"%a %b %e", "ddd mmm d"},
      {"%A, %B %d", "dddd, mmmm dd"},
      {"%h", "mmm"},
      // Escapes, blanks, unknown and unfinished conversions.
      {"%d%%", "dd%"},
      {"%d%n%m%t%y", "dd mm yy"},
      {"%d%j%m%C%U", "ddmm"},
      {"%H:%M", "':'"},
      {"%d%", "dd"},
      {"%d%-", "dd"},
      {"%99999999999999999999999d", "dd"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StrftimeToLetters(c.format), c.letters) << c.format;
  }
}

TEST(StrftimeToLetters, KeepsLiteralTextLiteral) {
  struct Case {
    // std::string rather than const char*, because the last case has a NUL in the middle and a C
    // string would end there.
    std::string format;
    std::string letters;
  };
  // "it's %d" shows the quoting rules together: i is no format letter and stays bare, t is quoted,
  // the apostrophe goes inside double quotes, s is quoted again, and dd follows. "%d%d" needs the
  // empty quotes between its halves, since a plain dddd would mean the weekday name; "%d%m" needs
  // none because the letters differ.
  const Case cases[] = {
      // Any literal that the formatter would read as a letter is quoted,
      // spanning harmless characters rather than closing and reopening.
      {"%d de %B de %Y", "dd 'de' mmmm 'de' yyyy"},
      {"Day %d", "'Day' dd"},
      {"%d ymdhnstcap %m", "dd 'ymdhnstcap' mm"},
      {"%d YMDHNSTCAP %m", "dd 'YMDHNSTCAP' mm"},
      {"%d A/P %m", "dd 'A'/'P' mm"},
      {"%d g e %m", "dd g e mm"},
      // The time separator and both quote characters.
      {"%d:%m", "dd':'mm"},
      {"%d'%m", "dd\"'\"mm"},
      {"%d\"%m", "dd'\"'mm"},
      {"it's %d", "i't'\"'\"'s' dd"},
      // Conversions side by side must not merge into a longer run.
      {"%d%d", "dd''dd"},
      {"%m%B", "mm''mmmm"},
      {"%d%m", "ddmm"},
      {std::string("%d\0%m", 5), std::string("dd\0mm", 5)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StrftimeToLetters(c.format), c.letters) << c.format;
  }
}

// The letters, run through the program's own formatter, must write what
// strftime writes; the C locale's names are the formatter's English ones.
TEST(StrftimeToLetters, FormatsAsStrftimeDoes) {
  // strftime takes its month and day names from the current locale, so the locale is fixed before
  // any expected text is made.
  const ScopedCLocale c("C");
  ASSERT_TRUE(c.ok());
  std::tm tm{};
  // tm_year counts from 1900 and tm_mon from 0, so 11 is December. strftime does not work out the
  // weekday from the date: tm_wday has to agree by hand with the 25 December 2024 encoded below, a
  // Wednesday, which is 3.
  tm.tm_year = 2024 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 25;
  tm.tm_wday = 3;
  const char* formats[] = {
      "%d de %B de %Y", "it's %A",      "%d\"%m'%y", "%d%d %m%B",    "%a%A%b%h",
      "Day %a, %b %Y",  "%F",           "%D",        "%Y年%m月%d日", "%d A/P AM/PM ampm %m",
      "%d:%m",          "hms tc zq %Y", "'\"'\"",
  };
  const LocaleValues locale;  // '/' and ':' as separators, as written
  for (const char* format : formats) {
    char expected[128];
    // strftime returns 0 when the result does not fit and also when it is empty, so a format added
    // above must produce some text, shorter than 128 bytes.
    ASSERT_GT(std::strftime(expected, sizeof expected, format, &tm), 0u) << format;
    EXPECT_EQ(FormatDateTime(StrftimeToLetters(format), EncodeDate(2024, 12, 25), locale), expected) << format;
  }
}

// Builds an expected value from the defaults plus the edits given. Fields an edit does not mention
// are thus compared with their defaults too. The parameter is a plain function pointer, so the
// lambdas passed in cannot capture.
LocaleValues With(void (*edit)(LocaleValues&)) {
  LocaleValues v;
  edit(v);
  return v;
}

TEST(LocaleFromLangInfo, MapsLocales) {
  struct Case {
    const char* name;
    LangInfo info;
    LocaleValues expected;
  };
  const Case cases[] = {
      {"C locale ignores what it reports", {"%d.%m.%Y", "%H:%M:%S", "", "", ",", true}, LocaleValues{}},
      {"nothing reported", {"", "", "", "", "", false}, LocaleValues{}},
      {"de_DE: 24-hour with empty AM/PM, comma radix",
       {"%d.%m.%Y", "%T", "", "", ",", false},
       With([](LocaleValues& v) {
         v.dateSeparator = '.';
         v.shortDateFormat = "dd.mm.yyyy";
         v.twentyFourHour = 1;
         v.leadingZeroHours = 1;
         v.decimalSeparator = ',';
       })},
      {"en_US: %r", {"%m/%d/%Y", "%r", "AM", "PM", ".", false}, With([](LocaleValues& v) {
         v.shortDateFormat = "mm/dd/yyyy";
         v.leadingZeroHours = 1;
         v.morningText = "AM";
         v.eveningText = "PM";
       })},
      {"12-hour %I:%M:%S %p", {"%d/%m/%y", "%I:%M:%S %p", "a.m.", "p.m.", ".", false}, With([](LocaleValues& v) {
         v.shortDateFormat = "dd/mm/yy";
         v.leadingZeroHours = 1;
         v.morningText = "a.m.";
         v.eveningText = "p.m.";
       })},
      {"12-hour without leading zero", {"%D", "%l:%M %p", "", "", ".", false}, With([](LocaleValues& v) {
         v.shortDateFormat = "mm/dd/yy";
       })},
      {"24-hour without leading zero, '.' time separator, %F separator",
       {"%F", "%k.%M.%S", "", "", ".", false},
       With([](LocaleValues& v) {
         v.dateSeparator = '-';
         v.shortDateFormat = "yyyy-mm-dd";
         v.timeSeparator = '.';
         v.twentyFourHour = 1;
       })},
      {"%-I is unpadded", {"%d.%m.%y", "%-I.%M %p", "vm", "nm", ",", false}, With([](LocaleValues& v) {
         v.dateSeparator = '.';
         v.shortDateFormat = "dd.mm.yy";
         v.timeSeparator = '.';
         v.morningText = "vm";
         v.eveningText = "nm";
         v.decimalSeparator = ',';
       })},
      {"%-H is unpadded", {"%Y/%m/%d", "%-H:%M", "", "", ".", false}, With([](LocaleValues& v) {
         v.shortDateFormat = "yyyy/mm/dd";
         v.twentyFourHour = 1;
       })},
      {"ja_JP: unit characters give a numeric form, whole AM/PM texts",
       {"%Y年%m月%d日", "%H時%M分%S秒", "午前", "午後中", "٫", false},
       With([](LocaleValues& v) {
         v.shortDateFormat = "yyyy/mm/dd";
         v.twentyFourHour = 1;
         v.leadingZeroHours = 1;
         v.morningText = "午前";
         v.eveningText = "午後中";
         // The Arabic decimal separator is two bytes.
       })},
      {"names and words give a numeric form; the locale's texts are not cut",
       {"%A, %d de %B de %Y", "%H:%M", "forenoon", "afternoon", ",", false},
       With([](LocaleValues& v) {
         v.shortDateFormat = "dd/mm/yyyy";
         v.twentyFourHour = 1;
         v.leadingZeroHours = 1;
         v.morningText = "forenoon";
         v.eveningText = "afternoon";
         v.decimalSeparator = ',';
       })},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocaleFromLangInfo(c.info), c.expected) << c.name;
  }
}

TEST(ReadLangInfo, RecognisesTheCLocale) {
  const ScopedCLocale c("C");
  ASSERT_TRUE(c.ok());
  const LangInfo info = ReadLangInfo();
  EXPECT_TRUE(info.isCOrPosix);
  EXPECT_EQ(info.dFmt, "%m/%d/%y");
  // The C locale's own date format has a two-digit year, yet the result must equal the defaults:
  // the isCOrPosix flag outweighs the reported formats.
  EXPECT_EQ(LocaleFromLangInfo(info), LocaleValues{});

  // Without a win.ini the values come from this same C locale.
  const TempDir dir;
  EXPECT_EQ(LoadLocaleValues(dir.path().string()), LocaleValues{});
}

// The locale's own first of day, month and year in a strftime format: 'd',
// 'm' or 'y', or '\0' when it names none.
char FirstPartOf(std::string_view format) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    // j moves past flags, then width digits, then an E or O modifier, to reach the conversion
    // letter. In "%-d" it goes from '-' to 'd'.
    std::size_t j = i + 1;
    while (j < format.size() && std::string_view("-_0^#").find(format[j]) != std::string_view::npos) ++j;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9') ++j;
    if (j < format.size() && (format[j] == 'E' || format[j] == 'O')) ++j;
    if (j >= format.size()) return '\0';
    switch (format[j]) {
      case 'd':
      case 'e':
        return 'd';
      case 'm':
      case 'b':
      case 'B':
      case 'h':
      // %D means %m/%d/%y and so starts with the month; %F below means %Y-%m-%d and starts with
      // the year.
      case 'D':
        return 'm';
      case 'y':
      case 'Y':
      case 'F':
        return 'y';
      default:
        // Resumes after the whole conversion. For "%%d" this steps over the second '%', so the d
        // is taken as literal text and not as a day.
        i = j;
        break;
    }
  }
  return '\0';
}

// The first of y, m and d in the short date format, as the parser looks.
char FirstLetterOf(std::string_view shortDate) {
  for (char c : shortDate) {
    // Lowers ASCII letters by hand, so the result does not depend on the locale under test.
    const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == 'y' || lower == 'm' || lower == 'd') return lower;
  }
  return '\0';
}

// Why the values fail the first-run promise, or empty when they keep it:
// the full-year text the program writes for a date reads back as that date,
// the format puts the locale's own first part first, and every text is
// UTF-8. Years below 100 read back in the 1900s, as the parser adds 1900 to
// a year of 0..99 whatever its digits.
std::string ReadBackFailure(const LocaleValues& v, std::string_view dFmt) {
  std::ostringstream why;
  std::vector<std::chrono::year_month_day> dates;
  const std::pair<unsigned, unsigned> monthDays[] = {{1, 1}, {2, 28}, {3, 4}, {5, 12}, {10, 11}, {12, 31}};
  for (int year : {1, 9, 10, 99, 100, 101, 999, 1000, 1899, 1900, 1999, 2000, 2024, 2100, 5000, 9999}) {
    for (auto [month, day] : monthDays)
      dates.emplace_back(std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day});
  }
  dates.emplace_back(std::chrono::year{2024}, std::chrono::month{2}, std::chrono::day{29});
  dates.push_back(CivilFromOrdinal(static_cast<int32_t>(CurrentDate())));
  for (const auto& ymd : dates) {
    const TDateTime date = OrdinalFromCivil(ymd);
    const std::string text = ShortDateTextFullYear(date, v);
    const int year = static_cast<int>(ymd.year());
    const TDateTime expected =
        year < 100 ? EncodeDate(year + 1900, static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()))
                   : date;
    try {
      if (ParseShortDate(text, v, 2024) != expected) why << "'" << text << "' reads back as another day; ";
    } catch (const EConvertError& error) {
      why << error.what() << "; ";
    }
    if (!IsValidUtf8(text)) why << "text not UTF-8; ";
    if (!why.str().empty()) break;  // the first date that fails tells enough
  }
  const char first = FirstPartOf(dFmt);
  if (first != '\0' && FirstLetterOf(v.shortDateFormat) != first) why << "order: '" << first << "' is not first; ";
  if (CutToCharacters(v.shortDateFormat, 15) != v.shortDateFormat) why << "format longer than its holder; ";
  const std::string afternoon = DateTimeText(EncodeDate(2024, 12, 25) + 0.6, v);
  for (const std::string* text : {&v.shortDateFormat, &v.morningText, &v.eveningText, &afternoon}) {
    if (!IsValidUtf8(*text)) why << "'" << *text << "' not UTF-8; ";
  }
  return why.str();
}

// The locales that matter, read as the program reads them: the format in
// force, the whole afternoon text, and the first-run promise.
TEST(LoadLocaleValues, ReadsEveryLocaleSoItsOwnDateReadsBack) {
  struct Case {
    const char* name;
    const char* shortDate;
    char separator;
    const char* afternoon;
  };
  const Case cases[] = {
      {"ja_JP.utf8", "yyyy/mm/dd", '/', "午後"}, {"ja_JP.eucjp", "yyyy/mm/dd", '/', "午後"},
      {"zh_CN.utf8", "yyyy/mm/dd", '/', "下午"}, {"zh_CN", "yyyy/mm/dd", '/', "下午"},  // GB2312
      {"ko_KR.utf8", "yyyy/mm/dd", '/', "오후"}, {"nb_NO.utf8", "dd.mm.yyyy", '.', "pm"},
      {"lv_LV.utf8", "yyyy.mm.dd", '.', "pm"},   {"ce_RU", "yyyy.mm.dd", '.', "pm"},
      {"ar_EG.utf8", "dd/mm/yyyy", '/', "م"},    {"hi_IN", "d/m/yy", '/', "अपराह्न"},
      {"en_PH.utf8", "dd/mm/yyyy", '/', "PM"},   {"el_GR", "dd/mm/yyyy", '/', "μμ"},  // ISO-8859-7
      {"de_DE.utf8", "dd.mm.yyyy", '.', "pm"},   {"de_DE", "dd.mm.yyyy", '.', "pm"},  // ISO-8859-1
      {"en_US.utf8", "mm/dd/yyyy", '/', "PM"},   {"en_GB.utf8", "dd/mm/yy", '/', "pm"},
      {"fr_FR.utf8", "dd/mm/yyyy", '/', "pm"},
  };
  for (const Case& c : cases) {
    const ScopedCLocale locale(c.name);
    ASSERT_TRUE(locale.ok()) << c.name << " is missing: the tests need Debian's locales-all";
    const LocaleValues v = LoadLocaleValues("");
    EXPECT_EQ(v.shortDateFormat, c.shortDate) << c.name;
    EXPECT_EQ(v.dateSeparator, c.separator) << c.name;
    EXPECT_EQ(v.eveningText, c.afternoon) << c.name;
    EXPECT_EQ(ReadBackFailure(v, ReadLangInfo().dFmt), "") << c.name;
  }
}

// The toolkit moves a legacy locale's character type to UTF-8 at start-up
// and leaves the time texts in their own codeset: the codeset to convert
// from is the time locale's, not the character type's.
TEST(LoadLocaleValues, ConvertsFromTheTimeLocalesCodeset) {
  const ScopedCLocale locale("el_GR");
  ASSERT_TRUE(locale.ok()) << "the tests need Debian's locales-all";
  ASSERT_NE(std::setlocale(LC_CTYPE, "el_GR.UTF-8"), nullptr);
  EXPECT_EQ(LoadLocaleValues("").eveningText, "μμ");
}

TEST(LoadLocaleValues, EveryInstalledLocaleReadsItsOwnDateBack) {
  std::vector<std::string> names;
  if (FILE* list = popen("locale -a", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, list) != nullptr) {
      std::string name(line);
      while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
      if (!name.empty()) names.push_back(name);
    }
    pclose(list);
  }
  // Debian's locales-all brings some five hundred.
  ASSERT_GT(names.size(), 100u) << "the tests need Debian's locales-all";
  for (const std::string& name : names) {
    const ScopedCLocale locale(name.c_str());
    if (!locale.ok()) {
      ADD_FAILURE() << name << " is listed but cannot be set";
      continue;
    }
    const LocaleValues v = LoadLocaleValues("");
    EXPECT_EQ(ReadBackFailure(v, ReadLangInfo().dFmt), "") << name << ": " << v.shortDateFormat;
  }
}

TEST(LocaleTextToUtf8, ConvertsLegacyCodesets) {
  struct Case {
    std::string text;
    const char* codeset;
    const char* expected;
  };
  // The same bytes EC EC appear twice: in ISO-8859-7 they are two letters, but in UTF-8 EC opens a
  // three-byte sequence and needs continuation bytes, so the whole text is dropped. ANSI_X3.4-1968
  // is the name glibc reports for plain ASCII.
  const Case cases[] = {
      {"\xEC\xEC", "ISO-8859-7", "μμ"},
      {"\xB8\xE1\xB8\xE5", "EUC-JP", "午後"},
      {"\xCF\xC2\xCE\xE7", "GB2312", "下午"},
      {"\xF0\xCF", "KOI8-R", "По"},
      {"PM", "ANSI_X3.4-1968", "PM"},
      {"μμ", "UTF-8", "μμ"},
      // What cannot be converted is dropped, so the default applies.
      {"\xEC\xEC", "UTF-8", ""},
      {"\xFF\xFF", "EUC-JP", ""},
      {"PM", "NO-SUCH-CODESET", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocaleTextToUtf8(c.text, c.codeset), c.expected) << c.codeset;
  }
}

TEST(LocaleFromIntl, ReadsTheIntlSection) {
  const IniFile all = IniFile::FromContent(
      "[other]\nsDate=x\n"
      "[intl]\nsDate=.-\nsShortDate=dd.MM.yyyy\nsLongDate=dddd, d. MMMM yyyy\nsTime=.\n"
      "s1159=vorm\ns2359=nachm\niTLZero=1\niTime=1\nsDecimal=,\n");
  EXPECT_EQ(LocaleFromIntl(all), With([](LocaleValues& v) {
              v.dateSeparator = '.';
              v.shortDateFormat = "dd.MM.yyyy";
              v.longDateFormat = "dddd, d. MMMM yyyy";
              v.timeSeparator = '.';
              v.morningText = "vorm";
              v.eveningText = "nachm";
              v.leadingZeroHours = 1;
              v.twentyFourHour = 1;
              v.decimalSeparator = ',';
            }));

  const IniFile empty = IniFile::FromContent(
      "[intl]\nsDate=\nsShortDate=\nsLongDate=\nsTime=\ns1159=\ns2359=\niTLZero=\niTime=abc\nsDecimal=\n");
  EXPECT_EQ(LocaleFromIntl(empty), LocaleValues{});
  EXPECT_EQ(LocaleFromIntl(IniFile::FromContent("")), LocaleValues{});

  const IniFile long_ = IniFile::FromContent(
      "[intl]\nsShortDate=dd/mm/yyyy      'and more'\n"
      "sLongDate=dddd, mmmm d, yyyy 'is a long date'\n"
      "s1159=morning!\ns2359=afternoon\niTime=2\n");
  EXPECT_EQ(LocaleFromIntl(long_), With([](LocaleValues& v) {
              // Cut, it reads back: only blanks follow the year.
              v.shortDateFormat = "dd/mm/yyyy     ";
              v.longDateFormat = "dddd, mmmm d, yyyy 'is a long d";
              v.morningText = "morning";
              v.eveningText = "afterno";
              v.twentyFourHour = 2;
            }));
}

// A short date format whose own dates do not read back would have the
// program refuse the date of birth it offered: it gives way to the numeric
// form in its own order, with the character between its first two parts.
TEST(LocaleFromIntl, FormatThatDoesNotReadItsDatesBackGivesWayToTheNumericForm) {
  struct Case {
    const char* intl;
    const char* shortDate;  // nullptr: kept as written
    char separator;
  };
  const Case cases[] = {
      {"sShortDate=mmm-mmm", "mm-dd-yyyy", '-'},
      {"sShortDate=%-dd-yyyyy-%-mmm", "dd-mm-yyyy", '-'},
      {"sShortDate=dddd d mmmm yyyy", "dd/mm/yyyy", '/'},
      {"sShortDate='Born' yyyy/m/d", "yyyy/mm/dd", '/'},
      {"sDate=.\nsShortDate=mmmm/yyyy", "mm.dd.yyyy", '.'},
      // Dashes where the separator is the default "/".
      {"sShortDate=yyyy-mm-dd", "yyyy-mm-dd", '-'},
      // A separator the parser takes for a digit.
      {"sDate=1\nsShortDate=d/m/yy", "dd/mm/yyyy", '/'},
      {"sShortDate=yy", "yyyy/mm/dd", '/'},
      {"sShortDate=d-h-m", "dd/mm/yyyy", '/'},
      // No day, month or year at all: the defaults.
      {"sShortDate=hh:nn", "m/d/yy", '/'},
      {"sShortDate=\"abc\"", "m/d/yy", '/'},
      // Formats that read back stay as written.
      {"sDate=.\nsShortDate=dd.MM.yyyy", nullptr, '.'},
      {"sDate=-\nsShortDate=yyyy-mm-dd", nullptr, '-'},
      {"sShortDate=d/m/yy", nullptr, '/'},
      {"sShortDate=m/d/yyyy' '", nullptr, '/'},
  };
  for (const Case& c : cases) {
    const IniFile ini = IniFile::FromContent(std::string("[intl]\n") + c.intl + "\n");
    std::string replaced;
    const LocaleValues v = LocaleFromIntl(ini, &replaced);
    // As the holder keeps it: the first 15 characters.
    const std::string written(CutToCharacters(ini.readString("intl", "sShortDate", ""), 15));
    EXPECT_EQ(v.shortDateFormat, c.shortDate ? c.shortDate : written) << c.intl;
    EXPECT_EQ(v.dateSeparator, c.separator) << c.intl;
    EXPECT_EQ(replaced, c.shortDate ? written : "") << c.intl;
    EXPECT_EQ(ReadBackFailure(v, ""), "") << c.intl;
    // The date the box is offered is one the parser takes.
    const TDateTime today = EncodeDate(2038, 1, 19);
    EXPECT_EQ(ParseShortDate(ShortDateTextFullYear(today, v), v, 2038), today) << c.intl;
  }
}

TEST(LoadLocaleValues, PrefersWinIniInTheSettingsDirectory) {
  const TempDir dir;
  {
    std::ofstream out(dir.path() / "win.ini");
    out << "[intl]\nsDate=-\nsShortDate=yyyy-mm-dd\niTime=1\n";
  }
  EXPECT_EQ(LoadLocaleValues(dir.path().string()), With([](LocaleValues& v) {
              v.dateSeparator = '-';
              v.shortDateFormat = "yyyy-mm-dd";
              v.twentyFourHour = 1;
            }));
}

TEST(TimeFormats, BuiltFromLeadingZeroAndClock) {
  struct Case {
    int leadingZeroHours;
    int twentyFourHour;
    const char* longFormat;
    const char* shortFormat;
  };
  const Case cases[] = {
      {0, 0, "h:mm:ss AMPM", "h:mm AMPM"},
      {1, 0, "hh:mm:ss AMPM", "hh:mm AMPM"},
      {0, 1, "h:mm:ss", "h:mm"},
      {5, -1, "hh:mm:ss", "hh:mm"},
  };
  for (const Case& c : cases) {
    LocaleValues v;
    v.leadingZeroHours = c.leadingZeroHours;
    v.twentyFourHour = c.twentyFourHour;
    EXPECT_EQ(LongTimeFormat(v), c.longFormat) << c.leadingZeroHours << "," << c.twentyFourHour;
    EXPECT_EQ(ShortTimeFormat(v), c.shortFormat) << c.leadingZeroHours << "," << c.twentyFourHour;
  }
}

}  // namespace
}  // namespace orvanta
