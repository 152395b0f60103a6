#include "clock/clock_tick.h"

#include <cmath>

#include "platform/dates/date_text.h"

namespace orvanta {

TDateTime LastSecondOfDeathDay(TDateTime momentOfDeath) {
  constexpr int32_t kLastSecondMs = kMillisecondsPerDay - 1000;
  return std::floor(momentOfDeath) + kLastSecondMs / static_cast<double>(kMillisecondsPerDay);
}

TickResult ComputeTick(const TickInput& input, TDateTime now, const LocaleValues& locale, const ClockTexts& texts) {
  TickResult result;
  ComputeTick(input, now, locale, texts, result);
  return result;
}

void ComputeTick(const TickInput& input, TDateTime now, const LocaleValues& locale, const ClockTexts& texts,
                 TickResult& result) {
  DateTimeText(now, locale, result.dateTime);
  result.dateError.reset();
  result.offeredDate.clear();
  const TDateTime today = std::floor(now);
  if (input.dateKnownInvalid) {
    // The time left has nothing to count from and the age keeps its last
    // text, but the date and time go on.
    result.timeLeft = texts.invalidDate;
    result.age.reset();
    return;
  }

  const int currentYear = int(CivilFromOrdinal(static_cast<int32_t>(today)).year());
  TDateTime born = 0;
  try {
    born = ParseShortDate(input.dateOfBirthText, locale, currentYear);
  } catch (const EConvertError& error) {
    result.timeLeft = texts.invalidDate;
    result.age.reset();
    result.dateError = error;
    result.offeredDate = ShortDateTextFullYear(today, locale);
    return;
  }

  const OutputFormat format = input.format.value_or(kFallbackFormat);
  // Into the buffers the result already holds.
  if (!result.age) result.age.emplace();
  const auto spanText = [&](TDateTime span, std::string& out) {
    FormatSpan(BreakDownSpan(span), format, texts.units, out);
  };
  const TDateTime death = MomentOfDeath(born, input.lifeExpectancy);
  if (today > death) {
    result.timeLeft = texts.dead;
    // The age the last second of that day showed, from the date of birth in
    // force now: right after a start or a change of date, and the same text
    // the last tick before midnight left.
    spanText(LastSecondOfDeathDay(death) - born, *result.age);
  } else {
    spanText(death - now, result.timeLeft);
    spanText(now - born, *result.age);
  }
}

}  // namespace orvanta
