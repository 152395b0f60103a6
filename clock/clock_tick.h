// One clock tick: works out the moment of death and writes the three value
// texts through a TickView. Knows nothing of widgets; the view owns labels,
// the date box, the message box and the sizing of the panel and window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "clock/span.h"
#include "platform/date_time.h"
#include "platform/errors.h"

namespace orvanta {

// The clock's working values, filled from the settings dialog.
struct ClockState {
  std::string dateOfBirthText;  // exactly as it stood in the date box
  int16_t lifeExpectancy = 0;
  bool invalidDate = false;
};

// The texts a tick writes besides numbers, in the user's language; the
// program's own English unless the view gives others.
struct ClockTexts {
  std::string invalidDate = "Sorry, invalid date.";
  std::string dead = "Sorry, you are dead.";
  SpanUnits units = kEnglishSpanUnits;
};

class TickView {
 public:
  virtual ~TickView() = default;
  virtual const ClockTexts& texts() const {
    static const ClockTexts english;
    return english;
  }
  // The format the radio buttons select; nullopt when neither is checked.
  virtual std::optional<OutputFormat> outputFormat() = 0;
  virtual void setTimeLeftText(const std::string& text) = 0;
  virtual void setAgeText(const std::string& text) = 0;
  virtual void setCurrentDateText(const std::string& text) = 0;
  virtual void setDateOfBirthBoxText(const std::string& text) = 0;
  // Modal; further ticks may run before it returns.
  virtual void showDateError(const EConvertError& error) = 0;
  virtual void sizePanelToLabels() = 0;
  virtual void sizeWindowToPanel() = 0;
};

// Date of birth plus the life expectancy in years of 365.25 days, summed in
// extended precision and stored as a double.
constexpr TDateTime MomentOfDeath(TDateTime dateOfBirth, int16_t lifeExpectancy) {
  return static_cast<double>(static_cast<long double>(dateOfBirth) +
                             static_cast<long double>(lifeExpectancy) * static_cast<long double>(kDaysPerYear));
}

// The format used when neither radio button is checked.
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

// Reads CurrentClock() and CurrentLocale(). Only EConvertError from the
// first parse is handled; anything else leaves to the caller.
void RunTick(ClockState& state, TickView& view);

}  // namespace orvanta
