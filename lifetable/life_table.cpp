/*
 * Turns stored death rates into two results: a period life table, and the remaining years and
 * quartiles of age at death for one person. Entry points check their arguments first and return a
 * LifeTableRefusal at the first failure. After that, Rates unpacks one location's codes for one
 * sex, and PeriodLifeTable or SuggestFromRates does the arithmetic. The only shared state is the
 * location list, built once and then left unchanged; Rates depends on its order to find the codes.
 */
#include "lifetable/life_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "lifetable/life_table_data.h"
#include "platform/ascii.h"

namespace orvanta {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kOpenGroup = kAgeGroups - 1;

// The table of locations, made at its first use from the generated entries:
// the names' pages are read then, the rates' only for a table asked for.
const std::vector<Location>& LocationTable() {
  // The order of kLocationEntries must be kept: an element's position also selects its block of
  // rate codes, and FindLocation's binary search needs ascending codes.
  static const std::vector<Location> table = [] {
    std::vector<Location> locations;
    locations.reserve(lifetable_data::kLocationCount);
    for (std::size_t i = 0; i < lifetable_data::kLocationCount; ++i)
      locations.push_back({lifetable_data::kLocationEntries[i].code, lifetable_data::kLocationEntries[i].name});
    return locations;
  }();
  return table;
}

// The number is the position of the sex's block among a location's three in kRateCodes, so
// renumbering would read another sex's rates.
int SexIndex(Sex sex) {
  switch (sex) {
    case Sex::Both:
      return 0;
    case Sex::Female:
      return 1;
    case Sex::Male:
      return 2;
  }
  return 0;
}

// The ordinal day of the year's 1 January.
int32_t FirstOrdinalOf(int year) {
  return OrdinalFromCivil(std::chrono::year{year} / std::chrono::January / std::chrono::day{1});
}

}  // namespace

// Ages 0 and 1 to 4 have groups of their own, then come steps of five: group 2 starts at 5, group
// 3 at 10.
int AgeGroupStart(int group) { return group == 0 ? 0 : group == 1 ? 1 : 5 * (group - 1); }

// The 0 for the open group marks "no upper end" and is not a length to calculate with.
int AgeGroupWidth(int group) { return group == 0 ? 1 : group == 1 ? 4 : group == kOpenGroup ? 0 : 5; }

std::optional<int> PeriodOfYear(int year) {
  if (year < kFirstTableYear || year > kLastTableYear) return std::nullopt;
  // The first five table years give 0 and the next five 1; the min keeps the last years inside the
  // last period.
  return std::min((year - kFirstTableYear) / 5, kPeriods - 1);
}

int PeriodStartYear(int period) { return kFirstTableYear + 5 * period; }

std::optional<Sex> ParseSex(std::string_view text) {
  if (text == "both") return Sex::Both;
  if (text == "female") return Sex::Female;
  if (text == "male") return Sex::Male;
  return std::nullopt;
}

std::string_view SexName(Sex sex) {
  switch (sex) {
    case Sex::Both:
      return "both";
    case Sex::Female:
      return "female";
    case Sex::Male:
      return "male";
  }
  return "both";
}

std::optional<Basis> ParseBasis(std::string_view text) {
  if (text == "cohort") return Basis::Cohort;
  if (text == "period") return Basis::Period;
  return std::nullopt;
}

std::string_view BasisName(Basis basis) { return basis == Basis::Period ? "period" : "cohort"; }

std::span<const Location> Locations() { return LocationTable(); }

const Location* FindLocation(int code) {
  const std::vector<Location>& table = LocationTable();
  const auto it =
      std::lower_bound(table.begin(), table.end(), code, [](const Location& l, int c) { return l.code < c; });
  // A code that is absent lands on the next greater entry or on the end, so both tests are needed.
  return it != table.end() && it->code == code ? &*it : nullptr;
}

const Location* FindLocationByName(std::string_view englishName) {
  for (const Location& location : LocationTable())
    if (EqualsIgnoreAsciiCase(location.name, englishName)) return &location;
  return nullptr;
}

RateTable Rates(const Location& location, Sex sex) {
  // The index comes from the address, so location must be the element inside LocationTable, as
  // FindLocation returns it, and not a copy.
  const std::size_t index = static_cast<std::size_t>(&location - LocationTable().data());
  // Codes run by location, sex, period, then age group. For index 2 and Male, 2 * 3 + 2 = 8 blocks
  // are skipped.
  const std::uint16_t* codes =
      lifetable_data::kRateCodes + (index * 3 + static_cast<std::size_t>(SexIndex(sex))) * kPeriods * kAgeGroups;
  RateTable rates;
  // The codes are logarithmic, so a decoded rate is above zero; the divisions by a rate further
  // down rely on that.
  for (PeriodRates& period : rates)
    for (double& rate : period)
      rate = std::exp2(*codes++ / lifetable_data::kCodeStepsPerOctave - lifetable_data::kCodeOffsetOctaves);
  return rates;
}

LifeTable PeriodLifeTable(const PeriodRates& rates) {
  LifeTable table;
  // Coale and Demeny's West model, males: the mean years lived in the group
  // by those who die in it, from the infant death rate.
  const double m0 = rates[0];
  // For an infant rate of 0.05 these give a0 = 0.179 and a1 = 1.510; from 0.107 up both stay
  // constant.
  const double a0 = m0 >= 0.107 ? 0.330 : 0.045 + 2.684 * m0;
  const double a1 = m0 >= 0.107 ? 1.352 : 1.651 - 2.816 * m0;
  double l = 100'000;
  for (int g = 0; g < kAgeGroups; ++g) {
    LifeTableRow& row = table[g];
    row.age = AgeGroupStart(g);
    row.width = AgeGroupWidth(g);
    row.mx = rates[g];
    row.lx = l;
    if (g == kOpenGroup) {
      // At a constant rate the mean wait for death is 1 / mx. Everyone left dies here, hence qx =
      // 1.
      row.ax = 1 / row.mx;
      row.qx = 1;
      row.dx = l;
      row.Lx = l / row.mx;
    } else {
      const double n = row.width;
      row.ax = g == 0 ? a0 : g == 1 ? a1 : n / 2;
      // With n = 5, ax = 2.5 and mx = 0.01 this is 0.05 / 1.025 = 0.0488. With mx = 1 it would be
      // 1.43; the cap keeps the survivors from going negative.
      row.qx = std::min(1.0, n * row.mx / (1 + (n - row.ax) * row.mx));
      row.dx = l * row.qx;
      l -= row.dx;
      // Here l is already the number alive at the group's end: they lived all n years, the dead ax
      // each. This line must follow the subtraction.
      row.Lx = n * l + row.ax * row.dx;
    }
  }
  // Tx sums the years lived from this group onward, so it is built from the oldest group back.
  double t = 0;
  for (int g = kOpenGroup; g >= 0; --g) {
    t += table[g].Lx;
    table[g].Tx = t;
    // Where no one is left (a rate past 2/n before it), the open group's
    // expectancy is still its rate's, and an earlier group's nothing.
    table[g].ex = g == kOpenGroup ? 1 / table[g].mx : table[g].lx > 0 ? t / table[g].lx : 0;
  }
  return table;
}

Suggestion SuggestFromRates(const RateTable& rates, double age, double yearNow, Basis basis) {
  Suggestion result;
  result.age = age;
  int group = kOpenGroup;
  while (group > 0 && AgeGroupStart(group) > age) --group;
  // The period of yearNow; for the cohort, the one it moves into as the
  // years go by, whose boundaries fall at ages age + (boundary - yearNow).
  int period = std::clamp(static_cast<int>(std::floor((yearNow - kFirstTableYear) / 5)), 0, kPeriods - 1);

  // Shares still alive, in falling order, so the lower quartile is the age that 75% reach. One
  // forward pass meets them in turn.
  const double targets[3] = {0.75, 0.5, 0.25};
  double* const quartiles[3] = {&result.lowerQuartile, &result.median, &result.upperQuartile};
  int nextTarget = 0;

  // State at the start of the current piece: the age, the share alive relative to the starting
  // age, and the years lived so far.
  double a = age;
  double survival = 1;
  double remaining = 0;
  for (;;) {
    const double groupEnd = group < kOpenGroup ? AgeGroupStart(group + 1) : kInfinity;
    const double periodEnd =
        basis == Basis::Cohort && period < kPeriods - 1 ? age + (PeriodStartYear(period + 1) - yearNow) : kInfinity;
    // A piece ends at whichever boundary comes first, so one rate holds throughout it. At age 40,
    // three years before a new period, a cohort piece ends at 43, the next at 45.
    const double end = std::min(groupEnd, periodEnd);
    const double hazard = rates[period][group];
    // Survival falls as exp(-hazard * t) within the piece: the quartiles in
    // it are where it meets each target, the years lived its integral.
    const double endSurvival = end == kInfinity ? 0 : survival * std::exp(-hazard * (end - a));
    // One piece can pass several targets, hence a loop. The endless last piece ends at survival 0,
    // so all three get filled. From survival 0.8 at hazard 0.1, the 0.75 mark lies 0.645 years
    // after a.
    while (nextTarget < 3 && endSurvival <= targets[nextTarget]) {
      *quartiles[nextTarget] = a + std::log(survival / targets[nextTarget]) / hazard;
      ++nextTarget;
    }
    if (end == kInfinity) {
      remaining += survival / hazard;
      break;
    }
    // expm1 keeps the digits that 1 - exp would lose when hazard times length is tiny.
    remaining += survival * -std::expm1(-hazard * (end - a)) / hazard;
    a = end;
    survival = endSurvival;
    // Both tests hold when the two boundaries coincide, and both indices then step. The comparison
    // is exact because end is a copy of one of the values.
    if (end == groupEnd) ++group;
    if (end == periodEnd) ++period;
  }
  result.remaining = remaining;
  result.ageAtDeath = age + remaining;
  return result;
}

double YearFraction(TDateTime moment) {
  const auto day = static_cast<int32_t>(std::floor(moment));
  const int year = static_cast<int>(CivilFromOrdinal(day).year());
  const int32_t first = FirstOrdinalOf(year);
  // Dividing by the year's own 365 or 366 days keeps the fraction below 1: noon on 2 July 2023 is
  // 182.5 / 365, so 2023.5.
  return year + (moment - first) / static_cast<double>(FirstOrdinalOf(year + 1) - first);
}

double AgeAt(std::chrono::year_month_day birth, TDateTime moment) {
  // Age is elapsed days over a mean year, not a count of birthdays: 365 days give 0.9993.
  return (moment - OrdinalFromCivil(birth)) / 365.25;
}

std::variant<LifeTable, LifeTableRefusal> PeriodLifeTableFor(int locationCode, Sex sex, int year) {
  const Location* location = FindLocation(locationCode);
  if (!location) return LifeTableRefusal{LifeTableRefusalKind::UnknownLocation, std::to_string(locationCode)};
  const std::optional<int> period = PeriodOfYear(year);
  if (!period) return LifeTableRefusal{LifeTableRefusalKind::YearOutOfRange, std::to_string(year)};
  return PeriodLifeTable(Rates(*location, sex)[*period]);
}

std::variant<Suggestion, LifeTableRefusal> Suggest(int locationCode, Sex sex, std::chrono::year_month_day birth,
                                                   TDateTime now, Basis basis) {
  const Location* location = FindLocation(locationCode);
  if (!location) return LifeTableRefusal{LifeTableRefusalKind::UnknownLocation, std::to_string(locationCode)};
  // Must come before OrdinalFromCivil, since an impossible date has no day number.
  if (!birth.ok()) return LifeTableRefusal{LifeTableRefusalKind::NotADate, std::string()};
  // A birth dated today passes, and the age is then just the part of the day gone by.
  if (OrdinalFromCivil(birth) > std::floor(now)) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(birth.year()),
                  static_cast<unsigned>(birth.month()), static_cast<unsigned>(birth.day()));
    return LifeTableRefusal{LifeTableRefusalKind::BirthInFuture, text};
  }
  const double yearNow = YearFraction(now);
  const int year = static_cast<int>(std::floor(yearNow));
  // A cohort may start after the last table year, because the last period's rates carry on without
  // end; the period basis may not.
  if (year < kFirstTableYear || (basis == Basis::Period && year > kLastTableYear))
    return LifeTableRefusal{LifeTableRefusalKind::YearOutOfRange, std::to_string(year)};
  return SuggestFromRates(Rates(*location, sex), AgeAt(birth, now), yearNow, basis);
}

std::optional<std::chrono::year_month_day> ParseIsoDate(std::string_view text) {
  // The length test comes first so that the fixed positions read below exist.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto number = [&](std::size_t from, std::size_t count) -> std::optional<int> {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      // Testing each character also refuses signs and blanks, such as "+1" for a month.
      if (!IsAsciiDigit(text[i])) return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const std::optional<int> year = number(0, 4), month = number(5, 2), day = number(8, 2);
  if (!year || !month || !day || *year < 1) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  // Refuses dates the calendar lacks, such as 2023-02-29 or month 13.
  if (!date.ok()) return std::nullopt;
  return date;
}

std::variant<Suggestion, LifeTableRefusal> SuggestFromText(int locationCode, std::string_view sex,
                                                           std::string_view birthDate, std::string_view basis,
                                                           TDateTime now) {
  // Suggest looks the location up again; testing it here makes an unknown location win over a bad
  // sex, date or basis when several are wrong.
  if (!FindLocation(locationCode))
    return LifeTableRefusal{LifeTableRefusalKind::UnknownLocation, std::to_string(locationCode)};
  const std::optional<Sex> parsedSex = ParseSex(sex);
  if (!parsedSex) return LifeTableRefusal{LifeTableRefusalKind::UnknownSex, std::string(sex)};
  const std::optional<std::chrono::year_month_day> birth = ParseIsoDate(birthDate);
  if (!birth) return LifeTableRefusal{LifeTableRefusalKind::NotADate, std::string(birthDate)};
  const std::optional<Basis> parsedBasis = ParseBasis(basis);
  if (!parsedBasis) return LifeTableRefusal{LifeTableRefusalKind::UnknownBasis, std::string(basis)};
  return Suggest(locationCode, *parsedSex, *birth, now, *parsedBasis);
}

}  // namespace orvanta
