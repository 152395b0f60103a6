// The built-in tables as the build generates them from the UN's files
// (data/wpp2024/): the locations and every death rate as a 16-bit code.
// Only life_table.cpp and the generator use this header; everything else
// goes through life_table.h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvanta::lifetable_data {

// A rate m is stored as the code round((log2(m) + kCodeOffsetOctaves) *
// kCodeStepsPerOctave), 0..65535: rates from 2^-20 (about 1e-6) to 2^1.33,
// which hold every rate of the files (3.4e-6 to 1), each within a relative
// 1.2e-4 of its text. A table's life expectancies move by less than 0.01
// year with that (tests/lifetable checks every table against the text).
inline constexpr double kCodeOffsetOctaves = 20;
inline constexpr double kCodeStepsPerOctave = 3072;

struct LocationEntry {
  int code;          // UN M49 numeric code
  const char* name;  // the UN's English name, UTF-8
};

// Sorted by code.
extern const std::size_t kLocationCount;
extern const LocationEntry kLocationEntries[];
// [location][sex: both, female, male][period: 1950-1955 ...][age group: 0, 1-4, 5-9 ... 100+],
// then zeros to a whole window. Aligned to kRateWindow and as long as whole
// windows: a page fault maps the pages around it that the file has in
// memory, up to 64 kB aligned, and the rates then share no such window with
// the read-only data the program touches at start-up; their pages stay on
// disk until a table is read.
inline constexpr std::size_t kRateWindow = 65536;
alignas(kRateWindow) extern const std::uint16_t kRateCodes[];

}  // namespace orvanta::lifetable_data
