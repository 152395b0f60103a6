/*
 * Checks how the share of available memory is worked out from text in the format of /proc/meminfo,
 * first on fixed texts and then on the running machine. Text without a usable pair of figures must
 * give nullopt, not 0, because 0 is a real result.
 */
#include "platform/desktop/free_memory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvanta {
namespace {

// MemFree stays at 1000 kB whatever the arguments, so a parser that took it for MemAvailable would
// miss the expected figures.
std::string Meminfo(unsigned long long totalKb, unsigned long long availableKb) {
  return "MemTotal:       " + std::to_string(totalKb) +
         " kB\nMemFree:          1000 kB\nMemAvailable:   " + std::to_string(availableKb) + " kB\n";
}

TEST(FreeMemoryPercent, Table) {
  const struct {
    const char* name;
    std::string meminfo;
    std::optional<int> percent;
  } kCases[] = {
      {"two thirds, rounded down", Meminfo(3000, 2000), 66},
      {"all of it", Meminfo(1000, 1000), 100},
      {"none of it", Meminfo(1000, 0), 0},
      {"more available than total", Meminfo(1000, 1200), 100},
      {"a real machine's figures", Meminfo(16318836, 10932412), 66},
      {"entries in the other order, tabs", "MemAvailable:\t500 kB\nMemTotal:\t2000 kB\n", 25},
      {"last line without newline", "MemTotal: 400 kB\nMemAvailable: 100", 25},
      {"similar names do not count", "MemTotalX: 10 kB\nMemTotal: 100 kB\nXMemAvailable: 90 kB\nMemAvailable: 10 kB\n",
       10},
      {"no MemAvailable (old kernel)", "MemTotal: 1000 kB\nMemFree: 500 kB\n", std::nullopt},
      {"no MemTotal", "MemAvailable: 500 kB\n", std::nullopt},
      {"total of zero", Meminfo(0, 0), std::nullopt},
      {"value not a number", "MemTotal: lots kB\nMemAvailable: 5 kB\n", std::nullopt},
      {"value too large to scale", "MemTotal: 18446744073709551615 kB\nMemAvailable: 18446744073709551614 kB\n",
       std::nullopt},
      {"empty text", "", std::nullopt},
  };
  // The result is available * 100 / total, rounded down: 2000 of 3000 gives 66. The figures near
  // 2^64 fit in 64 bits, but their product with 100 does not.
  for (const auto& c : kCases) {
    EXPECT_EQ(FreeMemoryPercent(c.meminfo), c.percent) << c.name;
  }
}

TEST(ReadFreeMemoryPercent, TheMachinesOwnMeminfoGivesAFigure) {
  // Needs a system that reports both entries; the bounds are all that can be known beforehand.
  const std::optional<int> figure = ReadFreeMemoryPercent();
  ASSERT_TRUE(figure.has_value());
  EXPECT_GE(*figure, 0);
  EXPECT_LE(*figure, 100);
}

}  // namespace
}  // namespace orvanta
