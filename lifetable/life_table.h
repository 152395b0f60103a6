// Life tables from the UN's World Population Prospects 2024 death rates,
// built into the program, and what they suggest for a person alive today.
// Plain values in and out: the caller gives "now" and words the refusals.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/dates/date_time.h"

namespace orvanta {

enum class Sex { Both, Female, Male };
enum class Basis { Cohort, Period };

inline constexpr int kAgeGroups = 22;  // 0, 1-4, 5-9, ..., 95-99, 100+
inline constexpr int kPeriods = 30;    // 1950-1955 ... 2095-2100
inline constexpr int kFirstTableYear = 1950;
inline constexpr int kLastTableYear = 2100;

// The first age of a group, 0..21: 0, 1, 5, 10, ..., 100.
int AgeGroupStart(int group);
// Its width in years: 1, 4, then 5; 0 for the open group 100+.
int AgeGroupWidth(int group);
// The five-year period that holds a year, 0 for 1950-1955; 2100 is in
// 2095-2100, the last. Nothing outside 1950..2100.
std::optional<int> PeriodOfYear(int year);
// The period's first year, 1950 + 5 * period.
int PeriodStartYear(int period);

// "both", "female", "male"; "cohort", "period" (as written, lower case);
// nothing for any other text.
std::optional<Sex> ParseSex(std::string_view text);
std::string_view SexName(Sex sex);
std::optional<Basis> ParseBasis(std::string_view text);
std::string_view BasisName(Basis basis);

struct Location {
  int code = 0;           // UN M49 numeric code; a country's is its ISO 3166-1 numeric code
  std::string_view name;  // the UN's English name, UTF-8
};

// Every location of the tables (297), sorted by code. Reading this touches
// the names only, not the rates.
std::span<const Location> Locations();
// Nothing when no location has the code, or the name (ASCII letters in any case).
const Location* FindLocation(int code);
const Location* FindLocationByName(std::string_view englishName);
inline constexpr int kWorldCode = 900;

// One location and sex: mx of each period and age group, deaths per
// person-year.
using PeriodRates = std::array<double, kAgeGroups>;
using RateTable = std::array<PeriodRates, kPeriods>;
// Decoded from the built-in form (a relative 1.2e-4 of the UN's text).
RateTable Rates(const Location& location, Sex sex);

struct LifeTableRow {
  int age = 0;    // the group's first age
  int width = 0;  // 0 for the open group
  double mx = 0, ax = 0, qx = 0, lx = 0, dx = 0, Lx = 0, Tx = 0, ex = 0;
};
using LifeTable = std::array<LifeTableRow, kAgeGroups>;

// The abridged period life table of one period's rates: qx = n*mx / (1 +
// (n - ax)*mx), at most 1; ax from Coale and Demeny's West model for ages 0
// and 1-4 (the male coefficients, whatever the sex), n/2 elsewhere; the open
// group's Lx = lx / mx; lx from 100,000. Precondition: every rate positive.
LifeTable PeriodLifeTable(const PeriodRates& rates);

struct Suggestion {
  double age = 0;            // exact age today, days since birth / 365.25
  double remaining = 0;      // years still to live on average
  double ageAtDeath = 0;     // age + remaining
  double lowerQuartile = 0;  // the age by which a quarter of those alive today have died
  double median = 0;         // ... half
  double upperQuartile = 0;  // ... three quarters
};

// The suggestion for a person of exact age `age` at `yearNow` (the calendar
// year as a fraction, 2027.5 in mid-2027). The hazard is each group's mx,
// constant within the group and the period, and survival exp(-integral) is
// integrated exactly piece by piece. Period: the rates of the period that
// holds yearNow at every age. Cohort: at age a, those of the period that
// holds yearNow + (a - age); after 2095-2100, that period's. Preconditions:
// age >= 0, yearNow >= 1950 (clamped into 1950..2100 for the period basis),
// every rate positive.
Suggestion SuggestFromRates(const RateTable& rates, double age, double yearNow, Basis basis);

enum class LifeTableRefusalKind {
  BirthInFuture,    // subject: the date of birth as given
  NotADate,         // subject: the text
  UnknownLocation,  // subject: the location as given
  UnknownSex,       // subject: the text
  UnknownBasis,     // subject: the text
  YearOutOfRange,   // subject: the year
};
struct LifeTableRefusal {
  LifeTableRefusalKind kind;
  std::string subject;
  bool operator==(const LifeTableRefusal&) const = default;
};

// The calendar year as a fraction at a moment: 2027 plus the part of 2027
// gone by. Precondition: a moment of years 1..9999.
double YearFraction(TDateTime moment);
// Exact age at a moment: (moment - midnight of the birth date) / 365.25.
double AgeAt(std::chrono::year_month_day birth, TDateTime moment);

// The period table of a location and sex for a year 1950..2100.
std::variant<LifeTable, LifeTableRefusal> PeriodLifeTableFor(int locationCode, Sex sex, int year);

// The suggestion for someone born on `birth` at the moment `now`. Refused:
// an unknown location, a birth after today, a moment before 1950, and for
// the period basis one after 2100.
std::variant<Suggestion, LifeTableRefusal> Suggest(int locationCode, Sex sex, std::chrono::year_month_day birth,
                                                   TDateTime now, Basis basis);

// A date written YYYY-MM-DD (four digits, two, two; a real date of years
// 1..9999); nothing otherwise.
std::optional<std::chrono::year_month_day> ParseIsoDate(std::string_view text);

// The same from texts as a command line gives them: the sex, the birth date
// as YYYY-MM-DD and the basis each read or refused, in that order after the
// location.
std::variant<Suggestion, LifeTableRefusal> SuggestFromText(int locationCode, std::string_view sex,
                                                           std::string_view birthDate, std::string_view basis,
                                                           TDateTime now);

}  // namespace orvanta
