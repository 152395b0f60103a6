// Turns the UN's death-rate files (one per sex, tab-separated text) into the
// C++ source of the program's built-in tables: the locations with their
// English names, sorted by code, and every rate as a 16-bit logarithmic code
// (life_table_data.h says how it reads). Run by the build; any file that is
// not as expected stops the build with the file, the line and what is wrong.
//
// usage: make_life_table_data BOTH.txt FEMALE.txt MALE.txt OUTPUT.cpp
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lifetable/life_table_data.h"

namespace {

using orvanta::lifetable_data::kCodeOffsetOctaves;
using orvanta::lifetable_data::kCodeStepsPerOctave;

// Both counts must equal kAgeGroups and kPeriods of life_table.h: this program includes only
// life_table_data.h, so no compile-time check ties the two together.
constexpr int kGroups = 22;
constexpr int kPeriods = 30;
// The exact text of the age column, in the order the rows of each location must come.
constexpr const char* kAges[kGroups] = {"0",  "1",  "5",  "10", "15", "20", "25", "30", "35", "40", "45",
                                        "50", "55", "60", "65", "70", "75", "80", "85", "90", "95", "100+"};

struct Location {
  int code = 0;
  std::string name;
  // Flat, at period * 22 + group: period 2, group 3 is element 47.
  std::vector<uint16_t> codes;  // [period][group]
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  std::cerr << file << ":" << line << ": " << what << "\n";
  std::exit(1);
}

// The fields are views into the caller's line and last only as long as its text is unchanged.
// Empty fields are kept, so an empty line gives one field, not none.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

// A rate of 1 gives (0 + 20) * 3072 = 61440, and each halving takes off 3072, so 0.5 gives 58368.
uint16_t Encode(double rate, const std::string& file, int line) {
  // Written as a negation so that NaN, which from_chars accepts as a number, is refused too.
  if (!(rate > 0)) Fail(file, line, "a rate that is not positive");
  const double code = std::round((std::log2(rate) + kCodeOffsetOctaves) * kCodeStepsPerOctave);
  // Must come before the cast: converting a double outside the range of uint16_t is undefined.
  if (code < 0 || code > 65535) Fail(file, line, "a rate outside the range of the code");
  return static_cast<uint16_t>(code);
}

std::vector<Location> ReadRates(const std::string& file) {
  std::ifstream in(file);
  if (!in) Fail(file, 0, "cannot be read");
  std::string text;
  int lineNumber = 1;
  if (!std::getline(in, text)) Fail(file, 1, "no header line");
  // These views go stale once the loop below reads the next line into text; after that only
  // header.size() may be used.
  const std::vector<std::string_view> header = Split(text);
  if (header.size() != 3 + kPeriods || header[0] != "country_code" || header[1] != "country" || header[2] != "age")
    Fail(file, 1, "not the expected header");
  for (int p = 0; p < kPeriods; ++p) {
    const std::string expected = std::to_string(1950 + 5 * p) + "-" + std::to_string(1955 + 5 * p);
    if (header[3 + p] != expected) Fail(file, 1, "period column " + std::to_string(p + 1) + " is not " + expected);
  }
  std::vector<Location> locations;
  int group = 0;
  while (std::getline(in, text)) {
    ++lineNumber;
    // A carriage return left on the line would become part of the last rate and make it
    // unreadable.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::vector<std::string_view> fields = Split(text);
    if (fields.size() != header.size()) Fail(file, lineNumber, "not " + std::to_string(header.size()) + " fields");
    int code = 0;
    // from_chars stops quietly at the first character that doesn't fit, so the end is compared as
    // well: "12a" is refused, not read as 12.
    const auto [end, error] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), code);
    if (error != std::errc() || end != fields[0].data() + fields[0].size() || code <= 0)
      Fail(file, lineNumber, "a location code that does not read");
    // The first row of each block of 22 opens a location and gives its name; later rows are held
    // to its code only.
    if (group == 0) {
      locations.push_back({code, std::string(fields[1]), {}});
      locations.back().codes.resize(kGroups * kPeriods);
    } else if (code != locations.back().code) {
      Fail(file, lineNumber, "a location with fewer than 22 age groups");
    }
    if (fields[2] != kAges[group]) Fail(file, lineNumber, std::string("age group ") + kAges[group] + " expected");
    for (int p = 0; p < kPeriods; ++p) {
      const std::string_view field = fields[3 + p];
      double rate = 0;
      const auto [rateEnd, rateError] = std::from_chars(field.data(), field.data() + field.size(), rate);
      if (rateError != std::errc() || rateEnd != field.data() + field.size() || field.empty())
        Fail(file, lineNumber, "a rate that does not read");
      // A row of the file is one age across all periods; the codes are stored the other way round,
      // with the ages of a period side by side, as kRateCodes is laid out.
      locations.back().codes[p * kGroups + group] = Encode(rate, file, lineNumber);
    }
    group = (group + 1) % kGroups;
  }
  if (group != 0) Fail(file, lineNumber, "the last location has fewer than 22 age groups");
  if (locations.empty()) Fail(file, lineNumber, "no locations");
  std::sort(locations.begin(), locations.end(), [](const Location& a, const Location& b) { return a.code < b.code; });
  // Once sorted, equal codes are neighbours, so comparing each with the one before finds every
  // repeat.
  for (size_t i = 1; i < locations.size(); ++i)
    if (locations[i].code == locations[i - 1].code)
      Fail(file, 0, "location " + std::to_string(locations[i].code) + " more than once");
  return locations;
}

// A C++ string literal of UTF-8 text: octal escapes, which never take in
// the character after them, for anything outside printable ASCII.
std::string Literal(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      // Three octal digits at most, so the text needs 5 bytes with its terminator. The two UTF-8
      // bytes C3 A9 become \303\251.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: make_life_table_data BOTH.txt FEMALE.txt MALE.txt OUTPUT.cpp\n";
    return 2;
  }
  // The order of Sex: both, female, male.
  const std::vector<Location> bySex[3] = {ReadRates(argv[1]), ReadRates(argv[2]), ReadRates(argv[3])};
  // The output names locations from the first file alone and takes all three sexes by the same
  // index, so the lists must agree entry by entry.
  for (int s = 1; s < 3; ++s) {
    if (bySex[s].size() != bySex[0].size()) Fail(argv[1 + s], 0, "not the same locations as " + std::string(argv[1]));
    for (size_t i = 0; i < bySex[0].size(); ++i)
      if (bySex[s][i].code != bySex[0][i].code || bySex[s][i].name != bySex[0][i].name)
        Fail(argv[1 + s], 0, "location " + std::to_string(bySex[s][i].code) + " differs from " + argv[1]);
  }

  std::ostringstream out;
  out << "// Generated by make_life_table_data from the UN's World Population Prospects 2024\n"
         "// (CC BY 3.0 IGO); edit the data files, not this.\n"
         "#include \"lifetable/life_table_data.h\"\n\n"
         "namespace orvanta::lifetable_data {\n\n"
         "const std::size_t kLocationCount = "
      << bySex[0].size() << ";\n\nconst LocationEntry kLocationEntries[] = {\n";
  for (const Location& location : bySex[0]) out << "    {" << location.code << ", " << Literal(location.name) << "},\n";
  // Whole windows of the kernel's fault-around to themselves, so that the
  // program's other read-only data, touched at start-up, maps no page of
  // the rates with it (see life_table_data.h).
  const size_t codes = bySex[0].size() * 3 * kGroups * kPeriods;
  // 65536 / 2 = 32768 codes. With 297 locations there are 297 * 3 * 22 * 30 = 588060 codes,
  // rounded up to 18 windows or 589824; the elements without an initializer are the closing zeros.
  const size_t window = orvanta::lifetable_data::kRateWindow / sizeof(uint16_t);
  out << "};\n\nalignas(kRateWindow) const std::uint16_t kRateCodes[" << (codes + window - 1) / window * window
      << "] = {\n";
  // Location outermost, then sex, then period and age: this nesting is the index order
  // life_table_data.h promises.
  for (size_t i = 0; i < bySex[0].size(); ++i) {
    for (const auto& sex : bySex) {
      out << "   ";
      for (const uint16_t code : sex[i].codes) out << ' ' << code << ',';
      out << '\n';
    }
  }
  out << "};\n\n}  // namespace orvanta::lifetable_data\n";

  const std::string output = argv[4];
  // Written under another name and renamed when complete, so a failed write never leaves a partial
  // file under the output's name.
  const std::string temporary = output + ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << out.str();
    // Flushing brings out errors still held back by buffering, and also fails when the file could
    // not be opened. The block's end closes the file before the rename.
    if (!file.flush()) Fail(temporary, 0, "cannot be written");
  }
  if (std::rename(temporary.c_str(), output.c_str()) != 0) Fail(output, 0, "cannot be written");
  return 0;
}
