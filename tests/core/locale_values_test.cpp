#include "platform/locale_values.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include "platform/date_text.h"
#include "platform/date_time.h"
#include "platform/ini_file.h"
#include "platform/settings_dir.h"

namespace orvanta {

void PrintTo(const LocaleValues& v, std::ostream* os) {
  *os << "{sDate='" << v.sDate << "' sShortDate=\"" << v.sShortDate << "\" sLongDate=\"" << v.sLongDate
      << "\" sTime='" << v.sTime << "' s1159=\"" << v.s1159 << "\" s2359=\"" << v.s2359
      << "\" iTLZero=" << v.iTLZero << " iTime=" << v.iTime << " sDecimal='" << v.sDecimal << "'}";
}

namespace {

// A fresh directory under the system temp directory, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-locale-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(StrftimeToLetters, MapsDateFormats) {
  struct Case {
    const char* format;
    const char* letters;
  };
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
    std::string format;
    std::string letters;
  };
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
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  std::tm tm{};
  tm.tm_year = 2024 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 25;
  tm.tm_wday = 3;
  const char* formats[] = {
      "%d de %B de %Y", "it's %A", "%d\"%m'%y", "%d%d %m%B", "%a%A%b%h",
      "Day %a, %b %Y", "%F", "%D", "%Y年%m月%d日", "%d A/P AM/PM ampm %m",
      "%d:%m", "hms tc zq %Y", "'\"'\"",
  };
  const LocaleValues locale;  // '/' and ':' as separators, as written
  for (const char* format : formats) {
    char expected[128];
    ASSERT_GT(std::strftime(expected, sizeof expected, format, &tm), 0u) << format;
    EXPECT_EQ(FormatDateTime(StrftimeToLetters(format), EncodeDate(2024, 12, 25), locale), expected) << format;
  }
  std::setlocale(LC_ALL, saved.c_str());
}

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
      {"C locale ignores what it reports",
       {"%d.%m.%Y", "%H:%M:%S", "", "", ",", true},
       LocaleValues{}},
      {"nothing reported",
       {"", "", "", "", "", false},
       LocaleValues{}},
      {"de_DE: 24-hour with empty AM/PM, comma radix",
       {"%d.%m.%Y", "%T", "", "", ",", false},
       With([](LocaleValues& v) {
         v.sDate = '.';
         v.sShortDate = "dd.mm.yyyy";
         v.iTime = 1;
         v.iTLZero = 1;
         v.sDecimal = ',';
       })},
      {"en_US: %r",
       {"%m/%d/%Y", "%r", "AM", "PM", ".", false},
       With([](LocaleValues& v) {
         v.sShortDate = "mm/dd/yyyy";
         v.iTLZero = 1;
         v.s1159 = "AM";
         v.s2359 = "PM";
       })},
      {"12-hour %I:%M:%S %p",
       {"%d/%m/%y", "%I:%M:%S %p", "a.m.", "p.m.", ".", false},
       With([](LocaleValues& v) {
         v.sShortDate = "dd/mm/yy";
         v.iTLZero = 1;
         v.s1159 = "a.m.";
         v.s2359 = "p.m.";
       })},
      {"12-hour without leading zero",
       {"%D", "%l:%M %p", "", "", ".", false},
       With([](LocaleValues& v) { v.sShortDate = "mm/dd/yy"; })},
      {"24-hour without leading zero, '.' time separator, %F separator",
       {"%F", "%k.%M.%S", "", "", ".", false},
       With([](LocaleValues& v) {
         v.sDate = '-';
         v.sShortDate = "yyyy-mm-dd";
         v.sTime = '.';
         v.iTime = 1;
       })},
      {"%-I is unpadded",
       {"%d.%m.%y", "%-I.%M %p", "vm", "nm", ",", false},
       With([](LocaleValues& v) {
         v.sDate = '.';
         v.sShortDate = "dd.mm.yy";
         v.sTime = '.';
         v.s1159 = "vm";
         v.s2359 = "nm";
         v.sDecimal = ',';
       })},
      {"%-H is unpadded",
       {"%Y/%m/%d", "%-H:%M", "", "", ".", false},
       With([](LocaleValues& v) {
         v.sShortDate = "yyyy/mm/dd";
         v.iTime = 1;
       })},
      {"ja_JP: multi-byte separators keep the defaults, cut on a character boundary",
       {"%Y年%m月%d日", "%H時%M分%S秒", "午前", "午後中", "٫", false},
       With([](LocaleValues& v) {
         v.sShortDate = "yyyy年mm月dd";
         v.iTime = 1;
         v.iTLZero = 1;
         v.s1159 = "午前";
         v.s2359 = "午後";
         // The Arabic decimal separator is two bytes.
       })},
      {"long texts are cut to their holders",
       {"%A, %d de %B de %Y", "%H:%M", "forenoon", "afternoon", ",", false},
       With([](LocaleValues& v) {
         v.sDate = ',';
         v.sShortDate = "dddd, dd 'de' m";
         v.iTime = 1;
         v.iTLZero = 1;
         v.s1159 = "forenoo";
         v.s2359 = "afterno";
         v.sDecimal = ',';
       })},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocaleFromLangInfo(c.info), c.expected) << c.name;
  }
}

TEST(ReadLangInfo, RecognisesTheCLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  const LangInfo info = ReadLangInfo();
  EXPECT_TRUE(info.isCOrPosix);
  EXPECT_EQ(info.dFmt, "%m/%d/%y");
  EXPECT_EQ(LocaleFromLangInfo(info), LocaleValues{});

  // Without a win.ini the values come from this same C locale.
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  EXPECT_EQ(LoadLocaleValues(dir.path().string()), LocaleValues{});
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(LocaleFromIntl, ReadsTheIntlSection) {
  const IniFile all = IniFile::FromContent(
      "[other]\nsDate=x\n"
      "[intl]\nsDate=.-\nsShortDate=dd.MM.yyyy\nsLongDate=dddd, d. MMMM yyyy\nsTime=.\n"
      "s1159=vorm\ns2359=nachm\niTLZero=1\niTime=1\nsDecimal=,\n");
  EXPECT_EQ(LocaleFromIntl(all), With([](LocaleValues& v) {
              v.sDate = '.';
              v.sShortDate = "dd.MM.yyyy";
              v.sLongDate = "dddd, d. MMMM yyyy";
              v.sTime = '.';
              v.s1159 = "vorm";
              v.s2359 = "nachm";
              v.iTLZero = 1;
              v.iTime = 1;
              v.sDecimal = ',';
            }));

  const IniFile empty = IniFile::FromContent(
      "[intl]\nsDate=\nsShortDate=\nsLongDate=\nsTime=\ns1159=\ns2359=\niTLZero=\niTime=abc\nsDecimal=\n");
  EXPECT_EQ(LocaleFromIntl(empty), LocaleValues{});
  EXPECT_EQ(LocaleFromIntl(IniFile::FromContent("")), LocaleValues{});

  const IniFile long_ = IniFile::FromContent(
      "[intl]\nsShortDate=dd/mm/yyyy 'and more'\n"
      "sLongDate=dddd, mmmm d, yyyy 'is a long date'\n"
      "s1159=morning!\ns2359=afternoon\niTime=2\n");
  EXPECT_EQ(LocaleFromIntl(long_), With([](LocaleValues& v) {
              v.sShortDate = "dd/mm/yyyy 'and";
              v.sLongDate = "dddd, mmmm d, yyyy 'is a long d";
              v.s1159 = "morning";
              v.s2359 = "afterno";
              v.iTime = 2;
            }));
}

TEST(LoadLocaleValues, PrefersWinIniInTheSettingsDirectory) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  {
    std::ofstream out(dir.path() / "win.ini");
    out << "[intl]\nsDate=-\nsShortDate=yyyy-mm-dd\niTime=1\n";
  }
  EXPECT_EQ(LoadLocaleValues(dir.path().string()), With([](LocaleValues& v) {
              v.sDate = '-';
              v.sShortDate = "yyyy-mm-dd";
              v.iTime = 1;
            }));
}

TEST(SettingsDirectory, FollowsXdgThenHomeThenThePasswordDatabase) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    const char* name;
    Env env;
    std::optional<std::string> passwordHome;
    std::string expected;
  };
  const Case cases[] = {
      {"XDG set", {{"XDG_CONFIG_HOME", "/x/conf"}, {"HOME", "/home/u"}}, "/home/p", "/x/conf/orvanta"},
      {"XDG with trailing slash", {{"XDG_CONFIG_HOME", "/x/conf/"}}, std::nullopt, "/x/conf/orvanta"},
      {"XDG empty", {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}, "/home/p", "/home/u/.config/orvanta"},
      {"XDG relative", {{"XDG_CONFIG_HOME", "conf"}, {"HOME", "/home/u"}}, std::nullopt, "/home/u/.config/orvanta"},
      {"only HOME", {{"HOME", "/home/u"}}, "/home/p", "/home/u/.config/orvanta"},
      {"HOME empty", {{"XDG_CONFIG_HOME", "rel"}, {"HOME", ""}}, "/home/p", "/home/p/.config/orvanta"},
      {"HOME unset", {}, "/home/p", "/home/p/.config/orvanta"},
      {"no home anywhere", {{"HOME", ""}}, std::nullopt, ""},
      {"password home empty", {}, "", ""},
      {"password home relative", {}, "home", ""},
      // File names are bytes: a home that is not UTF-8 comes back unchanged.
      {"HOME not UTF-8", {{"HOME", "/home/j\xF6rg"}}, std::nullopt, "/home/j\xF6rg/.config/orvanta"},
      {"XDG not UTF-8", {{"XDG_CONFIG_HOME", "/c\xFF\xFE"}}, std::nullopt, "/c\xFF\xFE/orvanta"},
  };
  for (const Case& c : cases) {
    const EnvLookup env = [&c](const char* name) -> std::optional<std::string> {
      const auto found = c.env.find(name);
      if (found == c.env.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(SettingsDirectory(env, [&c] { return c.passwordHome; }), c.expected) << c.name;
  }
  EXPECT_EQ(SettingsDirectory(EnvLookup{}), "");
  EXPECT_EQ(SettingsDirectory(EnvLookup{}, [] { return std::optional<std::string>("/home/p"); }),
            "/home/p/.config/orvanta");
}

TEST(SettingsDirectory, ThePasswordDatabaseKnowsTheRunningUser) {
  const auto home = PasswordDatabaseHome();
  ASSERT_TRUE(home.has_value());
  EXPECT_FALSE(home->empty());
}

TEST(EnsureDirectory, CreatesParentsAndReportsFailure) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const std::filesystem::path nested = dir.path() / "a" / "b" / "orvanta";
  EXPECT_TRUE(EnsureDirectory(nested.string()));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(EnsureDirectory(nested.string()));  // already there

  const std::filesystem::path file = dir.path() / "file";
  std::ofstream(file) << "x";
  EXPECT_FALSE(EnsureDirectory((file / "sub").string()));
  EXPECT_FALSE(EnsureDirectory(file.string()));
  EXPECT_FALSE(EnsureDirectory(""));
}

TEST(TimeFormats, BuiltFromLeadingZeroAndClock) {
  struct Case {
    int iTLZero;
    int iTime;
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
    v.iTLZero = c.iTLZero;
    v.iTime = c.iTime;
    EXPECT_EQ(LongTimeFormat(v), c.longFormat) << c.iTLZero << "," << c.iTime;
    EXPECT_EQ(ShortTimeFormat(v), c.shortFormat) << c.iTLZero << "," << c.iTime;
  }
}

}  // namespace
}  // namespace orvanta
