// One clock tick's computation without widgets, whole and piece by piece.
// The clock is simulated and the locale is the default one, so every run
// computes the same texts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>

#include "clock/clock_tick.h"
#include "clock/span.h"
#include "platform/date_text.h"
#include "platform/date_time.h"

using namespace orvanta;

namespace {

using namespace std::chrono;

// Keeps what a tick writes, as the labels would; an assignment of an equal
// string costs no allocation, as a label whose text is unchanged.
class StoringView final : public TickView {
 public:
  std::optional<OutputFormat> outputFormat() override { return OutputFormat::Colon; }
  void setTimeLeftText(const std::string& text) override { timeLeft = text; }
  void setAgeText(const std::string& text) override { age = text; }
  void setCurrentDateText(const std::string& text) override { currentDate = text; }
  void setDateOfBirthBoxText(const std::string& text) override { dateBox = text; }
  void showDateError(const EConvertError& e) override { error = e.message(); }
  void sizePanelToLabels() override {}
  void sizeWindowToPanel() override {}

  std::string timeLeft, age, currentDate, dateBox, error;
};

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

void BM_WholeTick(benchmark::State& state) {
  ClockFixture clock;
  ClockState clockState{kDateOfBirth, kLifeExpectancy, false};
  StoringView view;
  RunTick(clockState, view);
  if (view.timeLeft != "36:291:04:14:30" || view.age != "38:74:13:45:30" || view.currentDate != "3/15/98 1:45:30 pm") {
    state.SkipWithError(("unexpected texts: " + view.timeLeft + " | " + view.age + " | " + view.currentDate).c_str());
    return;
  }
  for (auto _ : state) {
    clock.advance();
    RunTick(clockState, view);
    benchmark::DoNotOptimize(view.timeLeft.data());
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

// A whole tick on the system clock: one date and three date-and-time
// readings.
void BM_WholeTickOnSystemClock(benchmark::State& state) {
  ClockState clockState{kDateOfBirth, kLifeExpectancy, false};
  StoringView view;
  for (auto _ : state) {
    RunTick(clockState, view);
    benchmark::DoNotOptimize(view.timeLeft.data());
  }
}
BENCHMARK(BM_WholeTickOnSystemClock);

// The time left and the age of the tick above.
const double kTimeLeftDays = MomentOfDeath(EncodeDate(1960, 1, 1), kLifeExpectancy) -
                             (EncodeDate(1998, 3, 15) + kNowMs / 86'400'000.0);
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
