#include "platform/dates/date_time.h"

#include <algorithm>
#include <ctime>

namespace orvanta {
namespace {

inline constexpr int32_t kLastClockMillisecond = kMillisecondsPerDay - 10;

struct LocalReading {
  std::tm fields{};
  long nanoseconds = 0;
  bool ok = false;
};

// Reads the wall clock in the system's zone. localtime_r settles the zone
// once per process and never looks again, so a zone changed while the
// program runs (a laptop that travels) would be ignored. tzset() looks
// again, as localtime() and date do: with TZ unset the C library checks
// whether /etc/localtime has changed (a stat) and re-reads it only then;
// with TZ set it keeps TZ. The check is made once per wall-clock second, not
// at each of a tick's readings, so the readings of one tick share one zone.
LocalReading ReadLocalWallClock(std::time_t& zoneCheckedFor) {
  LocalReading reading;
  std::timespec now{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return reading;
  const std::time_t seconds = now.tv_sec;
  if (seconds != zoneCheckedFor) {
    tzset();
    zoneCheckedFor = seconds;
  }
  reading.ok = localtime_r(&seconds, &reading.fields) != nullptr;
  reading.nanoseconds = now.tv_nsec;
  return reading;
}

SystemClock& TheSystemClock() {
  static SystemClock clock;
  return clock;
}

ClockSource*& InstalledClock() {
  static ClockSource* clock = &TheSystemClock();
  return clock;
}

}  // namespace

TDateTime EncodeDate(int year, unsigned month, unsigned day) {
  return OrdinalFromCivil(
      std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}});
}

std::chrono::year_month_day SystemClock::today() {
  const LocalReading reading = ReadLocalWallClock(zoneCheckedFor_);
  if (!reading.ok) {
    // Without a local time zone the UTC date is the best remaining guess.
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  }
  return std::chrono::year_month_day{std::chrono::year{reading.fields.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(reading.fields.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(reading.fields.tm_mday)}};
}

int32_t SystemClock::millisecondsOfDay() {
  const LocalReading reading = ReadLocalWallClock(zoneCheckedFor_);
  if (!reading.ok) return 0;
  const int32_t seconds = (reading.fields.tm_hour * 60 + reading.fields.tm_min) * 60 + reading.fields.tm_sec;
  const int32_t centiseconds = static_cast<int32_t>(reading.nanoseconds / 10'000'000);
  // A leap second (tm_sec 60) would run past the end of the day.
  return std::clamp(seconds * 1000 + centiseconds * 10, 0, kLastClockMillisecond);
}

ClockSource& CurrentClock() { return *InstalledClock(); }
void SetClock(ClockSource& clock) { InstalledClock() = &clock; }
void ResetClock() { InstalledClock() = &TheSystemClock(); }

TDateTime CurrentDate() { return OrdinalFromCivil(CurrentClock().today()); }

TDateTime CurrentDateTime() {
  ClockSource& clock = CurrentClock();
  // Date first: read the other way round, a reading just before midnight
  // would combine the old time of day with the new date, a day too late.
  const TDateTime date = OrdinalFromCivil(clock.today());
  const int32_t ms = clock.millisecondsOfDay();
  const double fraction = ms / static_cast<double>(kMillisecondsPerDay);
  return date + fraction;
}

}  // namespace orvanta
