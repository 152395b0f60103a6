/*
 * Checks the conversion between calendar dates and day ordinals, and how the current date and time
 * are built from a clock. 1 January of year 1 is day 1 and a day has length 1.0, so a moment is
 * its ordinal plus the elapsed part of the day. The clock is process-wide state, so each clock
 * test installs its own through ScopedClock before reading. One is set by hand, the other moves as
 * it is read.
 */
#include "platform/dates/date_time.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/scoped.h"

namespace orvanta {
namespace {

using namespace std::chrono;
using testing::ScopedClock;

TEST(OrdinalDays, MatchKnownDates) {
  const struct {
    const char* name;
    year_month_day date;
    int32_t ordinal;
  } kCases[] = {
      {"first day", year{1} / January / 1, 1},
      {"unix epoch", year{1970} / January / 1, 719163},
      {"1900 has no 29 February", year{1900} / March / 1, 693655},
      {"day before it", year{1900} / February / 28, 693654},
      {"leap day 2000", year{2000} / February / 29, 730179},
      {"leap day 2024", year{2024} / February / 29, 738945},
      {"last day", year{9999} / December / 31, 3652059},
  };
  // Each row is checked in both directions, so a wrong leap rule cannot cancel itself out in a
  // round trip.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OrdinalFromCivil(c.date), c.ordinal);
    EXPECT_EQ(EncodeDate(static_cast<int>(c.date.year()), static_cast<unsigned>(c.date.month()),
                         static_cast<unsigned>(c.date.day())),
              c.ordinal);
    EXPECT_EQ(CivilFromOrdinal(c.ordinal), c.date);
  }
}

TEST(ProcessClock, ReadsTheInstalledClock) {
  SimulatedClock clock;
  const ScopedClock scope(clock);
  EXPECT_EQ(&CurrentClock(), &clock);

  // Midday and six in the morning are exact binary fractions of a day.
  clock.set(year{1998} / March / 15, 12, 0, 0);
  EXPECT_EQ(CurrentDate(), 729463.0);
  EXPECT_EQ(CurrentDateTime(), 729463.5);
  clock.set(year{1998} / March / 15, 6, 0, 0);
  EXPECT_EQ(CurrentDateTime(), 729463.25);

  // Other times: the fraction rounded to a double first, then the sum.
  const struct {
    const char* name;
    int h, m, s, centis;
  } kTimes[] = {
      {"midnight", 0, 0, 0, 0},
      {"first reading after midnight", 0, 0, 0, 1},
      {"afternoon", 13, 45, 30, 17},
      {"last reading of the day", 23, 59, 59, 99},
  };
  for (const auto& t : kTimes) {
    SCOPED_TRACE(t.name);
    clock.set(year{9999} / December / 31, t.h, t.m, t.s, t.centis);
    // The afternoon row gives 49,530,170 ms. Centiseconds count for 10 ms each, so the last
    // reading of the day is 86,399,990 ms.
    const int32_t ms = ((t.h * 60 + t.m) * 60 + t.s) * 1000 + t.centis * 10;
    const double fraction = ms / 86'400'000.0;
    EXPECT_EQ(CurrentDateTime(), 3652059.0 + fraction);
    // Rounding the sum must not carry the last reading into the next day.
    EXPECT_LT(CurrentDateTime(), 3652060.0);
    EXPECT_EQ(CurrentDate(), 3652059.0);
  }

  // The scope is still alive here, so the change seen next comes from ResetClock and not from the
  // scope's destructor.
  ResetClock();
  EXPECT_NE(&CurrentClock(), &clock);
}

// Steps 10 ms forward at every reading and logs which reading was made.
class TickingClock final : public ClockSource {
 public:
  TickingClock(year_month_day date, int32_t msOfDay) : days_(std::chrono::sys_days{date}), ms_(msOfDay) {}
  year_month_day today() override {
    calls.push_back('D');
    const year_month_day now{days_};
    advance();
    return now;
  }
  int32_t millisecondsOfDay() override {
    calls.push_back('T');
    const int32_t now = ms_;
    advance();
    return now;
  }
  std::vector<char> calls;

 private:
  void advance() {
    // The test for equality needs a start that is a multiple of 10 below 86,400,000; any other
    // start would step over midnight without changing the day.
    ms_ += 10;
    if (ms_ == 86'400'000) {
      ms_ = 0;
      days_ += std::chrono::days{1};
    }
  }
  std::chrono::sys_days days_;
  int32_t ms_;
};

TEST(ProcessClock, ReadsTheDateBeforeTheTime) {
  // Midnight passes between the two readings. Date first combines
  // 31 December with 00:00:00.00; time first would have combined
  // 23:59:59.99 with 1 January.
  TickingClock clock(year{1999} / December / 31, 86'399'990);
  const ScopedClock scope(clock);
  const TDateTime value = CurrentDateTime();
  EXPECT_EQ(clock.calls, (std::vector<char>{'D', 'T'}));
  // The first reading moves the clock to midnight, so the second returns 0 and the sum is exactly
  // 730119.
  EXPECT_EQ(value, static_cast<double>(OrdinalFromCivil(year{1999} / December / 31)));
}

}  // namespace
}  // namespace orvanta
