/*
 * Drives RunTick by hand on a simulated clock and compares the texts it hands to a recording view
 * with worked-out values. A test sets the clock, fills a ClockState with a date of birth and a
 * life expectancy, runs one or more ticks and reads the view's fields afterwards. The state
 * carries the invalid-date flag from tick to tick, while the view keeps the last text written, so
 * tests of several ticks use one pair of both. The last test checks the delay between ticks on its
 * own, as plain arithmetic on the millisecond of the day.
 */
#include "clock/clock_tick.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/date_text.h"
#include "platform/date_time.h"
#include "platform/locale_values.h"
#include "support/scoped.h"

namespace orvanta {
namespace {

using namespace std::chrono;

// Keeps what a tick wrote and how often, as the main window would show it.
class RecordingView : public TickView {
 public:
  std::optional<OutputFormat> format = OutputFormat::Colon;
  // The three texts start as a placeholder no tick writes, so a test can tell a text the tick left
  // alone from one it set.
  std::string timeLeft = "?????????";
  std::string age = "?????????";
  std::string current = "?????????";
  std::string dateBox;
  std::vector<std::string> messages;
  // Counted rather than flagged, since a tick should size the panel and the window exactly once,
  // whichever path it takes.
  int panelSizings = 0;
  int windowSizings = 0;
  // Runs inside showDateError, after the message is recorded. It stands for what happens while a
  // modal box is open, such as another tick arriving before the first has returned.
  std::function<void()> whileMessageOpen;

  std::optional<OutputFormat> outputFormat() override { return format; }
  void setTimeLeftText(const std::string& text) override { timeLeft = text; }
  void setAgeText(const std::string& text) override { age = text; }
  void setCurrentDateText(const std::string& text) override { current = text; }
  void setDateOfBirthBoxText(const std::string& text) override { dateBox = text; }
  void showDateError(const EConvertError& error) override {
    messages.push_back(error.message());
    if (whileMessageOpen) whileMessageOpen();
  }
  void sizePanelToLabels() override { ++panelSizings; }
  void sizeWindowToPanel() override { ++windowSizings; }
};

// GoogleTest builds a new fixture for each test, so no test sees the clock or locale values
// another one set.
class ClockTickTest : public ::testing::Test {
 protected:
  testing::ScopedSimulatedClock clock_;
  testing::ScopedLocaleValues locale_;
};

TEST_F(ClockTickTest, AliveTicksShowTimeLeftAndAgeInBothFormats) {
  // The day counts follow from a year of 365.25 days, not from calendar birthdays. 38 such years
  // are 13879.5 days; 15 March 1998 begins 13953 days after 1 January 1960, which leaves 73.5 at
  // midnight and 74.07 at 13:45:30. So the age reads 73 days at midnight and 74 in the afternoon,
  // while the hours come from the time of day alone.
  const struct {
    const char* name;
    const char* dateOfBirth;
    int16_t lifeExpectancy;
    year_month_day today;
    // Hundredths of a second matter because spans are rounded to the nearest second. At
    // 13:45:59.60 the age goes up to 13:46:00, while the time left until 18:00, 4:14:00.40, goes
    // down to 04:14:00.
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
    clock_.set(c.today, c.h, c.m, c.s, c.centis);
    for (const auto format : {OutputFormat::Colon, OutputFormat::Letters}) {
      ClockState state{c.dateOfBirth, c.lifeExpectancy, false};
      RecordingView view;
      view.format = format;
      RunTick(state, view);
      const bool colon = format == OutputFormat::Colon;
      EXPECT_EQ(view.timeLeft, colon ? c.timeLeftColon : c.timeLeftLetters);
      EXPECT_EQ(view.age, colon ? c.ageColon : c.ageLetters);
      EXPECT_EQ(view.current, DateTimeText(CurrentDateTime()));
      EXPECT_EQ(view.panelSizings, 1);
      EXPECT_EQ(view.windowSizings, 1);
      EXPECT_FALSE(state.invalidDate);
    }
  }
}

// EncodeDate gives a whole number of days, so the fraction comes from the years alone: each adds
// 365.25 days. A life expectancy of 75 leaves 75 % 4 = 3 quarters, hence a death at 18:00.
TEST_F(ClockTickTest, MomentOfDeathFallsOnAQuarterDay) {
  const TDateTime born = EncodeDate(1960, 1, 1);
  for (int16_t years = 0; years < 8; ++years) {
    const double fraction = MomentOfDeath(born, years) - std::floor(MomentOfDeath(born, years));
    EXPECT_DOUBLE_EQ(fraction, (years % 4) * 0.25) << years;
  }
}

// 75 years of 365.25 days are 27393.75 days, which puts the moment at 18:00 on 31 December 2034.
// The ticks step across that moment and then across midnight, since only the second changes the
// texts to the dead state.
TEST_F(ClockTickTest, DeadFromTheFirstMidnightAfterTheMoment) {
  ClockState state{"1/1/1960", 75, false};
  RecordingView view;

  clock_.set(year{2034} / December / 31, 17, 59, 59);
  RunTick(state, view);
  EXPECT_EQ(view.timeLeft, "00:00:00:00:01");

  // Between the moment (18:00) and midnight the span is negative.
  clock_.set(year{2034} / December / 31, 18, 0, 10);
  RunTick(state, view);
  EXPECT_EQ(view.timeLeft, "-00:00:00:00:10");

  clock_.set(year{2034} / December / 31, 23, 59, 59, 25);
  RunTick(state, view);
  const std::string lastAge = view.age;
  EXPECT_EQ(lastAge, "75:00:23:59:59");

  clock_.set(year{2035} / January / 1, 0, 0, 0);
  RunTick(state, view);
  EXPECT_EQ(view.timeLeft, "Sorry, you are dead.");
  EXPECT_EQ(view.age, lastAge);
  // At exactly midnight the date and time text is the date alone.
  EXPECT_EQ(view.current, "1/1/35");
  EXPECT_EQ(view.panelSizings, 4);
  EXPECT_EQ(view.windowSizings, 4);

  // And it stays there: a later tick shows the same age.
  clock_.set(year{2040} / June / 5, 12, 0, 0);
  RunTick(state, view);
  EXPECT_EQ(view.age, lastAge);
  EXPECT_EQ(view.current, "6/5/40 12:00:00 pm");
}

// Whatever the life expectancy leaves as the moment's time of day, the text
// the last alive tick of that day shows is the one the dead state keeps.
TEST_F(ClockTickTest, DeadAgeIsTheLastAliveTicksAcrossMidnight) {
  // Five years in a row cover all four quarter-day fractions, 72 and 76 both giving a death at
  // midnight. Even then the whole day that begins at that moment still counts as alive.
  for (int16_t years = 72; years <= 76; ++years) {
    SCOPED_TRACE(years);
    // One state serves both formats, and the second round sets the clock back to before the dead
    // tick. Being dead must therefore be worked out anew at each tick and not remembered in the
    // state.
    ClockState state{"3/15/1950", years, false};
    const TDateTime death = MomentOfDeath(EncodeDate(1950, 3, 15), years);
    const auto deathDay = CivilFromOrdinal(static_cast<int32_t>(std::floor(death)));
    const auto nextDay = CivilFromOrdinal(static_cast<int32_t>(std::floor(death)) + 1);
    for (const auto format : {OutputFormat::Colon, OutputFormat::Letters}) {
      RecordingView view;
      view.format = format;
      clock_.set(deathDay, 23, 59, 59, 25);
      RunTick(state, view);
      ASSERT_NE(view.timeLeft, "Sorry, you are dead.");
      const std::string lastAlive = view.age;
      clock_.set(nextDay, 0, 0, 0, 25);
      RunTick(state, view);
      EXPECT_EQ(view.timeLeft, "Sorry, you are dead.");
      EXPECT_EQ(view.age, lastAlive);
    }
  }
}

// A start in the dead state, or a change of the date of birth into it, shows
// the age of the date of birth in force, not a placeholder or an earlier one.
TEST_F(ClockTickTest, DeadAgeComesFromTheDateOfBirthInForce) {
  clock_.set(year{2026} / May / 4, 9, 30, 0);
  const struct {
    const char* dateOfBirth;
    int16_t lifeExpectancy;
    OutputFormat format;
    const char* age;
  } kCases[] = {
      {"1/1/1900", 75, OutputFormat::Colon, "75:00:23:59:59"},
      {"1/1/1900", 75, OutputFormat::Letters, "75y 00d 23h 59m 59s"},
      {"1/1/1901", 30, OutputFormat::Colon, "30:00:23:59:59"},
      {"6/20/1930", 1, OutputFormat::Colon, "01:00:23:59:59"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.dateOfBirth);
    ClockState state{c.dateOfBirth, c.lifeExpectancy, false};
    // No alive tick has written to this view, so the expected age can only come from the date of
    // birth and the life expectancy.
    RecordingView view;
    view.format = c.format;
    RunTick(state, view);
    EXPECT_EQ(view.timeLeft, "Sorry, you are dead.");
    EXPECT_EQ(view.age, c.age);
  }

  // Alive with a birth in the future, then a date of birth long past.
  ClockState state{"1/1/2100", 75, false};
  RecordingView view;
  RunTick(state, view);
  ASSERT_EQ(view.age.front(), '-');
  state.dateOfBirthText = "1/1/1901";
  RunTick(state, view);
  EXPECT_EQ(view.timeLeft, "Sorry, you are dead.");
  EXPECT_EQ(view.age, "75:00:23:59:59");
}

// The flag in the state must be set before the message is shown. Otherwise the tick run from
// inside the message would report the date again, open another message and go on without end.
TEST_F(ClockTickTest, InvalidDateIsReportedOnceWhileTheClockGoesOn) {
  clock_.set(year{2026} / December / 22, 10, 0, 0);
  ClockState state{"31/12/1999", 75, false};
  RecordingView view;
  // A tick that arrives while the message is open takes the short path, and
  // the date and time move on behind the box.
  view.whileMessageOpen = [&] {
    clock_.set(year{2026} / December / 22, 10, 0, 1);
    RunTick(state, view);
    EXPECT_EQ(view.current, "12/22/26 10:00:01 am");
  };

  RunTick(state, view);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0], "'31/12/1999' is not a valid date");
  EXPECT_TRUE(state.invalidDate);
  // Only the box is given today's date; the rejected text stays in the state.
  EXPECT_EQ(state.dateOfBirthText, "31/12/1999");
  EXPECT_EQ(view.timeLeft, "Sorry, invalid date.");
  // The box gets today with the full year, so it reads back as today.
  EXPECT_EQ(view.dateBox, "12/22/2026");
  EXPECT_EQ(ParseShortDate(view.dateBox), CurrentDate());
  EXPECT_EQ(view.current, "12/22/26 10:00:01 am");
  // Never shown: the placeholder stays.
  EXPECT_EQ(view.age, "?????????");
  // Two sizings for one call from the test: the tick inside the message and the outer one each
  // size once.
  EXPECT_EQ(view.panelSizings, 2);
  EXPECT_EQ(view.windowSizings, 2);

  clock_.set(year{2026} / December / 22, 10, 0, 5);
  RunTick(state, view);
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.timeLeft, "Sorry, invalid date.");
  EXPECT_EQ(view.current, "12/22/26 10:00:05 am");
  EXPECT_EQ(view.panelSizings, 3);
  EXPECT_EQ(view.windowSizings, 3);
}

TEST_F(ClockTickTest, InvalidDateKeepsTheLastAge) {
  clock_.set(year{1998} / March / 15, 13, 45, 30);
  ClockState state{"1/1/1960", 75, false};
  RecordingView view;
  RunTick(state, view);
  ASSERT_EQ(view.age, "38:74:13:45:30");

  // The year has a digit too many, as when a valid date is edited. Two ticks follow, to show that
  // the second adds no message.
  state.dateOfBirthText = "1/1/19600";
  clock_.set(year{1998} / March / 15, 13, 45, 31);
  RunTick(state, view);
  clock_.set(year{1998} / March / 15, 13, 45, 32);
  RunTick(state, view);
  EXPECT_EQ(view.messages, std::vector<std::string>{"'1/1/19600' is not a valid date"});
  EXPECT_EQ(view.timeLeft, "Sorry, invalid date.");
  EXPECT_EQ(view.age, "38:74:13:45:30");
  EXPECT_EQ(view.current, "3/15/98 1:45:32 pm");
}

TEST_F(ClockTickTest, EachSpanTextReadsTheFormatAnewAndNeitherMeansColon) {
  clock_.set(year{1998} / March / 15, 13, 45, 30);
  ClockState state{"1/1/1960", 75, false};

  // Answers Letters to the first question and Colon afterwards. The time left is written first and
  // so gets letters; a tick that asked once and reused the answer would give both texts the same
  // format.
  struct SwitchingView : RecordingView {
    int asked = 0;
    std::optional<OutputFormat> outputFormat() override {
      return ++asked == 1 ? OutputFormat::Letters : OutputFormat::Colon;
    }
  } switching;
  RunTick(state, switching);
  EXPECT_EQ(switching.timeLeft, "36y 291d 04h 14m 30s");
  EXPECT_EQ(switching.age, "38:74:13:45:30");

  RecordingView neither;
  neither.format = std::nullopt;
  RunTick(state, neither);
  EXPECT_EQ(neither.timeLeft, "36:291:04:14:30");
}

// Birth is at midnight, twelve hours ahead of the clock, so the sign stands before the whole span
// and the parts keep their positive form.
TEST_F(ClockTickTest, BirthAfterNowShowsANegativeAge) {
  clock_.set(year{2026} / December / 22, 12, 0, 0);
  ClockState state{"12/23/2026", 75, false};
  RecordingView view;
  RunTick(state, view);
  EXPECT_EQ(view.age, "-00:00:12:00:00");
}

// A view in another language gives the tick its words and unit letters.
TEST_F(ClockTickTest, TheViewsTextsReplaceTheProgramsOwn) {
  struct TranslatedView : RecordingView {
    ClockTexts german{"Ungültiges Datum.", "Sie sind tot.", {"J", "T", "h", "m", "s"}};
    const ClockTexts& texts() const override { return german; }
  };
  clock_.set(year{2026} / December / 22, 12, 0, 0);

  TranslatedView alive;
  alive.format = OutputFormat::Letters;
  ClockState state{"1/1/1990", 75, false};
  RunTick(state, alive);
  // Only the year and day letters are compared, as the other three are the same in both languages.
  // 36 years of 365.25 days end on 1 January 2026, 355 days before 22 December.
  EXPECT_EQ(alive.age.substr(0, 9), "36J 355T ");

  TranslatedView dead;
  ClockState old{"1/1/1900", 75, false};
  RunTick(old, dead);
  EXPECT_EQ(dead.timeLeft, "Sie sind tot.");

  TranslatedView invalid;
  ClockState typo{"2/31/1990", 75, false};
  RunTick(typo, invalid);
  EXPECT_EQ(invalid.timeLeft, "Ungültiges Datum.");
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
