/*
 * Checks the life table arithmetic from the inside out: first the survival integral on invented
 * rates whose answers have a closed form, then the abridged period table, the parsing and lookup
 * helpers, and the refusals. After that the built-in tables are run through the public calls and
 * compared with tables computed from text files. Both sides of that last comparison go through
 * PeriodLifeTable, so it measures the stored rates and not the table arithmetic, which is covered
 * earlier by hand-worked values. Tests share no state; each one builds its own rates or passes its
 * own moment as now.
 */
#include "lifetable/life_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/locale_territory.h"

using namespace orvanta;
using namespace std::chrono;

namespace {

// With every period and age group equal, crossing a boundary changes nothing, so a test can
// overwrite one piece and know that any change in the result comes from it.
RateTable Constant(double m) {
  RateTable rates;
  for (PeriodRates& period : rates) period.fill(m);
  return rates;
}

// Half a day past midnight, which is why the year fractions expected below carry a .5 in the day
// count.
TDateTime Noon(year_month_day date) { return OrdinalFromCivil(date) + 0.5; }

}  // namespace

// A constant hazard m: the remaining years are 1/m at any age, and the
// quartiles lie ln(4/3)/m, ln 2/m and ln 4/m ahead, whatever the basis.
TEST(SuggestFromRates, ConstantHazardIsExponential) {
  for (const double m : {0.001, 0.02, 0.3}) {
    // 0.5, 36.7 and 99.9 start inside an age group, so the first stretch is shorter than the
    // group's width; 104 starts in the open group from 100, which has no end to step to.
    for (const double age : {0.0, 0.5, 36.7, 99.9, 104.0}) {
      for (const Basis basis : {Basis::Cohort, Basis::Period}) {
        SCOPED_TRACE(testing::Message() << "m " << m << ", age " << age << ", basis " << BasisName(basis));
        const Suggestion s = SuggestFromRates(Constant(m), age, 2027.25, basis);
        // The tolerance grows with 1/m because the answers do: 1e-6 years for m = 0.001, where
        // 1000 years are expected.
        EXPECT_NEAR(s.remaining, 1 / m, 1e-9 / m);
        EXPECT_NEAR(s.ageAtDeath, age + 1 / m, 1e-9 / m);
        EXPECT_NEAR(s.lowerQuartile, age + std::log(4.0 / 3) / m, 1e-9 / m);
        EXPECT_NEAR(s.median, age + std::log(2.0) / m, 1e-9 / m);
        EXPECT_NEAR(s.upperQuartile, age + std::log(4.0) / m, 1e-9 / m);
      }
    }
  }
}

// 0.01 below 60 and 0.1 from 60, seen at 50: ten years at the low rate
// (S(60) = e^-0.1), then exponential at the high one.
TEST(SuggestFromRates, TwoPieceHazard) {
  RateTable rates = Constant(0.1);
  // Stops at the group that starts at 60, so the group 55-59 is the last to get the low rate.
  for (PeriodRates& period : rates)
    for (int g = 0; AgeGroupStart(g) < 60; ++g) period[g] = 0.01;
  const double s60 = std::exp(-0.1);
  for (const Basis basis : {Basis::Cohort, Basis::Period}) {
    const Suggestion s = SuggestFromRates(rates, 50, 2000.0, basis);
    // Years lived before 60 plus years lived after it, the latter weighted by the chance of
    // reaching 60: 9.516 + 9.048 = 18.565.
    EXPECT_NEAR(s.remaining, (1 - s60) / 0.01 + s60 / 0.1, 1e-9);
    // A quartile is reached when the accumulated hazard equals ln(4/3) = 0.288. The years to 60
    // use up 0.1 of it, and the other 0.188 takes 1.88 years at 0.1, giving 61.88.
    EXPECT_NEAR(s.lowerQuartile, 60 + (std::log(4.0 / 3) - 0.1) / 0.1, 1e-9);
    EXPECT_NEAR(s.median, 60 + (std::log(2.0) - 0.1) / 0.1, 1e-9);
    EXPECT_NEAR(s.upperQuartile, 60 + (std::log(4.0) - 0.1) / 0.1, 1e-9);
  }
  // Seen at 20 the lower quartile falls in the first piece: e^-0.01t = 0.75.
  const Suggestion young = SuggestFromRates(rates, 20, 2000.0, Basis::Period);
  EXPECT_NEAR(young.lowerQuartile, 20 + std::log(4.0 / 3) / 0.01, 1e-9);
  // Forty years at 0.01 lie between 20 and 60, hence 0.4.
  const double s60young = std::exp(-0.4);
  EXPECT_NEAR(young.remaining, (1 - s60young) / 0.01 + s60young / 0.1, 1e-9);
}

// The cohort moves from 2025-2030's rates to 2030-2035's at 2030; the
// period basis keeps 2025-2030's at every age.
TEST(SuggestFromRates, CohortCrossesPeriodBoundary) {
  RateTable rates = Constant(0.05);
  // PeriodOfYear gives an optional; 2025 lies within the tables, so it can be dereferenced here.
  rates[*PeriodOfYear(2025)].fill(0.01);
  const double yearNow = 2027.5;  // 2.5 years before the boundary
  const Suggestion period = SuggestFromRates(rates, 40, yearNow, Basis::Period);
  EXPECT_NEAR(period.remaining, 1 / 0.01, 1e-9);
  const Suggestion cohort = SuggestFromRates(rates, 40, yearNow, Basis::Cohort);
  const double s = std::exp(-0.01 * 2.5);
  EXPECT_NEAR(cohort.remaining, (1 - s) / 0.01 + s / 0.05, 1e-9);
  // By 2030 the person is 42.5 and has used 0.025 of the ln 2 hazard; the remaining 0.668 at 0.05
  // takes 13.36 years, so the median is 55.86.
  EXPECT_NEAR(cohort.median, 42.5 + (std::log(2.0) - 0.025) / 0.05, 1e-9);

  // A boundary of age (45) and of period (2030) at the same moment.
  const Suggestion both = SuggestFromRates(rates, 40, 2025.0, Basis::Cohort);
  // Both boundaries are five years off, so the low rate must count for exactly 5 * 0.01 = 0.05,
  // neither skipped nor counted twice.
  const double s5 = std::exp(-0.05);
  EXPECT_NEAR(both.remaining, (1 - s5) / 0.01 + s5 / 0.05, 1e-9);

  // Past 2095-2100 the cohort keeps that period's rates.
  RateTable late = Constant(0.05);
  late[kPeriods - 1].fill(0.02);
  EXPECT_NEAR(SuggestFromRates(late, 60, 2097.0, Basis::Cohort).remaining, 1 / 0.02, 1e-9);
  // From 2090 there are five years at 0.05 before the last period begins, a hazard of 0.25.
  EXPECT_NEAR(SuggestFromRates(late, 60, 2090.0, Basis::Cohort).remaining,
              (1 - std::exp(-0.25)) / 0.05 + std::exp(-0.25) / 0.02, 1e-9);
}

// The abridged table worked by hand for a constant rate.
TEST(PeriodLifeTable, AbridgedArithmetic) {
  // One rate on each side of 0.107, so that both forms of a0 and a1 are used. Both stay below 2/5,
  // where the five-year groups would reach qx = 1.
  for (const double m : {0.02, 0.2}) {
    SCOPED_TRACE(m);
    PeriodRates rates;
    rates.fill(m);
    const LifeTable t = PeriodLifeTable(rates);
    // ax is the average number of years lived in the group by those who die in it. For m = 0.02,
    // a0 is 0.09868 and a1 is 1.59468; from age 5 the midpoint 2.5 is expected.
    const double a0 = m >= 0.107 ? 0.330 : 0.045 + 2.684 * m;
    const double a1 = m >= 0.107 ? 1.352 : 1.651 - 2.816 * m;
    EXPECT_DOUBLE_EQ(t[0].ax, a0);
    EXPECT_DOUBLE_EQ(t[1].ax, a1);
    EXPECT_DOUBLE_EQ(t[0].qx, m / (1 + (1 - a0) * m));
    EXPECT_DOUBLE_EQ(t[1].qx, 4 * m / (1 + (4 - a1) * m));
    // For m = 0.02 this is 0.1 / 1.05 = 0.0952, slightly less than 5 * m because those who die are
    // exposed for only part of the group.
    EXPECT_DOUBLE_EQ(t[5].qx, 5 * m / (1 + 2.5 * m));
    EXPECT_DOUBLE_EQ(t[0].lx, 100'000);
    EXPECT_DOUBLE_EQ(t[1].lx, 100'000 * (1 - t[0].qx));
    // Survivors contribute the full width of the group, the dead only ax years each.
    EXPECT_DOUBLE_EQ(t[0].Lx, t[1].lx + a0 * t[0].dx);
    EXPECT_DOUBLE_EQ(t[5].Lx, 5 * t[6].lx + 2.5 * t[5].dx);
    EXPECT_EQ(t[21].age, 100);
    // Width 0 marks the open group from 100. Everyone left dies in it, so qx is 1 and the years
    // lived are lx / m rather than a width times survivors.
    EXPECT_EQ(t[21].width, 0);
    EXPECT_DOUBLE_EQ(t[21].qx, 1);
    EXPECT_DOUBLE_EQ(t[21].Lx, t[21].lx / m);
    EXPECT_DOUBLE_EQ(t[21].ex, 1 / m);
    EXPECT_NEAR(t[20].Tx, t[20].Lx + t[21].Lx, 1e-9 * t[20].Tx);
    EXPECT_NEAR(t[0].ex, t[0].Tx / 100'000, 1e-12);
    double sum = 0;
    for (const LifeTableRow& row : t) sum += row.dx;
    // The deaths add up to the 100,000 starters because the open group takes all who remain.
    EXPECT_NEAR(sum, 100'000, 1e-6);
  }
  // A rate past 2/n would give qx above 1: everyone dies in the group.
  PeriodRates high;
  // In a five-year group 0.5 gives 2.5 / 2.25 = 1.11, which has to be held at 1 or lx would turn
  // negative.
  high.fill(0.5);
  EXPECT_DOUBLE_EQ(PeriodLifeTable(high)[20].qx, 1);
  EXPECT_DOUBLE_EQ(PeriodLifeTable(high)[21].lx, 0);
}

TEST(LifeTableTerms, GroupsPeriodsAndNames) {
  EXPECT_EQ(AgeGroupStart(0), 0);
  EXPECT_EQ(AgeGroupStart(1), 1);
  EXPECT_EQ(AgeGroupStart(2), 5);
  EXPECT_EQ(AgeGroupStart(21), 100);
  EXPECT_EQ(AgeGroupWidth(1), 4);
  EXPECT_EQ(PeriodOfYear(1950), 0);
  EXPECT_EQ(PeriodOfYear(2027), 15);
  EXPECT_EQ(PeriodOfYear(2095), 29);
  // 2100 closes the last period instead of opening a thirtieth index, which would lie past the end
  // of a RateTable.
  EXPECT_EQ(PeriodOfYear(2100), 29);
  EXPECT_EQ(PeriodOfYear(1949), std::nullopt);
  EXPECT_EQ(PeriodOfYear(2101), std::nullopt);
  EXPECT_EQ(ParseSex("female"), Sex::Female);
  // Sex and basis words must match in case, while location names below ignore case but must be
  // complete.
  EXPECT_EQ(ParseSex("Male"), std::nullopt);
  EXPECT_EQ(ParseBasis("period"), Basis::Period);
  EXPECT_EQ(ParseBasis(""), std::nullopt);
  EXPECT_EQ(Locations().size(), 297u);
  ASSERT_NE(FindLocation(276), nullptr);
  EXPECT_EQ(FindLocation(276)->name, "Germany");
  EXPECT_EQ(FindLocation(1), nullptr);
  EXPECT_EQ(FindLocationByName("wORLD"), FindLocation(kWorldCode));
  EXPECT_EQ(FindLocationByName("Germ"), nullptr);
}

TEST(LifeTableTerms, YearFractionAndAge) {
  EXPECT_DOUBLE_EQ(YearFraction(OrdinalFromCivil(year{2027} / January / 1)), 2027.0);
  EXPECT_DOUBLE_EQ(YearFraction(Noon(year{2027} / July / 2)), 2027 + 182.5 / 365);
  // December 31 is day 365 counted from zero in a leap year, so with 366 as divisor the fraction
  // stays below the next year.
  EXPECT_DOUBLE_EQ(YearFraction(Noon(year{2028} / December / 31)), 2028 + 365.5 / 366);
  // Ten calendar years with two leap days are 3652 days, which makes 9.9986: an age can fall just
  // short of a whole number on the birthday itself.
  EXPECT_DOUBLE_EQ(AgeAt(year{1990} / January / 1, OrdinalFromCivil(year{2000} / January / 1)), 3652 / 365.25);
}

TEST(LifeTableTerms, IsoDates) {
  EXPECT_EQ(ParseIsoDate("1990-03-14"), year{1990} / March / 14);
  EXPECT_EQ(ParseIsoDate("2024-02-29"), year{2024} / February / 29);
  // Ten characters, zero-padded, with dashes and nothing around them, are required, and the date
  // must exist in the calendar.
  for (const char* text : {"2023-02-29", "1990-3-14", "1990/03/14", "14.03.1990", "0000-01-01", "1990-13-01",
                           "1990-03-1x", " 1990-03-14", "1990-03-14 ", ""})
    EXPECT_EQ(ParseIsoDate(text), std::nullopt) << text;
}

// Each input that cannot be answered, with what the refusal names.
TEST(SuggestFromText, Refusals) {
  const TDateTime now = Noon(year{2027} / January / 2);
  struct Case {
    int location;
    const char *sex, *birth, *basis;
    LifeTableRefusal refusal;
  };
  // Every case has a single bad argument, so the order in which arguments are checked is not fixed
  // here. The refusal repeats the offending text as given.
  const Case cases[] = {
      {4242, "both", "1990-03-14", "cohort", {LifeTableRefusalKind::UnknownLocation, "4242"}},
      {276, "men", "1990-03-14", "cohort", {LifeTableRefusalKind::UnknownSex, "men"}},
      {276, "both", "14.03.1990", "cohort", {LifeTableRefusalKind::NotADate, "14.03.1990"}},
      {276, "both", "1990-02-30", "cohort", {LifeTableRefusalKind::NotADate, "1990-02-30"}},
      {276, "both", "1990-03-14", "both", {LifeTableRefusalKind::UnknownBasis, "both"}},
      {276, "both", "2027-01-03", "cohort", {LifeTableRefusalKind::BirthInFuture, "2027-01-03"}},
  };
  for (const Case& c : cases) {
    const auto answer = SuggestFromText(c.location, c.sex, c.birth, c.basis, now);
    ASSERT_TRUE(std::holds_alternative<LifeTableRefusal>(answer)) << c.birth;
    EXPECT_EQ(std::get<LifeTableRefusal>(answer), c.refusal);
  }
  // Born today is an answer; a table year or a period basis out of range is not.
  EXPECT_TRUE(std::holds_alternative<Suggestion>(SuggestFromText(276, "both", "2027-01-02", "period", now)));
  // Past 2100 the period basis has no table of its own and refuses, while the cohort basis goes on
  // with the last period's rates. Before 1950 there is nothing to start from, so the cohort is
  // refused as well.
  const auto late = Suggest(276, Sex::Both, year{1990} / March / 14, Noon(year{2101} / June / 1), Basis::Period);
  EXPECT_EQ(std::get<LifeTableRefusal>(late), (LifeTableRefusal{LifeTableRefusalKind::YearOutOfRange, "2101"}));
  EXPECT_TRUE(std::holds_alternative<Suggestion>(
      Suggest(276, Sex::Both, year{1990} / March / 14, Noon(year{2101} / June / 1), Basis::Cohort)));
  const auto early = Suggest(276, Sex::Both, year{1940} / March / 14, Noon(year{1949} / June / 1), Basis::Cohort);
  EXPECT_EQ(std::get<LifeTableRefusal>(early), (LifeTableRefusal{LifeTableRefusalKind::YearOutOfRange, "1949"}));
  EXPECT_EQ(std::get<LifeTableRefusal>(PeriodLifeTableFor(276, Sex::Male, 1949)),
            (LifeTableRefusal{LifeTableRefusalKind::YearOutOfRange, "1949"}));
  EXPECT_EQ(std::get<LifeTableRefusal>(PeriodLifeTableFor(5, Sex::Male, 2000)),
            (LifeTableRefusal{LifeTableRefusalKind::UnknownLocation, "5"}));
}

// A real location through the whole road: the age from the dates, the
// period of today, and the cohort's rates falling after it.
TEST(Suggest, FromTheBuiltInTables) {
  const TDateTime now = Noon(year{2027} / January / 2);
  const auto answer = Suggest(840, Sex::Male, year{1990} / March / 14, now, Basis::Period);
  const Suggestion& s = std::get<Suggestion>(answer);
  EXPECT_DOUBLE_EQ(s.age, AgeAt(year{1990} / March / 14, now));
  // Rebuilds the answer from its parts, so a wrong sex, year or age passed on inside Suggest would
  // show up as a difference.
  const Suggestion expected =
      SuggestFromRates(Rates(*FindLocation(840), Sex::Male), s.age, YearFraction(now), Basis::Period);
  EXPECT_DOUBLE_EQ(s.remaining, expected.remaining);
  EXPECT_LT(s.lowerQuartile, s.median);
  EXPECT_LT(s.median, s.upperQuartile);
  const Suggestion cohort = std::get<Suggestion>(Suggest(840, Sex::Male, year{1990} / March / 14, now, Basis::Cohort));
  EXPECT_GT(cohort.remaining, s.remaining);  // the projected rates fall
  const Suggestion female =
      std::get<Suggestion>(Suggest(840, Sex::Female, year{1990} / March / 14, now, Basis::Period));
  EXPECT_GT(female.remaining, s.remaining);
}

// The country a suggestion starts from: LC_ALL, LC_ADDRESS, LANG, the
// first one set decides.
TEST(LocaleTerritory, FirstSetVariableDecides) {
  // nullptr stands for an unset variable. An empty one is passed over too, but "C" counts as set
  // and ends the search without a territory, even with de_DE in the next variable. The numeric
  // region 419 gives none either.
  const struct {
    const char *all, *address, *lang;
    std::optional<std::string> territory;
  } cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "DE"},   {"ja_JP.utf8", "de_DE.UTF-8", "fr_FR.UTF-8", "JP"},
      {"", "pt_br@latin", "fr_FR.UTF-8", "BR"},  {"C", "de_DE.UTF-8", nullptr, std::nullopt},
      {nullptr, nullptr, "de", std::nullopt},    {nullptr, nullptr, "es_419.UTF-8", std::nullopt},
      {nullptr, nullptr, nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    // LocaleTerritory reads variables through this function, so the cases leave the process
    // environment alone.
    const auto env = [&](const char* name) -> std::optional<std::string> {
      const char* value = std::string_view(name) == "LC_ALL"       ? c.all
                          : std::string_view(name) == "LC_ADDRESS" ? c.address
                          : std::string_view(name) == "LANG"       ? c.lang
                                                                   : nullptr;
      return value ? std::optional<std::string>(value) : std::nullopt;
    };
    EXPECT_EQ(LocaleTerritory(env), c.territory) << (c.lang ? c.lang : "-");
  }
}

namespace {

struct TextTable {
  int code;
  std::string name;
  std::vector<PeriodRates> periods;  // 30
};

// Relies on each location having kAgeGroups consecutive rows in ascending age order, because the
// age column is read but not checked. A file that cannot be opened gives an empty list, which the
// caller's size check reports.
std::vector<TextTable> ReadText(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  // Skips the heading row.
  std::getline(in, line);
  std::vector<TextTable> tables;
  int group = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string code, name, age;
    std::getline(fields, code, '\t');
    std::getline(fields, name, '\t');
    std::getline(fields, age, '\t');
    if (group == 0) tables.push_back({std::stoi(code), name, std::vector<PeriodRates>(kPeriods)});
    for (int p = 0; p < kPeriods; ++p) {
      std::string rate;
      std::getline(fields, rate, '\t');
      // A row is one age group and its columns are the periods, so the indices are swapped on
      // storing. A blank or missing rate makes std::stod throw.
      tables.back().periods[p][group] = std::stod(rate);
    }
    group = (group + 1) % kAgeGroups;
  }
  return tables;
}

}  // namespace

// Every table built from the program's compact rates against the same table
// from the UN's text: the life expectancy at every age within 0.01 year.
TEST(BuiltInRates, AgreeWithTheText) {
  const std::pair<const char*, Sex> files[] = {
      {"mxB5.txt", Sex::Both}, {"mxF5.txt", Sex::Female}, {"mxM5.txt", Sex::Male}};
  double worst = 0;
  for (const auto& [file, sex] : files) {
    const std::vector<TextTable> text = ReadText(std::string(ORVANTA_WPP_DIR) + "/" + file);
    ASSERT_EQ(text.size(), Locations().size()) << file;
    for (const TextTable& table : text) {
      const Location* location = FindLocation(table.code);
      ASSERT_NE(location, nullptr) << table.code;
      EXPECT_EQ(location->name, table.name);
      const RateTable rates = Rates(*location, sex);
      for (int p = 0; p < kPeriods; ++p) {
        const LifeTable fromText = PeriodLifeTable(table.periods[p]);
        const LifeTable builtIn = PeriodLifeTable(rates[p]);
        for (int g = 0; g < kAgeGroups; ++g) {
          // The allowance is relative: a rate of 0.02 may differ by 0.0000024, and a rate of zero
          // must match exactly.
          ASSERT_NEAR(builtIn[g].mx, fromText[g].mx, 1.2e-4 * fromText[g].mx) << table.name << " " << p << " " << g;
          worst = std::max(worst, std::abs(builtIn[g].ex - fromText[g].ex));
          ASSERT_NEAR(builtIn[g].ex, fromText[g].ex, 0.01) << table.name << " " << p << " " << g;
        }
      }
    }
  }
  // Reached only when every comparison has passed, as a failed ASSERT leaves the test at once.
  RecordProperty("worst_ex_difference", std::to_string(worst));
  std::printf("worst difference in ex: %.6f years\n", worst);
}
