// One clock tick's computation without widgets, whole and piece by piece.
// The clock is simulated and the locale is the default one, so every run
// computes the same texts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>

#include "clock/clock_tick.h"
#include "clock/span.h"
#include "platform/dates/date_text.h"
#include "platform/dates/date_time.h"
#include "platform/dates/locale_values.h"

using namespace orvanta;

namespace {

using namespace std::chrono;

constexpr year_month_day kToday = year{1998} / March / 15;
constexpr int kNowMs = ((13 * 60 + 45) * 60 + 30) * 1000;
const std::string kDateOfBirth = "1/1/1960";
constexpr int16_t kLifeExpectancy = 75;

// Installs the simulated clock for the benchmark's lifetime.
class ClockFixture {
 public:
  ClockFixture() { SetClock(clock_); }
  ~ClockFixture() { ResetClock(); }
  // Moves the clock on by 10 ms, so that successive runs are not all the
  // same instant (and the seconds text changes now and then, as it does).
  void advance() {
    ms_ = (ms_ + 10) % 86'400'000;
    clock_.set(kToday, ms_);
  }

 private:
  SimulatedClock clock_{kToday, kNowMs};
  int32_t ms_ = kNowMs;
};

// A tick as the window runs it: one reading of the clock, then the texts.
TickResult Tick(const TickInput& input, const ClockTexts& texts) {
  return ComputeTick(input, CurrentDateTime(), CurrentLocale(), texts);
}

void BM_WholeTick(benchmark::State& state) {
  ClockFixture clock;
  const TickInput input{kDateOfBirth, kLifeExpectancy, OutputFormat::Colon, false};
  const ClockTexts texts;
  const TickResult first = Tick(input, texts);
  if (first.timeLeft != "36:291:04:14:30" || first.age != "38:74:13:45:30" || first.dateTime != "3/15/98 1:45:30 pm") {
    state.SkipWithError(
        ("unexpected texts: " + first.timeLeft + " | " + first.age.value_or("") + " | " + first.dateTime).c_str());
    return;
  }
  for (auto _ : state) {
    clock.advance();
    TickResult result = Tick(input, texts);
    benchmark::DoNotOptimize(result.timeLeft.data());
  }
}
BENCHMARK(BM_WholeTick);

void BM_ParseDateOfBirth(benchmark::State& state) {
  ClockFixture clock;
  for (auto _ : state) benchmark::DoNotOptimize(ParseShortDate(kDateOfBirth));
}
BENCHMARK(BM_ParseDateOfBirth);

void BM_MomentOfDeath(benchmark::State& state) {
  TDateTime born = EncodeDate(1960, 1, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(born);
    benchmark::DoNotOptimize(MomentOfDeath(born, kLifeExpectancy));
  }
}
BENCHMARK(BM_MomentOfDeath);

void BM_CurrentDateTime(benchmark::State& state) {
  ClockFixture clock;
  for (auto _ : state) benchmark::DoNotOptimize(CurrentDateTime());
}
BENCHMARK(BM_CurrentDateTime);

// The machine's own clock and time zone, as the program reads them. Runs
// within one second share one look at the system's zone, as the readings of
// one tick do; BM_ZoneCheck is that look, paid once a tick.
void BM_SystemCurrentDateTime(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CurrentDateTime());
}
BENCHMARK(BM_SystemCurrentDateTime);

void BM_ZoneCheck(benchmark::State& state) {
  for (auto _ : state) tzset();
}
BENCHMARK(BM_ZoneCheck);

// A whole tick on the system clock: one reading of the date and time.
void BM_WholeTickOnSystemClock(benchmark::State& state) {
  const TickInput input{kDateOfBirth, kLifeExpectancy, OutputFormat::Colon, false};
  const ClockTexts texts;
  for (auto _ : state) {
    TickResult result = Tick(input, texts);
    benchmark::DoNotOptimize(result.timeLeft.data());
  }
}
BENCHMARK(BM_WholeTickOnSystemClock);

// The time left and the age of the tick above.
const double kTimeLeftDays =
    MomentOfDeath(EncodeDate(1960, 1, 1), kLifeExpectancy) - (EncodeDate(1998, 3, 15) + kNowMs / 86'400'000.0);
const double kAgeDays = EncodeDate(1998, 3, 15) + kNowMs / 86'400'000.0 - EncodeDate(1960, 1, 1);

// The span moves on by 10 ms each run, as the tick's does: a constant span
// would let the branch predictor learn every rounding decision.
void BreakDownFrom(benchmark::State& state, double start) {
  constexpr double kStep = 10.0 / 86'400'000.0;
  double span = start;
  for (auto _ : state) {
    span += kStep;
    benchmark::DoNotOptimize(BreakDownSpan(span));
  }
}
void BM_BreakDownTimeLeft(benchmark::State& state) { BreakDownFrom(state, kTimeLeftDays); }
void BM_BreakDownAge(benchmark::State& state) { BreakDownFrom(state, kAgeDays); }
BENCHMARK(BM_BreakDownTimeLeft);
BENCHMARK(BM_BreakDownAge);

void BM_FormatSpanColon(benchmark::State& state) {
  const SpanParts parts = BreakDownSpan(kTimeLeftDays);
  for (auto _ : state) benchmark::DoNotOptimize(FormatSpan(parts, OutputFormat::Colon));
}
BENCHMARK(BM_FormatSpanColon);

void BM_FormatSpanLetters(benchmark::State& state) {
  const SpanParts parts = BreakDownSpan(kAgeDays);
  for (auto _ : state) benchmark::DoNotOptimize(FormatSpan(parts, OutputFormat::Letters));
}
BENCHMARK(BM_FormatSpanLetters);

void BM_DateTimeText(benchmark::State& state) {
  double now = EncodeDate(1998, 3, 15) + kNowMs / 86'400'000.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(now);
    benchmark::DoNotOptimize(DateTimeText(now));
  }
}
BENCHMARK(BM_DateTimeText);

}  // namespace

BENCHMARK_MAIN();
