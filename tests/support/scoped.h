// Scoped changes to process-wide state for tests. Each object makes its
// change when constructed and puts back what was there when destroyed, so a
// failed assertion that leaves the test early leaks nothing into the tests
// after it. A change that cannot be made throws std::system_error and
// changes nothing. Nest them freely; they undo in reverse order.
#pragma once

#include <locale.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/dates/date_time.h"
#include "platform/dates/locale_values.h"
#include "platform/desktop/free_memory.h"

namespace orvanta::testing {

// Tests write dates as std::chrono does: year{1998} / March / 15.

// Installs clock as the process clock; the caller keeps it alive.
class ScopedClock {
 public:
  explicit ScopedClock(ClockSource& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  ClockSource& previous_;
};

// A simulated clock of its own, installed while it lives.
class ScopedSimulatedClock {
 public:
  ScopedSimulatedClock() = default;
  ScopedSimulatedClock(std::chrono::year_month_day date, int32_t msOfDay) : clock_(date, msOfDay) {}

  void set(std::chrono::year_month_day date, int32_t msOfDay) { clock_.set(date, msOfDay); }
  void set(std::chrono::year_month_day date, int h, int m, int s, int centis = 0) { clock_.set(date, h, m, s, centis); }
  SimulatedClock& source() { return clock_; }

 private:
  SimulatedClock clock_;
  ScopedClock installed_{clock_};
};

// The C library's "C" locale, for the process and for this thread.
class ScopedCLocale {
 public:
  // The C library's locale switched to name ("C" unless told); ok() says
  // whether the C library has that locale.
  explicit ScopedCLocale(const char* name = "C");
  ~ScopedCLocale();
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;
  bool ok() const { return ok_; }

 private:
  std::string previousGlobal_;
  locale_t previousThread_;
  bool ok_ = false;
};

// The program's own date and time locale values (CurrentLocale()).
class ScopedLocaleValues {
 public:
  explicit ScopedLocaleValues(const LocaleValues& values = {});
  ~ScopedLocaleValues();
  ScopedLocaleValues(const ScopedLocaleValues&) = delete;
  ScopedLocaleValues& operator=(const ScopedLocaleValues&) = delete;

 private:
  LocaleValues previous_;
};

// An environment variable set to value, or removed for nullopt.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::optional<std::string>& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask);
  ~ScopedUmask();
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t previous_;
};

// A soft RLIMIT_FSIZE of bytes. SIGXFSZ is ignored meanwhile, so a write past
// the limit fails with EFBIG instead of ending the test run; that stops a
// write half way even for root, who ignores file permissions.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes);
  ~ScopedFileSizeLimit();
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  struct rlimit previous_ {};
  struct sigaction previousAction_ {};
};

// Free-memory readings from source; /proc/meminfo again afterwards (the
// source in force before cannot be asked for, and is always that one).
class ScopedMeminfoSource {
 public:
  explicit ScopedMeminfoSource(MeminfoSource source);
  ~ScopedMeminfoSource();
  ScopedMeminfoSource(const ScopedMeminfoSource&) = delete;
  ScopedMeminfoSource& operator=(const ScopedMeminfoSource&) = delete;
};

}  // namespace orvanta::testing
