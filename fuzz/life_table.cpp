// The life table and the suggestion on any rates the built-in code can hold
// (2^-20 to 2^1.33 per person-year), any age to 255 and any year from 1950
// on: both bases, and the invariants a survival curve cannot break.
#include "lifetable/life_table.h"

#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "lifetable/life_table_data.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ByteReader in(data, size);
  const double age = in.byte() + in.byte() / 256.0;
  const double yearNow = kFirstTableYear + (in.u32() % 200'000) / 1000.0;
  const Basis basis = in.byte() % 2 ? Basis::Period : Basis::Cohort;
  RateTable rates;
  for (PeriodRates& period : rates)
    for (double& rate : period) {
      const unsigned code = in.byte() << 8 | in.byte();
      rate = std::exp2(code / lifetable_data::kCodeStepsPerOctave - lifetable_data::kCodeOffsetOctaves);
    }

  const Suggestion s = SuggestFromRates(rates, age, yearNow, basis);
  for (const double value : {s.remaining, s.ageAtDeath, s.lowerQuartile, s.median, s.upperQuartile})
    FUZZ_CHECK(std::isfinite(value));
  FUZZ_CHECK(s.age == age && s.remaining > 0 && s.ageAtDeath == age + s.remaining);
  FUZZ_CHECK(age <= s.lowerQuartile && s.lowerQuartile <= s.median && s.median <= s.upperQuartile);
  // Survival stays above each share until its quartile: the years lived
  // before it are at least that share of the way there.
  const double slack = 1e-9 * s.upperQuartile;
  FUZZ_CHECK(s.remaining + slack >= 0.75 * (s.lowerQuartile - age));
  FUZZ_CHECK(s.remaining + slack >= 0.5 * (s.median - age));
  FUZZ_CHECK(s.remaining + slack >= 0.25 * (s.upperQuartile - age));

  // The period basis reads the rates of today's period alone: the cohort's
  // on a table of nothing else, which splits the same curve at the period
  // boundaries too, comes to the same within rounding.
  const int period = std::min(static_cast<int>((yearNow - kFirstTableYear) / 5), kPeriods - 1);
  if (basis == Basis::Period) {
    RateTable same;
    same.fill(rates[period]);
    const Suggestion t = SuggestFromRates(same, age, yearNow, Basis::Cohort);
    FUZZ_CHECK(std::fabs(t.remaining - s.remaining) <= 1e-9 * s.remaining);
    FUZZ_CHECK(std::fabs(t.median - s.median) <= 1e-9 * s.median);
  }

  const LifeTable table = PeriodLifeTable(rates[period]);
  double deaths = 0;
  for (int g = 0; g < kAgeGroups; ++g) {
    const LifeTableRow& row = table[g];
    for (const double value : {row.qx, row.lx, row.dx, row.Lx, row.Tx, row.ex}) FUZZ_CHECK(std::isfinite(value));
    FUZZ_CHECK(row.qx >= 0 && row.qx <= 1 && row.dx >= 0 && row.Lx >= 0 && row.ex >= 0);
    if (g > 0) FUZZ_CHECK(row.lx <= table[g - 1].lx);
    deaths += row.dx;
  }
  FUZZ_CHECK(std::fabs(deaths - 100'000) < 1e-6);
  FUZZ_CHECK(table[0].lx == 100'000 && table[0].Tx >= table[1].Tx);
  return 0;
}
