// TDateTime and the clock it is read from. A TDateTime's whole part is the
// ordinal day (1 January 0001 is day 1), its fraction the time of day. This
// header converts days to and from the civil calendar and reads "now" from a
// replaceable ClockSource; it does no parsing or formatting.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>

namespace orvanta {

using TDateTime = double;

// Days from 1 January 0001 (day 1) to 1 January 1970.
inline constexpr int32_t kUnixEpochOrdinal = 719163;
// The ordinals of the years the program reads and writes, 1..9999.
inline constexpr int32_t kFirstOrdinal = 1;         // 1 January 0001
inline constexpr int32_t kLastOrdinal = 3'652'059;  // 31 December 9999
inline constexpr int32_t kMillisecondsPerDay = 86'400'000;

// Precondition: ymd.ok(). Year 1..9999 gives 1..3652059.
constexpr int32_t OrdinalFromCivil(std::chrono::year_month_day ymd) {
  return std::chrono::sys_days{ymd}.time_since_epoch().count() + kUnixEpochOrdinal;
}

// Any ordinal within the range of std::chrono::year (about +-32767 years).
constexpr std::chrono::year_month_day CivilFromOrdinal(int32_t ordinal) {
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{ordinal - kUnixEpochOrdinal}}};
}

// Precondition: a valid Gregorian date, year 1..9999.
TDateTime EncodeDate(int year, unsigned month, unsigned day);

// A local wall clock read in two separate calls, date then time.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual std::chrono::year_month_day today() = 0;
  // 0..86'399'990, in steps of 10 ms.
  virtual int32_t millisecondsOfDay() = 0;
};

// The local wall clock of the machine, in the system's time zone as it is at
// each reading.
class SystemClock final : public ClockSource {
 public:
  std::chrono::year_month_day today() override;
  int32_t millisecondsOfDay() override;

 private:
  // The wall-clock second of the last look at the system's zone; -1, a
  // second long past, until the first reading.
  std::time_t zoneCheckedFor_ = -1;
};

// A clock that reads what it is told; for tests and tools.
class SimulatedClock final : public ClockSource {
 public:
  SimulatedClock() = default;
  SimulatedClock(std::chrono::year_month_day date, int32_t msOfDay) : date_(date), ms_(msOfDay) {}
  void set(std::chrono::year_month_day date, int32_t msOfDay) {
    date_ = date;
    ms_ = msOfDay;
  }
  // Convenience: hh:mm:ss.cc as integers.
  void set(std::chrono::year_month_day date, int h, int m, int s, int centis = 0) {
    set(date, ((h * 60 + m) * 60 + s) * 1000 + centis * 10);
  }
  std::chrono::year_month_day today() override { return date_; }
  int32_t millisecondsOfDay() override { return ms_; }

 private:
  std::chrono::year_month_day date_{std::chrono::year{2000}, std::chrono::January, std::chrono::day{1}};
  int32_t ms_ = 0;
};

// The process-wide clock; the system clock until replaced. Not owned when set
// through a reference: the caller keeps it alive while it is installed.
ClockSource& CurrentClock();
void SetClock(ClockSource& clock);
void ResetClock();

// Today at midnight, from CurrentClock().
TDateTime CurrentDate();
// Today's ordinal plus milliseconds of the day / 86'400'000; date read first.
TDateTime CurrentDateTime();

}  // namespace orvanta
