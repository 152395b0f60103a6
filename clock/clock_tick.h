// One clock tick as a pure function: from the settings in force, the moment
// it is and the locale, the three value texts, and where the date of birth
// does not read, the error to show and the date to offer. Knows nothing of
// widgets or of the clock: the window reads the time once a tick, applies
// the result to its labels, sizes itself and shows the box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clock/span.h"
#include "platform/dates/date_time.h"
#include "platform/dates/locale_values.h"
#include "platform/errors.h"

namespace orvanta {

// What a tick works from.
struct TickInput {
  // In the locale's short date form, or not; the caller keeps it alive.
  std::string_view dateOfBirthText;
  int16_t lifeExpectancy = 0;
  // nullopt when no format is chosen: the spans are then written in colons.
  std::optional<OutputFormat> format = OutputFormat::Colon;
  // The date of birth in force is known not to read (it was reported): the
  // time left says so and nothing is parsed or reported again.
  bool dateKnownInvalid = false;
};

// The texts a tick writes besides numbers, in the user's language; the
// program's own English unless the window gives others.
struct ClockTexts {
  std::string invalidDate = "Sorry, invalid date.";
  std::string dead = "Sorry, you are dead.";
  SpanUnits units = kEnglishSpanUnits;
};

struct TickResult {
  std::string timeLeft;
  // nullopt: the age keeps the text it had (the date of birth does not read).
  std::optional<std::string> age;
  std::string dateTime;
  // Set when the date of birth does not read and was not known not to: the
  // error to report once, and today's date, year in full, to offer in the
  // date box in its place.
  std::optional<EConvertError> dateError;
  std::string offeredDate;
};

// Date of birth plus the life expectancy in years of 365.25 days, summed in
// extended precision and stored as a double.
constexpr TDateTime MomentOfDeath(TDateTime dateOfBirth, int16_t lifeExpectancy) {
  return static_cast<double>(static_cast<long double>(dateOfBirth) +
                             static_cast<long double>(lifeExpectancy) * static_cast<long double>(kDaysPerYear));
}

// The format used when none is chosen.
inline constexpr OutputFormat kFallbackFormat = OutputFormat::Colon;

// How long to wait from a tick at msOfDay (0..86'399'999) so the next one falls
// a quarter second after the second changes: away from the instants where the
// shown time of day (truncated) and the span seconds (rounded at the half)
// move on, so a late timer never skips or repeats a second. 251..1250 ms.
constexpr int NextTickDelayMs(int32_t msOfDay) {
  const int intoSecond = static_cast<int>(((msOfDay % 1000) + 1000) % 1000);
  return 1250 - intoSecond;
}

// 23:59:59 of the day that holds the moment of death, read as a tick on
// the second reads the clock.
TDateTime LastSecondOfDeathDay(TDateTime momentOfDeath);

// now is one reading of the clock (CurrentDateTime()); its date must lie in
// year 1..9999. Throws nothing but what allocation throws: a date of birth
// that does not read is in the result.
TickResult ComputeTick(const TickInput& input, TDateTime now, const LocaleValues& locale, const ClockTexts& texts);
// The same into result, whose earlier contents it replaces: a result kept
// from one tick to the next reuses its texts' buffers, so a tick allocates
// nothing once they hold its longest texts.
void ComputeTick(const TickInput& input, TDateTime now, const LocaleValues& locale, const ClockTexts& texts,
                 TickResult& result);

}  // namespace orvanta
