/*
 * Checks how IniFile reads, edits and saves settings, and that ParseIniInteger agrees with its
 * integer reads. Content comes from a string through FromContent or from a path given to the
 * constructor. Writes change the document in memory, and save puts the whole of it on disk through
 * a temporary file beside the target. The writing tests therefore compare the exact bytes on disk
 * and often read them again with a fresh IniFile. Tests that touch files work in their own TempDir
 * and share no state.
 */
#include "platform/storage/ini_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "platform/errors.h"
#include "platform/storage/ini_integer.h"
#include "platform/utf8_text.h"
#include "support/scoped.h"
#include "support/temp_dir.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Binary mode keeps carriage returns visible to the comparisons. A file that cannot be opened
// yields an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces whatever the file held. The stream closes on return, so the content is complete before
// an IniFile opens the path.
void WriteFile(const fs::path& p, const std::string& content) {
  std::ofstream out(p, std::ios::binary);
  out << content;
}

// Makes one edit, saves, and returns the message of the expected exception. Without an exception
// it returns a text that matches no expected message, so the caller's comparison fails. The edit
// to k stays in the document afterwards, which some callers check.
std::string ExpectWriteError(IniFile& ini, std::string_view value = "1") {
  try {
    ini.writeString("", "k", value);
    ini.save();
  } catch (const Exception& e) {
    EXPECT_EQ(e.kind(), ErrorKind::CannotWrite);
    return e.message();
  }
  return "(no exception)";
}

// --- Reading ----------------------------------------------------------------

TEST(IniFileValueForms, IntegersAndTheirDefault) {
  // No text in the table stands for 300, so a result of 300 means that the default was used.
  constexpr int32_t kDef = 300;
  struct Case {
    const char* text;
    int32_t expected;
  };
  // Decimal numbers must fit the signed range, while hexadecimal ones are taken as 32-bit
  // patterns: 2147483648 is refused but $80000000 is the minimum. A sign then negates the pattern,
  // so -$FFFFFFFF is -(-1), which is 1, and negating $80000000 wraps round to itself.
  const Case cases[] = {
      {"64", 64},
      {"0x40", 64},
      {"$40", 64},
      {"0X1f", 31},
      {" 64", 64},
      {"   +5", 5},
      {"-0", 0},
      {"0007", 7},
      {"64 ", kDef},   // nothing may follow, not even a blank
      {"\t64", kDef},  // only spaces lead
      {"abc", kDef},
      {"", kDef},
      {"-", kDef},
      {"$", kDef},
      {"0x", kDef},
      {"- 5", kDef},
      {"1e3", kDef},
      {"12abc", kDef},
      {"$1G", kDef},
      {"$0x10", kDef},
      {"2147483647", std::numeric_limits<int32_t>::max()},
      {"2147483648", kDef},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"-2147483649", kDef},
      {"99999999999999999999999", kDef},
      {"$FFFFFFFF", -1},
      {"$7fffffff", std::numeric_limits<int32_t>::max()},
      {"$80000000", std::numeric_limits<int32_t>::min()},
      {"$123456789", kDef},  // nine significant digits
      {"$000000001", 1},     // leading zeros are not significant
      {"0x00000000FFFFFFFF", -1},
      {"-$10", -16},  // a sign negates the pattern
      {"-$FFFFFFFF", 1},
      {"-0x80000000", std::numeric_limits<int32_t>::min()},
  };
  // Each text goes through a whole document and straight into the parser, so the two must accept
  // the same forms. The leading blanks in some texts also have to survive the reading of the line.
  for (const auto& c : cases) {
    const auto ini = IniFile::FromContent(std::string("[]\nv=") + c.text + "\n");
    EXPECT_EQ(ini.readInteger("", "v", kDef), c.expected) << '"' << c.text << '"';
    const auto parsed = ParseIniInteger(c.text);
    EXPECT_EQ(parsed.value_or(kDef), c.expected) << '"' << c.text << '"';
  }
  // A default that happens to equal the value must not hide a failed parse.
  EXPECT_FALSE(ParseIniInteger("300 ").has_value());
}

TEST(IniFileValueForms, Booleans) {
  struct Case {
    const char* text;
    std::optional<bool> expected;  // nullopt: the default
  };
  // A boolean is read as an integer, and any number but zero is true. Words such as "yes" are not
  // numbers and give the default, as does a trailing blank.
  const Case cases[] = {
      {"1", true},           {"0", false},           {"-1", true},       {"$0", false},        {"42", true},
      {"yes", std::nullopt}, {"true", std::nullopt}, {"", std::nullopt}, {"1 ", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto ini = IniFile::FromContent(std::string("[]\nb=") + c.text + "\n");
    // Trying both defaults tells a parsed value, which stays the same, from a failed parse, which
    // follows the default.
    for (bool def : {false, true}) {
      EXPECT_EQ(ini.readBool("", "b", def), c.expected.value_or(def)) << '"' << c.text << "\" default " << def;
    }
  }
  const auto empty = IniFile::FromContent("");
  EXPECT_TRUE(empty.readBool("", "b", true));
  EXPECT_FALSE(empty.readBool("", "b", false));
}

TEST(IniFileReading, SectionsKeysAndOtherLines) {
  // The first section begins at the first header, so the orphan line belongs to none. "[broken"
  // has no closing bracket and opens nothing, which leaves the key after it in Intl. The second []
  // block continues the first one: it adds "late", but its "dup" comes after two earlier ones and
  // loses to the first.
  const auto ini = IniFile::FromContent(
      "orphan=before any header\n"
      "; Colon_RadioButton=comment\n"
      "[]\n"
      "Window_Top_Posn=1\n"
      "  spaced key  =  kept  \n"
      "dup=first\n"
      "dup=second\n"
      "noequals\n"
      "a=b=c\n"
      "[Intl] ; trailing text\n"
      "sShortDate=dd/MM/yyyy\n"
      "[broken\n"
      "inbroken=still intl\n"
      "[ padded ]\n"
      "p=1\n"
      "[]\n"
      "dup=third\n"
      "late=second [] block\n");
  EXPECT_TRUE(ini.hasSection(""));
  EXPECT_TRUE(ini.hasSection("INTL"));
  EXPECT_TRUE(ini.hasSection("padded"));
  EXPECT_FALSE(ini.hasSection("broken"));
  EXPECT_FALSE(ini.hasSection("missing"));

  // Section names and keys match without regard to case. Blanks around a key are dropped, blanks
  // around a value are kept, and the first equals sign ends the key, so "a=b=c" holds "b=c".
  EXPECT_EQ(ini.readInteger("", "WINDOW_TOP_POSN", 0), 1);
  EXPECT_EQ(ini.readString("", "spaced key", "-"), "  kept  ");
  EXPECT_EQ(ini.readString("", "dup", "-"), "first");
  EXPECT_EQ(ini.readString("", "a", "-"), "b=c");
  EXPECT_EQ(ini.readString("", "late", "-"), "second [] block");
  EXPECT_EQ(ini.readString("intl", "sshortdate", "-"), "dd/MM/yyyy");
  EXPECT_EQ(ini.readString("intl", "inbroken", "-"), "still intl");
  EXPECT_EQ(ini.readString("padded", "p", "-"), "1");

  // No line holds the value "-", so getting it back proves that nothing was found. The last check
  // shows that a key of one section is not visible from another.
  EXPECT_EQ(ini.readString("", "orphan", "-"), "-");
  EXPECT_EQ(ini.readString("", "Colon_RadioButton", "-"), "-");
  EXPECT_EQ(ini.readString("", "noequals", "-"), "-");
  EXPECT_EQ(ini.readString("intl", "Window_Top_Posn", "-"), "-");
}

TEST(IniFileReading, CrLfAndByteOrderMark) {
  // The carriage return goes with the line ending, otherwise "64\r" would fail to parse as a
  // number. The last line loses its own too, although no line feed follows it.
  const auto ini = IniFile::FromContent("\xEF\xBB\xBF[]\r\nk=v\r\nn=64\r\nlast=x\r");
  EXPECT_TRUE(ini.hasSection(""));
  EXPECT_EQ(ini.readString("", "k", "-"), "v");
  EXPECT_EQ(ini.readInteger("", "n", 0), 64);
  EXPECT_EQ(ini.readString("", "last", "-"), "x");

  // Only at the very start is it a mark; elsewhere it is text.
  const auto inner = IniFile::FromContent("[]\n\xEF\xBB\xBFk=v\n");
  EXPECT_EQ(inner.readString("", "\xEF\xBB\xBFk", "-"), "v");
}

TEST(IniFileReading, LongValuesAreCutAt255CharactersWithoutSplittingOne) {
  struct Case {
    std::string value;
    std::string expected;
  };
  // With 254 letters in front, the next character is the last one kept. The two bytes of é count
  // as one, so that result is 256 bytes long.
  const std::string a254(254, 'a');
  std::string euros;  // 255 characters in 765 bytes
  for (int i = 0; i < 255; ++i) euros += "\xE2\x82\xAC";
  const Case cases[] = {
      {std::string(300, 'x'), std::string(255, 'x')},
      {std::string(255, 'x'), std::string(255, 'x')},
      {a254 + "\xC3\xA9" + "zz", a254 + "\xC3\xA9"},         // é is the 255th character
      {a254 + "\xC3" + "zz", a254 + "\xC3"},                 // a lone lead byte is one character
      {euros + "\xF0\x9F\x98\x80", euros},                   // characters, not bytes, are counted
      {std::string(300, '\x80'), std::string(255, '\x80')},  // each stray byte counts as one
  };
  for (const auto& c : cases) {
    const auto ini = IniFile::FromContent("[]\nv=" + c.value + "\n");
    EXPECT_EQ(ini.readString("", "v", "-"), c.expected) << c.value.size();
  }
  // A number is read from the cut value too.
  const auto padded = IniFile::FromContent("[]\nv=" + std::string(260, ' ') + "5\n");
  // The cut leaves 255 blanks and drops the digit, so no number remains and the default comes
  // back.
  EXPECT_EQ(padded.readInteger("", "v", -1), -1);
}

TEST(IniFileReading, MissingOrUnreadableFilesReadAsEmpty) {
  TempDir dir;
  // Opening a path that gives no content is not an error: the document is empty and reads return
  // their defaults.
  const IniFile missing((dir / "none.ini").string());
  EXPECT_FALSE(missing.hasSection(""));
  EXPECT_EQ(missing.readInteger("", "k", 7), 7);
  const IniFile directory(dir.path().string());
  EXPECT_FALSE(directory.hasSection(""));
  const IniFile device("/dev/zero");  // must not read forever
  EXPECT_EQ(device.readString("", "k", "d"), "d");
}

// Arbitrary bytes must neither crash nor break the write-then-read promise.
TEST(IniFileReading, ArbitraryContentAndValuesRoundTrip) {
  TempDir dir;
  const auto path = dir / "fuzz.ini";
  using namespace std::string_literals;
  // The characters are those with a meaning to the parser, plus pieces of UTF-8 and a zero byte.
  // The s suffix keeps that last byte, where a plain literal would end the string before it.
  const std::string alphabet = "[]=;\r\n \t$0x9aA-\xEF\xBB\xBF\x80\xC3\0"s;
  // The fixed seed makes repeated runs of one build draw the same data, so a failing round can be
  // run again.
  std::mt19937 rng(12345);
  auto randomText = [&](std::size_t maxLen) {
    // The length runs from 0 to maxLen inclusive, so empty names and empty content occur as well.
    std::string s(rng() % (maxLen + 1), ' ');
    for (char& c : s) c = alphabet[rng() % alphabet.size()];
    return s;
  };
  for (int round = 0; round < 300; ++round) {
    const std::string content = randomText(80);
    const auto parsed = IniFile::FromContent(content);
    (void)parsed.hasSection(randomText(3));
    const std::string read = parsed.readString(randomText(3), randomText(3), "");
    // With at most 80 bytes of content no value reaches the limit, so the cut must return it
    // unchanged, stray bytes included.
    EXPECT_EQ(CutToCharacters(read, 255), read);
    (void)parsed.readInteger("", randomText(2), 0);

    // The line feeds around the random text keep the next header at the start of its own line. The
    // alphabet cannot spell "target" or "other2", so the reads below find just the entries meant
    // for them.
    WriteFile(path, "[other]\nk=keep\n" + content + "\n[other2]\nk=keep\n");
    IniFile ini(path.string());
    const std::string value = randomText(40);
    ini.writeString("target", "key", value);
    ini.save();
    // Line breaks are the one change a value may suffer: each such byte becomes one blank. Values
    // have at most 40 bytes, so the cut at 255 characters plays no part.
    std::string expected = value;
    for (char& c : expected) {
      if (c == '\r' || c == '\n') c = ' ';
    }
    const IniFile reread(path.string());
    EXPECT_EQ(reread.readString("target", "key", "<none>"), expected) << "round " << round;
    EXPECT_EQ(reread.readString("other2", "k", "-"), "keep");
  }
}

// --- Writing ----------------------------------------------------------------

TEST(IniFileWriting, SettingsRoundTripKeepsOtherLines) {
  TempDir dir;
  const auto path = dir / "orvanta.ini";
  // The file has no [] section yet, so the first write must add one behind the existing lines.
  // Saving turns the CRLF endings into plain line feeds but keeps the blank after "this".
  WriteFile(path, "; written by hand\r\n[Other]\r\nkeep=this \r\n");
  {
    IniFile ini(path.string());
    ini.writeInteger("", "window_top_posn", 300);
    ini.writeInteger("", "window_left_posn", -5);
    ini.writeInteger("", "window_ClientWidth", 0);
    ini.writeInteger("", "window_ClientHeight", std::numeric_limits<int32_t>::min());
    ini.writeString("", "date_of_birth", "01/02/1970");
    ini.writeInteger("", "life_expectancy", 75);
    ini.writeBool("", "Colon_RadioButton", true);
    ini.writeBool("", "YDHMS_RadioButton", false);
    ini.writeInteger("", "Panel1.Width", 180);
    ini.save();
  }
  EXPECT_EQ(ReadFile(path),
            "; written by hand\n"
            "[Other]\n"
            "keep=this \n"
            "[]\n"
            "window_top_posn=300\n"
            "window_left_posn=-5\n"
            "window_ClientWidth=0\n"
            "window_ClientHeight=-2147483648\n"
            "date_of_birth=01/02/1970\n"
            "life_expectancy=75\n"
            "Colon_RadioButton=1\n"
            "YDHMS_RadioButton=0\n"
            "Panel1.Width=180\n");

  // Each default below differs from the stored value, so an entry that was lost would show.
  const IniFile reread(path.string());
  EXPECT_EQ(reread.readInteger("", "window_top_posn", 0), 300);
  EXPECT_EQ(reread.readInteger("", "window_left_posn", 0), -5);
  EXPECT_EQ(reread.readInteger("", "window_ClientWidth", 1), 0);
  EXPECT_EQ(reread.readInteger("", "window_ClientHeight", 0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(reread.readString("", "date_of_birth", ""), "01/02/1970");
  EXPECT_EQ(reread.readInteger("", "life_expectancy", 0), 75);
  EXPECT_TRUE(reread.readBool("", "Colon_RadioButton", false));
  EXPECT_FALSE(reread.readBool("", "YDHMS_RadioButton", true));
  EXPECT_EQ(reread.readInteger("", "Panel1.Width", 0), 180);
  EXPECT_EQ(reread.readString("other", "keep", ""), "this ");
}

TEST(IniFileWriting, ReplacesInPlaceAndAppendsAfterTheSectionsLastEntry) {
  TempDir dir;
  const auto path = dir / "orvanta.ini";
  // The first [] block ends its entries at date_of_birth, before the comment and the blank line,
  // and that is where a new key belongs. The second block repeats date_of_birth to show that a
  // write changes the first match, the one reads return.
  WriteFile(path,
            "[]\n"
            "Life_Expectancy=80\n"
            "date_of_birth=x\n"
            "; note\n"
            "\n"
            "[other]\n"
            "life_expectancy=1\n"
            "[empty]\n"
            "[]\n"
            "date_of_birth=shadowed\n");
  IniFile ini(path.string());
  ini.writeInteger("", "life_expectancy", 90);
  ini.writeString("", "date_of_birth", "y");
  ini.writeBool("", "Colon_RadioButton", true);
  ini.writeString("EMPTY", "k", "v");
  ini.save();
  // A replaced entry takes the key's spelling from the write, so Life_Expectancy becomes
  // life_expectancy. The header [empty] keeps its own spelling although the write named it EMPTY.
  EXPECT_EQ(ReadFile(path),
            "[]\n"
            "life_expectancy=90\n"
            "date_of_birth=y\n"
            "Colon_RadioButton=1\n"
            "; note\n"
            "\n"
            "[other]\n"
            "life_expectancy=1\n"
            "[empty]\n"
            "k=v\n"
            "[]\n"
            "date_of_birth=shadowed\n");
  // The object reads what it wrote without reloading.
  EXPECT_EQ(ini.readInteger("", "LIFE_EXPECTANCY", 0), 90);
}

TEST(IniFileWriting, LineBreaksAndSeparatorsCannotCreateEntries) {
  TempDir dir;
  const auto path = dir / "orvanta.ini";
  IniFile ini(path.string());
  // Were the line breaks kept, this one value would add a second setting and a section header.
  ini.writeString("", "date_of_birth", "01/01/1970\r\nlife_expectancy=1\n[x]");
  // In a section name the closing bracket and in a key the equals sign would end the name early.
  // Both turn into blanks, as does the line feed: "k=\nj" becomes "k", two blanks and "j".
  ini.writeString("a]\n[b", "k=\nj", "1");
  // A line that starts with a bracket could be taken for a header, so the bracket is dropped from
  // the key.
  ini.writeString("", "[key", "2");
  ini.save();
  EXPECT_EQ(ReadFile(path),
            "[]\n"
            "date_of_birth=01/01/1970  life_expectancy=1 [x]\n"
            "key=2\n"
            "[a  [b]\n"
            "k  j=1\n");
  const IniFile reread(path.string());
  // Getting the default 75 shows that "life_expectancy=1" is now mere text within the date's
  // value.
  EXPECT_EQ(reread.readInteger("", "life_expectancy", 75), 75);
  EXPECT_FALSE(reread.hasSection("x"));
  // Reads with the raw names succeed, so lookups must change names in the same way as writes do.
  EXPECT_EQ(reread.readString("a]\n[b", "k=\nj", "-"), "1");
  EXPECT_EQ(reread.readString("", "[key", "-"), "2");
}

TEST(IniFileWriting, LongValueIsWrittenWholeAndReadBackCut) {
  TempDir dir;
  const auto path = dir / "orvanta.ini";
  IniFile ini(path.string());
  ini.writeString("", "date_of_birth", std::string(300, '7'));
  ini.save();
  // The limit applies on reading. The file keeps all 300 digits, and saving does not shorten what
  // the caller wrote.
  EXPECT_EQ(ReadFile(path), "[]\ndate_of_birth=" + std::string(300, '7') + "\n");
  EXPECT_EQ(IniFile(path.string()).readString("", "date_of_birth", ""), std::string(255, '7'));
}

TEST(IniFileWriting, CreatesTheSettingsDirectory) {
  TempDir dir;
  const auto path = dir / "config" / "orvanta" / "orvanta.ini";
  IniFile ini(path.string());
  {
    // A new file is usually asked for with mode 0666; without the bits of 027 that leaves 0640,
    // the permissions expected below. The block limits the mask to the save.
    const testing::ScopedUmask mask(027);
    ini.writeInteger("", "life_expectancy", 75);
    ini.save();
  }
  EXPECT_EQ(ReadFile(path), "[]\nlife_expectancy=75\n");
  // A new file follows the umask, not the temporary file's private mode.
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(IniFileWriting, KeepsTheFilesPermissions) {
  TempDir dir;
  const auto path = dir / "orvanta.ini";
  WriteFile(path, "[]\n");
  // Mode 0600 differs from what a new file gets under the common umask 022, which is 0644. The
  // replacement must therefore take its mode from the old file.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  IniFile ini(path.string());
  ini.writeInteger("", "k", 1);
  ini.save();
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(IniFileWriting, FailuresLeaveTheOldFileAndNameIt) {
  TempDir dir;
  const std::string original = "; keep me\r\n[]\r\nlife_expectancy=80\r\n";

  // The directory cannot be made: a regular file stands in its place.
  WriteFile(dir / "notadir", original);
  // The message holds just the file name, without the directories of the path.
  IniFile underFile((dir / "notadir" / "orvanta.ini").string());
  EXPECT_EQ(ExpectWriteError(underFile), "Unable to write to orvanta.ini");
  EXPECT_EQ(ReadFile(dir / "notadir"), original);

  // The rename fails: the target is a directory.
  fs::create_directory(dir / "orvanta.ini");
  // The entry inside lets the test see that the failed save left the directory's content alone.
  WriteFile(dir / "orvanta.ini" / "inside", original);
  IniFile overDir((dir / "orvanta.ini").string());
  EXPECT_EQ(ExpectWriteError(overDir), "Unable to write to orvanta.ini");
  EXPECT_EQ(ReadFile(dir / "orvanta.ini" / "inside"), original);

  // The data cannot be written: a file-size limit stops it half way, which
  // works even for root, who ignores directory permissions.
  const auto path = dir / "sub" / "orvanta.ini";
  fs::create_directory(dir / "sub");
  WriteFile(path, original);
  IniFile ini(path.string());
  std::string message;
  {
    // The document to be saved takes 135 bytes, far above the 16 allowed. The limit has to end
    // with this block, because the later save writes 36 bytes.
    const testing::ScopedFileSizeLimit limit(16);
    message = ExpectWriteError(ini, std::string(100, 'v'));
  }
  EXPECT_EQ(message, "Unable to write to orvanta.ini");
  EXPECT_EQ(ReadFile(path), original);
  // No temporary file is left behind, and the document keeps its edit, so
  // a later save writes it with the rest.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "sub"), fs::directory_iterator()), 1);
  EXPECT_EQ(ini.readString("", "k", "-"), std::string(100, 'v'));
  // The same object is used again, so this write replaces the long value that the failed save left
  // in memory.
  ini.writeString("", "k", "1");
  ini.save();
  EXPECT_EQ(ReadFile(path), "; keep me\n[]\nlife_expectancy=80\nk=1\n");
}

TEST(IniFileWriting, OnlySaveReplacesTheFileAndOnceWithEveryWrite) {
  TempDir dir;
  const auto path = dir / "orvanta.ini";
  WriteFile(path, "[]\nlife_expectancy=80\n");
  IniFile ini(path.string());
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  ini.writeInteger("", "life_expectancy", 90);
  ini.writeString("", "date_of_birth", "1/2/1970");
  // Nothing reaches the disk before the save; reads see the new values.
  EXPECT_EQ(ReadFile(path), "[]\nlife_expectancy=80\n");
  EXPECT_EQ(ini.readInteger("", "life_expectancy", 0), 90);
  ini.save();
  EXPECT_EQ(ReadFile(path), "[]\nlife_expectancy=90\ndate_of_birth=1/2/1970\n");
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  // The new file exists beside the old one until it takes its place, so their inode numbers
  // differ. Overwriting the old file would have kept the number.
  EXPECT_NE(after.st_ino, before.st_ino);

  // A document dropped without a save changes nothing on disk.
  {
    IniFile dropped(path.string());
    dropped.writeInteger("", "life_expectancy", 5);
  }
  EXPECT_EQ(ReadFile(path), "[]\nlife_expectancy=90\ndate_of_birth=1/2/1970\n");

  // A save that fails leaves the disk as it was.
  fs::remove(path);
  // A directory now stands at the path, which a renamed file cannot replace. The document in
  // memory is unaffected, so the write below still works.
  fs::create_directory(path);
  ini.writeInteger("", "life_expectancy", 7);
  try {
    ini.save();
    // Without this line the test would pass when save returns normally.
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), "Unable to write to orvanta.ini");
  }
  EXPECT_TRUE(fs::is_directory(path));
}

TEST(IniFileWriting, ALinkStaysALinkAndItsTargetIsReplaced) {
  struct Case {
    const char* name;
    std::string link;  // what the link holds; "" for a link to a link
    bool targetExists;
  };
  const Case cases[] = {
      {"absolute", "ABSOLUTE", true},
      {"relative, into another directory", "../dotfiles/orvanta.ini", true},
      {"to a link", "", true},
      {"to a file not there yet", "../dotfiles/orvanta.ini", false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    fs::create_directories(dir / "config");
    fs::create_directories(dir / "dotfiles");
    const auto target = dir / "dotfiles" / "orvanta.ini";
    if (c.targetExists) WriteFile(target, "[]\nlife_expectancy=80\n");
    const auto link = dir / "config" / "orvanta.ini";
    // The word is a marker, since the path of the temporary directory is not known when the table
    // is built.
    if (std::string(c.link) == "ABSOLUTE") {
      fs::create_symlink(target, link);
    } else if (c.link.empty()) {
      // Relative link targets are resolved from the directory that holds the link. The chain
      // therefore runs from config/orvanta.ini over config/middle.ini to dotfiles/orvanta.ini, and
      // the save has to follow both steps.
      fs::create_symlink("../dotfiles/orvanta.ini", dir / "config" / "middle.ini");
      fs::create_symlink("middle.ini", link);
    } else {
      fs::create_symlink(c.link, link);
    }
    IniFile ini(link.string());
    ini.writeInteger("", "life_expectancy", 90);
    ini.save();
    EXPECT_TRUE(fs::is_symlink(link)) << c.name;
    // The text is the same whether the target existed or not: the edit either replaces 80 or
    // starts a new document at the place the link names.
    EXPECT_EQ(ReadFile(target), "[]\nlife_expectancy=90\n") << c.name;
    // The temporary was made beside the target, and is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "dotfiles"), fs::directory_iterator()), 1) << c.name;
  }

  TempDir dir;
  // The link points to itself, so following it has no end. The save must report that as a failed
  // write.
  fs::create_symlink("loop.ini", dir / "loop.ini");
  IniFile loop((dir / "loop.ini").string());
  EXPECT_EQ(ExpectWriteError(loop), "Unable to write to loop.ini");
}

TEST(IniFileWriting, AReadOnlyFileIsNotReplaced) {
  TempDir dir;
  const auto path = dir / "orvanta.ini";
  const std::string original = "[]\nlife_expectancy=80\n";
  WriteFile(path, original);
  // Renaming over a file needs write permission on its directory, not on the file itself. A
  // read-only file would thus be replaced unless the save checks for it first.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  IniFile ini(path.string());
  EXPECT_EQ(ExpectWriteError(ini), "Unable to write to orvanta.ini");
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  // The same inode and a single directory entry show that nothing was swapped in and no temporary
  // stayed behind.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadFile(path), original);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(IniFileWriting, TemporariesThatAKilledSaveLeftAreSweptUp) {
  TempDir dir;
  const auto path = dir / "orvanta.ini";
  WriteFile(path, "[]\n");
  // A temporary is named with a dot, the file's name, another dot and six characters. Both names
  // here fit, and their half-written content must not matter.
  for (const char* stale : {".orvanta.ini.a1B2c3", ".orvanta.ini.XXXXXX"}) WriteFile(dir / stale, "[]\nk=");
  // Not ours: other names, and a directory of our pattern, stay.
  for (const char* other : {".orvanta.ini.toolong1", "orvanta.ini.a1B2c3", ".other.ini.a1B2c3"})
    WriteFile(dir / other, "x");
  // "dirdir" has six characters too, so this entry fits the pattern and is spared because it is a
  // directory.
  fs::create_directory(dir / ".orvanta.ini.dirdir");
  IniFile ini(path.string());
  ini.writeInteger("", "k", 1);
  ini.save();
  // Directory entries come in no fixed order, so a set makes the comparison independent of it.
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.path())) names.insert(e.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"orvanta.ini", ".orvanta.ini.toolong1", "orvanta.ini.a1B2c3",
                                          ".other.ini.a1B2c3", ".orvanta.ini.dirdir"}));
}

TEST(IniFileWriting, InMemoryContentIsNeverSaved) {
  auto ini = IniFile::FromContent("[]\nk=0\n");
  // Content from a string has no path to save to, so the message shows "(memory)" in place of a
  // file name. The edit made before the failed save can still be read.
  EXPECT_EQ(ExpectWriteError(ini), "Unable to write to (memory)");
  EXPECT_EQ(ini.readString("", "k", "-"), "1");
}

}  // namespace
}  // namespace orvanta
