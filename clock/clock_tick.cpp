#include "clock/clock_tick.h"

#include <cmath>

#include "platform/date_text.h"
#include "platform/errors.h"

namespace orvanta {
namespace {

OutputFormat FormatOf(TickView& view) { return view.outputFormat().value_or(kFallbackFormat); }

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
      view.setTimeLeftText("Sorry, invalid date.");
      view.setDateOfBirthBoxText(ShortDateTextFullYear(CurrentDate()));
      view.showDateError(error.message());
    }
  }

  if (state.invalidDate) {
    // The time left has nothing to count from and the age keeps its last
    // text, but the date and time go on.
    view.setTimeLeftText("Sorry, invalid date.");
  } else if (CurrentDate() > death) {
    view.setTimeLeftText("Sorry, you are dead.");
    // The age the last second of that day showed, from the date of birth in
    // force now: right after a start or a change of date, and the same text
    // the last tick before midnight left.
    const TDateTime born = ParseShortDate(state.dateOfBirthText);
    view.setAgeText(FormatSpan(BreakDownSpan(LastSecondOfDeathDay(death) - born), FormatOf(view)));
  } else {
    const TDateTime left = death - CurrentDateTime();
    view.setTimeLeftText(FormatSpan(BreakDownSpan(left), FormatOf(view)));

    const TDateTime now = CurrentDateTime();
    const TDateTime born = ParseShortDate(state.dateOfBirthText);
    view.setAgeText(FormatSpan(BreakDownSpan(now - born), FormatOf(view)));
  }

  view.setCurrentDateText(DateTimeText(CurrentDateTime()));
  view.sizePanelToLabels();
  view.sizeWindowToPanel();
}

}  // namespace orvanta
