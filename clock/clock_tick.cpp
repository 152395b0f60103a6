#include "clock/clock_tick.h"

#include "platform/date_text.h"
#include "platform/errors.h"

namespace orvanta {
namespace {

OutputFormat FormatOf(TickView& view) { return view.outputFormat().value_or(kFallbackFormat); }

}  // namespace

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
    view.sizeWindowToPanel();
    return;
  }

  if (CurrentDate() > death) {
    view.setTimeLeftText("Sorry, you are dead.");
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
