/*
 * Checks the path settings take between an INI file and the program: read into a StoredSettings,
 * the clock's part taken out with ClockSettingsOf and put back with PutClockSettings, and the
 * whole written again. The reading tables parse text held in memory and compare a whole struct, so
 * a value that lands in the wrong field fails too. The writing tests use a file in a temporary
 * directory and look at its text before reading it back. Limits are applied on reading and in
 * PutClockSettings, while WriteStoredSettings writes the number it is given.
 */
#include "settings/store/stored_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/errors.h"
#include "platform/storage/ini_file.h"
#include "support/scoped.h"
#include "support/settings_keys.h"
#include "support/temp_dir.h"

namespace orvanta {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// StoredSettings; inside the unnamed namespace below it would not be found. A format of -1 in the
// output means that none is set.
void PrintTo(const StoredSettings& s, std::ostream* os) {
  *os << "{top=" << s.windowTop << " left=" << s.windowLeft << " width=" << s.clientWidth
      << " height=" << s.clientHeight << " dateOfBirth=\"" << s.dateOfBirth << "\" life=" << s.lifeExpectancy
      << " format=" << (s.outputFormat ? int(*s.outputFormat) : -1) << " panel=" << s.panelWidth << "}";
}

namespace {

using testing::TempDir;

// Handed to every read as the date of birth to fall back on, so the expected values don't depend
// on the day the tests run.
constexpr std::string_view kToday = "3/15/1998";

// The defaults with one change, as a row of the table reads best.
StoredSettings Defaults(void (*edit)(StoredSettings&) = [](StoredSettings&) {}) {
  StoredSettings s;
  // A read takes its fallback date from the caller, so the expected struct needs the same one.
  s.dateOfBirth = kToday;
  // The parameter is a plain function pointer, which accepts only lambdas without captures; a row
  // therefore writes its values out as literals.
  edit(s);
  return s;
}

// Binary mode keeps line ends as they are on disk, so comparisons are byte for byte. A file that
// can't be opened gives an empty string, which then fails against the expected text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Two kinds of bad value are kept apart: text that is no number gives the default, a number out of
// range is clamped. So abc changes nothing, 500 becomes 200, and -$10, hexadecimal for -16,
// becomes 1. Only the section with the empty name counts; the same keys under [other] are ignored.
TEST(ReadStoredSettings, LoadsEachEntryWithItsDefaultAndForm) {
  const struct {
    const char* name;
    const char* file;
    StoredSettings expected;
  } kCases[] = {
      {"empty file", "", Defaults()},
      {"no [] section", "[other]\nlife_expectancy=80\nwindow_top_posn=1\n", Defaults()},
      {"life expectancy 500 clamps", "[]\nlife_expectancy=500\n",
       Defaults([](StoredSettings& s) { s.lifeExpectancy = 200; })},
      {"life expectancy 0 clamps", "[]\nlife_expectancy=0\n",
       Defaults([](StoredSettings& s) { s.lifeExpectancy = 1; })},
      {"life expectancy -$10 clamps", "[]\nlife_expectancy=-$10\n",
       Defaults([](StoredSettings& s) { s.lifeExpectancy = 1; })},
      {"life expectancy abc is the default", "[]\nlife_expectancy=abc\n", Defaults()},
      {"life expectancy in range", "[]\nlife_expectancy=80\n",
       Defaults([](StoredSettings& s) { s.lifeExpectancy = 80; })},
      {"top 0x40", "[]\nwindow_top_posn=0x40\n", Defaults([](StoredSettings& s) { s.windowTop = 64; })},
      {"top $40", "[]\nwindow_top_posn=$40\n", Defaults([](StoredSettings& s) { s.windowTop = 64; })},
      {"top with a trailing blank is the default", "[]\nwindow_top_posn=64 \n", Defaults()},
      {"top with leading blanks", "[]\nwindow_top_posn=  64\n", Defaults([](StoredSettings& s) { s.windowTop = 64; })},
      {"empty value is the default", "[]\nwindow_top_posn=\n", Defaults()},
      {"positions and sizes keep their low 16 bits",
       "[]\nwindow_top_posn=-5\nwindow_left_posn=65636\nwindow_ClientWidth=$FFFF\n"
       "window_ClientHeight=$18000\nPanel1.Width=$FFFF00C8\n",
       Defaults([](StoredSettings& s) {
         // Fits in a signed 16-bit number, so the cut leaves it alone.
         s.windowTop = -5;
         // 65636 - 65536 = 100. The row after this one gives life_expectancy the same number and
         // expects 200: that entry is clamped without being cut first, which would have left 100.
         s.windowLeft = 100;
         // $FFFF has all 16 bits set, which is -1 as a signed number.
         s.clientWidth = -1;
         // $18000 loses its top bit and leaves $8000, the lowest signed 16-bit number.
         s.clientHeight = -32768;
         // Only $00C8 remains, which is 200.
         s.panelWidth = 200;
       })},
      {"life expectancy takes the whole value", "[]\nlife_expectancy=65636\n",
       Defaults([](StoredSettings& s) { s.lifeExpectancy = 200; })},
      {"Colon_RadioButton=yes is the default", "[]\nColon_RadioButton=yes\nYDHMS_RadioButton=yes\n", Defaults()},
      {"booleans: any other number is true", "[]\nColon_RadioButton=0\nYDHMS_RadioButton=-7\n",
       Defaults([](StoredSettings& s) { s.outputFormat = OutputFormat::Letters; })},
      // The buttons' entries applied in order, as the dialog's buttons were:
      // both true is the letters format, both false no format.
      {"both true is letters", "[]\nColon_RadioButton=1\nYDHMS_RadioButton=1\n",
       Defaults([](StoredSettings& s) { s.outputFormat = OutputFormat::Letters; })},
      {"both false is no format", "[]\nColon_RadioButton=0\nYDHMS_RadioButton=0\n",
       Defaults([](StoredSettings& s) { s.outputFormat = std::nullopt; })},
      {"colon unchecked alone is no format", "[]\nColon_RadioButton=0\n",
       Defaults([](StoredSettings& s) { s.outputFormat = std::nullopt; })},
      {"letters unchecked alone is colons", "[]\nYDHMS_RadioButton=0\n", Defaults()},
      {"letters", "[]\nColon_RadioButton=0\nYDHMS_RadioButton=1\n",
       Defaults([](StoredSettings& s) { s.outputFormat = OutputFormat::Letters; })},
      {"date of birth longer than the box loads whole", "[]\ndate_of_birth=01/01/1960 and more\n",
       Defaults([](StoredSettings& s) { s.dateOfBirth = "01/01/1960 and more"; })},
      {"empty date of birth is kept", "[]\ndate_of_birth=\n", Defaults([](StoredSettings& s) { s.dateOfBirth = ""; })},
      {"keys in any case", "[]\nDATE_OF_BIRTH=7/4/1976\nPANEL1.WIDTH=99\n", Defaults([](StoredSettings& s) {
         s.dateOfBirth = "7/4/1976";
         s.panelWidth = 99;
       })},
  };
  for (const auto& c : kCases) {
    // All rows fail at this one line, so the row's name has to go into the message.
    EXPECT_EQ(ReadStoredSettings(IniFile::FromContent(c.file), kToday), c.expected) << c.name;
  }
}

TEST(ReadStoredSettings, MissingFileGivesTheDefaults) {
  const TempDir dir;
  // Nothing has created this file: a path that does not exist must read like empty text and not
  // throw.
  EXPECT_EQ(ReadStoredSettings(IniFile((dir / "orvanta.ini").string()), kToday), Defaults());
}

TEST(WriteStoredSettings, WritesExactlyTheNineEntriesInOrder) {
  const TempDir dir;
  const auto path = dir / "orvanta.ini";
  StoredSettings s;
  s.windowTop = -5;
  s.windowLeft = 30;
  s.clientWidth = 412;
  s.clientHeight = 85;
  // The date is free text on the way out as well; it is saved without being parsed or shortened.
  s.dateOfBirth = "1/1/1960 and more";
  s.lifeExpectancy = 500;  // written as the box held it, unclamped
  s.outputFormat = OutputFormat::Letters;
  s.panelWidth = 336;
  {
    // The block ends this object's life before the file is looked at, so the check rests on what
    // reached the disk.
    IniFile ini(path.string());
    WriteStoredSettings(ini, s);
  }
  // The whole text is compared, so an extra entry, a blank line or a changed order fails. Letters
  // comes out as the pair 0 and 1.
  EXPECT_EQ(ReadFile(path),
            "[]\n"
            "window_top_posn=-5\n"
            "window_left_posn=30\n"
            "window_ClientWidth=412\n"
            "window_ClientHeight=85\n"
            "date_of_birth=1/1/1960 and more\n"
            "life_expectancy=500\n"
            "Colon_RadioButton=0\n"
            "YDHMS_RadioButton=1\n"
            "Panel1.Width=336\n");

  // Written again over the file, the entries replace themselves in place.
  s.outputFormat = OutputFormat::Colon;
  {
    IniFile ini(path.string());
    WriteStoredSettings(ini, s);
  }
  const std::string again = ReadFile(path);
  EXPECT_NE(again.find("\nColon_RadioButton=1\nYDHMS_RadioButton=0\nPanel1.Width=336\n"), std::string::npos) << again;
  // One section line and nine entries make ten; a second save that appended instead of replacing
  // would give more.
  EXPECT_EQ(std::count(again.begin(), again.end(), '\n'), 10);

  // And read back, everything in range comes back as it went.
  s.lifeExpectancy = 80;
  {
    IniFile ini(path.string());
    WriteStoredSettings(ini, s);
  }
  // This needs the 80 set above: a stored 500 would come back as 200 and the structs would differ.
  EXPECT_EQ(ReadStoredSettings(IniFile(path.string()), kToday), s);
}

// The life-table choices go after the nine, once there is one, and come
// back; unknown values read as the defaults, an unknown location as none,
// and any one of the three entries makes a choice.
TEST(WriteStoredSettings, TheLifeTableChoiceFollowsTheNine) {
  const TempDir dir;
  const auto path = dir / "orvanta.ini";
  StoredSettings s = Defaults();
  // The first three values are taken from s itself, so the life-table choice is the only thing
  // that changes.
  PutClockSettings(s,
                   {s.dateOfBirth, s.lifeExpectancy, s.outputFormat, LifeTableChoice{276, Sex::Female, Basis::Period}});
  {
    IniFile ini(path.string());
    WriteStoredSettings(ini, s);
  }
  const std::string text = ReadFile(path);
  // The search text starts with the last of the nine entries, which ties the three new ones to the
  // place right after it.
  EXPECT_NE(text.find("\nPanel1.Width=180\nlife_table_location=276\nlife_table_sex=female\nlife_table_basis=period\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(ReadStoredSettings(IniFile(path.string()), kToday), s);
  EXPECT_EQ(ClockSettingsOf(s).lifeTableChoice, (LifeTableChoice{276, Sex::Female, Basis::Period}));

  // $114 is 256 + 16 + 4 = 276, so the location accepts hexadecimal like the other numbers. Female
  // with a capital reads as Both: keys may be in any case, these values may not. In the last row
  // an empty entry still makes a choice, one of defaults throughout, which is not the same as no
  // choice.
  const struct {
    const char* file;
    std::optional<LifeTableChoice> choice;
  } cases[] = {
      {"[]\nlife_expectancy=80\n", std::nullopt},
      {"[]\nlife_table_sex=male\n", LifeTableChoice{std::nullopt, Sex::Male, Basis::Cohort}},
      {"[]\nlife_table_location=$114\nlife_table_basis=period\n", LifeTableChoice{276, Sex::Both, Basis::Period}},
      {"[]\nlife_table_location=4242\nlife_table_sex=Female\nlife_table_basis=lifelong\n",
       LifeTableChoice{std::nullopt, Sex::Both, Basis::Cohort}},
      {"[]\nlife_table_sex=\n", LifeTableChoice{}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClockSettingsOf(ReadStoredSettings(IniFile::FromContent(c.file), kToday)).lifeTableChoice, c.choice)
        << c.file;
}

TEST(WriteStoredSettings, AFailedSaveLeavesTheOldFileWhole) {
  const TempDir dir;
  const auto path = dir / "orvanta.ini";
  // A comment and an entry that the save would change: a partial write of any kind shows in the
  // byte comparison below.
  const std::string old = "[]\nlife_expectancy=90\n; the user's own note\n";
  {
    std::ofstream out(path);
    out << old;
  }
  StoredSettings s;
  s.dateOfBirth = "1/1/1960";
  // Opened before the limit is set, so that only the save runs under it.
  IniFile ini(path.string());
  std::string message;
  {
    // Room for the old file and one more entry, not for all nine: the save
    // is one replacement, so not even the first may land.
    const testing::ScopedFileSizeLimit limit(old.size() + 40);
    // The old text is 44 bytes, which puts the limit at 84, less than the names of the nine
    // entries alone. If nothing is thrown, message stays empty and the check after the block
    // fails.
    try {
      WriteStoredSettings(ini, s);
    } catch (const Exception& e) {
      message = e.message();
    }
  }
  // The message gives the file's name without its directory.
  EXPECT_EQ(message, "Unable to write to orvanta.ini");
  EXPECT_EQ(ReadFile(path), old);

  // An IniFile made from content has no file behind it, and a save through it must throw rather
  // than pass for done.
  IniFile memory = IniFile::FromContent("");
  EXPECT_THROW(WriteStoredSettings(memory, s), Exception);
}

// The two buttons' entries become one format as the dialog applies them,
// and go back out as the two entries a save writes.
TEST(ClockSettings, ReadsTheFormatAsTheButtonsApplyAndWritesItBack) {
  namespace keys = testing::keys;
  // The first three columns are what is read, the last two what a save then writes. They differ in
  // the third row: 1 and 1 reads as Letters and goes back as 0 and 1.
  const struct {
    bool colon;
    bool letters;
    std::optional<OutputFormat> format;
    bool colonWritten;
    bool lettersWritten;
  } kCases[] = {
      {true, false, OutputFormat::Colon, true, false},
      {false, true, OutputFormat::Letters, false, true},
      {true, true, OutputFormat::Letters, false, true},
      {false, false, std::nullopt, false, false},
  };
  const TempDir dir;
  const auto path = (dir / "orvanta.ini").string();
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "colon=" << c.colon << " letters=" << c.letters);
    const std::string file = std::string("[]\n") + keys::kDateOfBirth + "=7/4/1976\n" + keys::kLifeExpectancy +
                             "=60\n" + keys::kColonFormat + "=" + (c.colon ? "1" : "0") + "\n" + keys::kLettersFormat +
                             "=" + (c.letters ? "1" : "0") + "\n";
    const ClockSettings settings = ClockSettingsOf(ReadStoredSettings(IniFile::FromContent(file), kToday));
    EXPECT_EQ(settings.dateOfBirth, "7/4/1976");
    EXPECT_EQ(settings.lifeExpectancy, 60);
    EXPECT_EQ(settings.outputFormat, c.format);

    // The top and the panel width are no part of ClockSettings. They get values of their own here
    // to show that PutClockSettings leaves them alone.
    StoredSettings written;
    written.windowTop = 17;
    written.panelWidth = 333;
    PutClockSettings(written, settings);
    EXPECT_EQ(written.dateOfBirth, "7/4/1976");
    EXPECT_EQ(written.lifeExpectancy, 60);
    EXPECT_EQ(written.windowTop, 17);
    EXPECT_EQ(written.panelWidth, 333);
    {
      // The rows share one path, so from the second row on the save replaces the entries of the
      // row before.
      IniFile ini(path);
      WriteStoredSettings(ini, written);
    }
    const IniFile reread(path);
    // The fallback is the opposite of the expected value, so an entry that is missing or can't be
    // read fails instead of passing by luck.
    EXPECT_EQ(reread.readBool("", keys::kColonFormat, !c.colonWritten), c.colonWritten);
    EXPECT_EQ(reread.readBool("", keys::kLettersFormat, !c.lettersWritten), c.lettersWritten);
  }
}

TEST(ClockSettings, WritesTheLifeExpectancyClamped) {
  // Both edges are tried from each side: 0 becomes 1 and 1 stays, 200 stays and 201 becomes 200.
  // The first element spells out std::pair because the list's type can't be deduced from bare
  // braces.
  for (const auto& [years, kept] : {std::pair{0, 1}, {-7, 1}, {1, 1}, {200, 200}, {201, 200}, {99999, 200}}) {
    ClockSettings settings;
    settings.lifeExpectancy = years;
    StoredSettings written;
    PutClockSettings(written, settings);
    EXPECT_EQ(written.lifeExpectancy, kept) << years;
  }
}

}  // namespace
}  // namespace orvanta
