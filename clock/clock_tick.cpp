#include "clock/clock_tick.h"

#include <cmath>

#include "platform/date_text.h"
#include "platform/errors.h"

namespace orvanta {
namespace {

OutputFormat FormatOf(TickView& view) { return view.outputFormat().value_or(kFallbackFormat); }

std::string SpanText(TDateTime span, TickView& view) {
  return FormatSpan(BreakDownSpan(span), FormatOf(view), view.texts().units);
}

}  // namespace

TDateTime LastSecondOfDeathDay(TDateTime momentOfDeath) {
  constexpr int32_t kLastSecondMs = kMillisecondsPerDay - 1000;
  return std::floor(momentOfDeath) + kLastSecondMs / static_cast<double>(kMillisecondsPerDay);
}

void RunTick(ClockState& state, TickView& view) {
  TDateTime death = 0;
  if (!state.invalidDate) {
    try {
      death = MomentOfDeath(ParseShortDate(state.dateOfBirthText), state.lifeExpectancy);
    } catch (const EConvertError& error) {
      // The flag goes up before the box opens: ticks that run inside the
      // box's own loop must not report the same text again.
      state.invalidDate = true;
      view.setTimeLeftText(view.texts().invalidDate);
      view.setDateOfBirthBoxText(ShortDateTextFullYear(CurrentDate()));
      view.showDateError(error);
    }
  }

  if (state.invalidDate) {
    // The time left has nothing to count from and the age keeps its last
    // text, but the date and time go on.
    view.setTimeLeftText(view.texts().invalidDate);
  } else if (CurrentDate() > death) {
    view.setTimeLeftText(view.texts().dead);
    // The age the last second of that day showed, from the date of birth in
    // force now: right after a start or a change of date, and the same text
    // the last tick before midnight left.
    const TDateTime born = ParseShortDate(state.dateOfBirthText);
    view.setAgeText(SpanText(LastSecondOfDeathDay(death) - born, view));
  } else {
    const TDateTime left = death - CurrentDateTime();
    view.setTimeLeftText(SpanText(left, view));

    const TDateTime now = CurrentDateTime();
    const TDateTime born = ParseShortDate(state.dateOfBirthText);
    view.setAgeText(SpanText(now - born, view));
  }

  view.setCurrentDateText(DateTimeText(CurrentDateTime()));
  view.sizePanelToLabels();
  view.sizeWindowToPanel();
}

}  // namespace orvanta
