#include "clock/clock_tick.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "platform/dates/date_text.h"
#include "platform/dates/date_time.h"
#include "platform/dates/locale_values.h"

namespace orvanta {
namespace {

using namespace std::chrono;

// The moment a clock showing that date and time reads, as CurrentDateTime()
// makes it.
TDateTime At(year_month_day date, int h, int m, int s, int centis = 0) {
  return OrdinalFromCivil(date) + (((h * 60 + m) * 60 + s) * 1000 + centis * 10) / double(kMillisecondsPerDay);
}

const LocaleValues kLocale;

TickResult Tick(std::string_view dateOfBirth, int16_t lifeExpectancy, TDateTime now,
                std::optional<OutputFormat> format = OutputFormat::Colon, bool dateKnownInvalid = false,
                const ClockTexts& texts = {}) {
  return ComputeTick({dateOfBirth, lifeExpectancy, format, dateKnownInvalid}, now, kLocale, texts);
}

TEST(ComputeTick, AliveTicksShowTimeLeftAndAgeInBothFormats) {
  const struct {
    const char* name;
    const char* dateOfBirth;
    int16_t lifeExpectancy;
    year_month_day today;
    int h, m, s, centis;
    const char* timeLeftColon;
    const char* timeLeftLetters;
    const char* ageColon;
    const char* ageLetters;
  } kCases[] = {
      {"afternoon", "1/1/1960", 75, year{1998} / March / 15, 13, 45, 30, 0, "36:291:04:14:30", "36y 291d 04h 14m 30s",
       "38:74:13:45:30", "38y 74d 13h 45m 30s"},
      {"midnight", "1/1/1960", 75, year{1998} / March / 15, 0, 0, 0, 0, "36:291:18:00:00", "36y 291d 18h 00m 00s",
       "38:73:00:00:00", "38y 73d 00h 00m 00s"},
      {"morning", "6/20/1975", 80, year{2001} / September / 11, 8, 46, 40, 0, "53:281:15:13:20", "53y 281d 15h 13m 20s",
       "26:83:08:46:40", "26y 83d 08h 46m 40s"},
      {"leap_day", "2/28/1950", 70, year{2000} / February / 29, 23, 59, 59, 0, "19:363:12:00:01",
       "19y 363d 12h 00m 01s", "50:01:23:59:59", "50y 01d 23h 59m 59s"},
      {"new_year_eve_birth", "12/31/1990", 90, year{2024} / July / 4, 6, 30, 15, 0, "56:179:05:29:45",
       "56y 179d 05h 29m 45s", "33:186:06:30:15", "33y 186d 06h 30m 15s"},
      {"born_today", "3/15/1998", 200, year{1998} / March / 15, 13, 45, 30, 0, "199:364:10:14:30",
       "199y 364d 10h 14m 30s", "00:00:13:45:30", "00y 00d 13h 45m 30s"},
      // A late tick before a whole minute: the age's seconds round up to it.
      {"age_rounds_up_to_the_minute", "1/1/1960", 75, year{1998} / March / 15, 13, 45, 59, 60, "36:291:04:14:00",
       "36y 291d 04h 14m 00s", "38:74:13:46:00", "38y 74d 13h 46m 00s"},
      // A tick on time after a whole hour: the time left rounds up to it.
      {"time_left_rounds_up_to_the_hour", "1/1/1960", 75, year{1998} / March / 15, 13, 0, 0, 25, "36:291:05:00:00",
       "36y 291d 05h 00m 00s", "38:74:13:00:00", "38y 74d 13h 00m 00s"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TDateTime now = At(c.today, c.h, c.m, c.s, c.centis);
    for (const auto format : {OutputFormat::Colon, OutputFormat::Letters}) {
      const TickResult result = Tick(c.dateOfBirth, c.lifeExpectancy, now, format);
      const bool colon = format == OutputFormat::Colon;
      EXPECT_EQ(result.timeLeft, colon ? c.timeLeftColon : c.timeLeftLetters);
      EXPECT_EQ(result.age, colon ? c.ageColon : c.ageLetters);
      EXPECT_EQ(result.dateTime, DateTimeText(now, kLocale));
      EXPECT_FALSE(result.dateError.has_value());
    }
  }
}

TEST(ComputeTick, MomentOfDeathFallsOnAQuarterDay) {
  const TDateTime born = EncodeDate(1960, 1, 1);
  for (int16_t years = 0; years < 8; ++years) {
    const double fraction = MomentOfDeath(born, years) - std::floor(MomentOfDeath(born, years));
    EXPECT_DOUBLE_EQ(fraction, (years % 4) * 0.25) << years;
  }
}

// Born 1 January 1960 with 75 years: the moment is 31 December 2034 18:00.
TEST(ComputeTick, DeadFromTheFirstMidnightAfterTheMoment) {
  const struct {
    const char* name;
    TDateTime now;
    const char* timeLeft;  // nullptr: not checked
    const char* age;       // nullptr: not checked
    const char* dateTime;
  } kCases[] = {
      {"a second before", At(year{2034} / December / 31, 17, 59, 59), "00:00:00:00:01", nullptr, "12/31/34 5:59:59 pm"},
      // Between the moment and midnight the span is negative.
      {"after the moment", At(year{2034} / December / 31, 18, 0, 10), "-00:00:00:00:10", nullptr,
       "12/31/34 6:00:10 pm"},
      {"the last tick of the day", At(year{2034} / December / 31, 23, 59, 59, 25), nullptr, "75:00:23:59:59",
       "12/31/34 11:59:59 pm"},
      // From midnight on, the age the last second of that day showed.
      {"midnight", At(year{2035} / January / 1, 0, 0, 0), "Sorry, you are dead.", "75:00:23:59:59", "1/1/35"},
      {"years later", At(year{2040} / June / 5, 12, 0, 0), "Sorry, you are dead.", "75:00:23:59:59",
       "6/5/40 12:00:00 pm"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TickResult result = Tick("1/1/1960", 75, c.now);
    if (c.timeLeft) {
      EXPECT_EQ(result.timeLeft, c.timeLeft);
    }
    if (c.age) {
      EXPECT_EQ(result.age, c.age);
    }
    EXPECT_EQ(result.dateTime, c.dateTime);
  }
}

// Whatever the life expectancy leaves as the moment's time of day, the text
// the last alive tick of that day shows is the one the dead state keeps.
TEST(ComputeTick, DeadAgeIsTheLastAliveTicksAcrossMidnight) {
  for (int16_t years = 72; years <= 76; ++years) {
    SCOPED_TRACE(years);
    const TDateTime death = MomentOfDeath(EncodeDate(1950, 3, 15), years);
    const auto deathDay = CivilFromOrdinal(static_cast<int32_t>(std::floor(death)));
    const auto nextDay = CivilFromOrdinal(static_cast<int32_t>(std::floor(death)) + 1);
    for (const auto format : {OutputFormat::Colon, OutputFormat::Letters}) {
      const TickResult lastAlive = Tick("3/15/1950", years, At(deathDay, 23, 59, 59, 25), format);
      ASSERT_NE(lastAlive.timeLeft, "Sorry, you are dead.");
      const TickResult dead = Tick("3/15/1950", years, At(nextDay, 0, 0, 0, 25), format);
      EXPECT_EQ(dead.timeLeft, "Sorry, you are dead.");
      EXPECT_EQ(dead.age, lastAlive.age);
    }
  }
}

// A start in the dead state, or a change of the date of birth into it, shows
// the age of the date of birth in force, not a placeholder or an earlier one.
TEST(ComputeTick, DeadAgeComesFromTheDateOfBirthInForce) {
  const TDateTime now = At(year{2026} / May / 4, 9, 30, 0);
  const struct {
    const char* dateOfBirth;
    int16_t lifeExpectancy;
    OutputFormat format;
    const char* timeLeft;
    const char* age;
  } kCases[] = {
      {"1/1/1900", 75, OutputFormat::Colon, "Sorry, you are dead.", "75:00:23:59:59"},
      {"1/1/1900", 75, OutputFormat::Letters, "Sorry, you are dead.", "75y 00d 23h 59m 59s"},
      {"1/1/1901", 30, OutputFormat::Colon, "Sorry, you are dead.", "30:00:23:59:59"},
      {"6/20/1930", 1, OutputFormat::Colon, "Sorry, you are dead.", "01:00:23:59:59"},
      // After a birth in the future, one long past.
      {"1/1/1901", 75, OutputFormat::Colon, "Sorry, you are dead.", "75:00:23:59:59"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.dateOfBirth);
    const TickResult result = Tick(c.dateOfBirth, c.lifeExpectancy, now, c.format);
    EXPECT_EQ(result.timeLeft, c.timeLeft);
    EXPECT_EQ(result.age, c.age);
  }
  EXPECT_EQ(Tick("1/1/2100", 75, now).age.value_or("").substr(0, 1), "-");
}

TEST(ComputeTick, BirthAfterNowShowsANegativeAge) {
  EXPECT_EQ(Tick("12/23/2026", 75, At(year{2026} / December / 22, 12, 0, 0)).age, "-00:00:12:00:00");
}

// A date of birth that does not read: reported with today's date to offer,
// once; the time left says so, the age keeps its last text (none in the
// result) and the date and time go on.
TEST(ComputeTick, InvalidDateIsReportedOnceWhileTheClockGoesOn) {
  const struct {
    const char* name;
    const char* dateOfBirth;
    bool knownInvalid;
    TDateTime now;
    const char* error;  // nullptr: nothing reported
    const char* offered;
    const char* dateTime;
  } kCases[] = {
      {"first tick", "31/12/1999", false, At(year{2026} / December / 22, 10, 0, 0), "'31/12/1999' is not a valid date",
       "12/22/2026", "12/22/26 10:00:00 am"},
      {"the ticks after", "31/12/1999", true, At(year{2026} / December / 22, 10, 0, 5), nullptr, "",
       "12/22/26 10:00:05 am"},
      {"five-digit year", "1/1/19600", false, At(year{1998} / March / 15, 13, 45, 31),
       "'1/1/19600' is not a valid date", "3/15/1998", "3/15/98 1:45:31 pm"},
      // Known not to read, a date is not even parsed again.
      {"known invalid reads no more", "1/1/1960", true, At(year{1998} / March / 15, 13, 45, 32), nullptr, "",
       "3/15/98 1:45:32 pm"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TickResult result = Tick(c.dateOfBirth, 75, c.now, OutputFormat::Colon, c.knownInvalid);
    EXPECT_EQ(result.timeLeft, "Sorry, invalid date.");
    EXPECT_EQ(result.age, std::nullopt);
    EXPECT_EQ(result.dateTime, c.dateTime);
    ASSERT_EQ(result.dateError.has_value(), c.error != nullptr);
    if (c.error) {
      EXPECT_EQ(result.dateError->message(), c.error);
    }
    EXPECT_EQ(result.offeredDate, c.offered);
    // The date offered carries the full year, so it reads back as today.
    if (c.error) {
      EXPECT_EQ(ParseShortDate(result.offeredDate, kLocale, 2026), std::floor(c.now));
    }
  }
}

TEST(ComputeTick, NoFormatMeansColon) {
  const TickResult result = Tick("1/1/1960", 75, At(year{1998} / March / 15, 13, 45, 30), std::nullopt);
  EXPECT_EQ(result.timeLeft, "36:291:04:14:30");
  EXPECT_EQ(result.age, "38:74:13:45:30");
}

// A window in another language gives the tick its words and unit letters.
TEST(ComputeTick, TheWindowsTextsReplaceTheProgramsOwn) {
  const ClockTexts german{"Ungültiges Datum.", "Sie sind tot.", {"J", "T", "h", "m", "s"}};
  const TDateTime now = At(year{2026} / December / 22, 12, 0, 0);
  EXPECT_EQ(Tick("1/1/1990", 75, now, OutputFormat::Letters, false, german).age.value_or("").substr(0, 9), "36J 355T ");
  EXPECT_EQ(Tick("1/1/1900", 75, now, OutputFormat::Colon, false, german).timeLeft, "Sie sind tot.");
  EXPECT_EQ(Tick("2/31/1990", 75, now, OutputFormat::Colon, false, german).timeLeft, "Ungültiges Datum.");
}

// The window keeps one result and computes each tick into it: whatever the
// tick before left there (a longer text, an age, an error to report), the
// result is the one a fresh tick gives.
TEST(ComputeTick, AResultKeptFromTickToTickHoldsOnlyTheLatest) {
  const struct {
    const char* name;
    const char* dateOfBirth;
    bool knownInvalid;
    OutputFormat format;
    TDateTime now;
  } kTicks[] = {
      {"alive, letters", "1/1/1960", false, OutputFormat::Letters, At(year{1998} / March / 15, 13, 45, 30)},
      {"first report", "31/12/1999", false, OutputFormat::Letters, At(year{1998} / March / 15, 13, 45, 31)},
      {"known invalid", "31/12/1999", true, OutputFormat::Letters, At(year{1998} / March / 15, 13, 45, 32)},
      {"dead", "1/1/1900", false, OutputFormat::Letters, At(year{2026} / December / 22, 12, 0, 0)},
      {"alive, colons", "1/1/1990", false, OutputFormat::Colon, At(year{2026} / December / 22, 1, 2, 3)},
      {"first report again", "2/31/1990", false, OutputFormat::Colon, At(year{2026} / December / 22, 1, 2, 4)},
      {"alive after an error", "1/1/1990", false, OutputFormat::Colon, At(year{2026} / December / 22, 1, 2, 5)},
  };
  const ClockTexts texts;
  TickResult kept;
  for (const auto& t : kTicks) {
    SCOPED_TRACE(t.name);
    const TickInput input{t.dateOfBirth, 75, t.format, t.knownInvalid};
    ComputeTick(input, t.now, kLocale, texts, kept);
    const TickResult fresh = ComputeTick(input, t.now, kLocale, texts);
    EXPECT_EQ(kept.timeLeft, fresh.timeLeft);
    EXPECT_EQ(kept.age, fresh.age);
    EXPECT_EQ(kept.dateTime, fresh.dateTime);
    ASSERT_EQ(kept.dateError.has_value(), fresh.dateError.has_value());
    if (fresh.dateError) {
      EXPECT_EQ(kept.dateError->message(), fresh.dateError->message());
    }
    EXPECT_EQ(kept.offeredDate, fresh.offeredDate);
  }
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// The delay is 1250 less the milliseconds already gone in the current second: 400 gives 850, and
// 999 gives 251. Aiming a quarter second past the boundary means a tick slightly early or late
// still falls in the intended second. Near the end of the day the target lies beyond 86,400,000,
// which needs no special case because a day is a whole number of seconds.
TEST(NextTickDelayTest, NextTickFallsAQuarterSecondIntoTheNextSecond) {
  const struct {
    const char* name;
    int32_t msOfDay;
    int delay;
  } kCases[] = {
      {"on time", 10'250, 1000},       {"late", 10'400, 850},        {"early", 10'100, 1150},
      {"on the second", 10'000, 1250}, {"last moment", 10'999, 251}, {"end of day", 86'399'990, 260},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const int delay = NextTickDelayMs(c.msOfDay);
    EXPECT_EQ(delay, c.delay);
    EXPECT_EQ((c.msOfDay + delay) % 1000, 250);
  }
}

}  // namespace
}  // namespace orvanta
