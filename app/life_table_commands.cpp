/*
 * Turns a parsed command line into one tab-separated table on stdout or one refusal line on
 * stderr, and hands back the exit status. AddLifeTableOptions must run before the parse, and the
 * options it returns are what RunLifeTableCommand later asks the parser about. That function picks
 * the command, loads the named locations and passes them to one of the printing functions.
 * Refusals, whether found here or returned by the life-table library, end in Refuse, so the
 * wording lives here while the library reports only a kind and a subject.
 */
#include "app/life_table_commands.h"

#include <QCoreApplication>
#include <QStringList>
#include <charconv>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "lifetable/life_table.h"
#include "platform/dates/date_time.h"
#include "platform/qt/location_names.h"

namespace orvanta {

namespace {

// Figures as a program reading the output expects them, whatever LC_NUMERIC says.
std::string Fixed(double value, int decimals) {
  // to_chars writes no terminating zero, so result.ptr marks where the text ends. Fixed(81.257, 2)
  // gives "81.26".
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

// Six significant digits instead of fixed decimals, so that very small rates keep their figures:
// 0.00123 stays "0.00123", while 0.0000123 becomes "1.23e-05". A reader of these columns must
// accept exponents.
std::string Significant(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

// Returns the status as well as printing, so that a caller can refuse and leave in one return
// statement.
int Refuse(const QString& message) {
  std::fprintf(stderr, "%s: %s\n", QCoreApplication::applicationName().toLocal8Bit().constData(),
               message.toLocal8Bit().constData());
  return 2;
}

int RefuseLocation(const QString& text) {
  return Refuse(QCoreApplication::translate("CommandLine",
                                            "unknown location '%1'; 'orvanta --locations' lists the codes and names")
                    .arg(text));
}

int RefusalStatus(const LifeTableRefusal& refusal) {
  const QString subject = QString::fromStdString(refusal.subject);
  switch (refusal.kind) {
    case LifeTableRefusalKind::UnknownLocation:
      return RefuseLocation(subject);
    case LifeTableRefusalKind::UnknownSex:
      return Refuse(
          QCoreApplication::translate("CommandLine", "unknown sex '%1'; it is female, male or both").arg(subject));
    case LifeTableRefusalKind::UnknownBasis:
      return Refuse(
          QCoreApplication::translate("CommandLine", "unknown basis '%1'; it is cohort or period").arg(subject));
    case LifeTableRefusalKind::NotADate:
      return Refuse(
          QCoreApplication::translate("CommandLine", "'%1' is not a date of birth written YYYY-MM-DD").arg(subject));
    case LifeTableRefusalKind::BirthInFuture:
      return Refuse(QCoreApplication::translate("CommandLine", "the date of birth %1 is after today").arg(subject));
    case LifeTableRefusalKind::YearOutOfRange:
      return Refuse(
          QCoreApplication::translate("CommandLine", "the year %1 is outside the tables' 1950 to 2100").arg(subject));
  }
  // Reached only by a kind without a case above; it would exit with 2 but print nothing, so a new
  // kind needs its own case.
  return 2;
}

// Written by length and not as a format, so a percent sign in a name comes out as it is.
void Print(const std::string& line) { std::fwrite(line.data(), 1, line.size(), stdout); }

// The option itself takes only the location; the other words arrive as positional arguments.
// "--life-table France female 2020" gives place "France" and rest {"female", "2020"}.
int PrintLifeTable(const std::vector<NamedLocation>& locations, const QString& place, const QStringList& rest) {
  if (rest.size() != 2)
    return Refuse(
        QCoreApplication::translate("CommandLine", "--life-table takes LOCATION SEX YEAR; see 'orvanta --help'"));
  const NamedLocation* location = FindNamedLocation(locations, place);
  if (!location) return RefuseLocation(place);
  const std::optional<Sex> sex = ParseSex(rest[0].toStdString());
  if (!sex) return RefusalStatus({LifeTableRefusalKind::UnknownSex, rest[0].toStdString()});
  bool isNumber = false;
  const int year = rest[1].toInt(&isNumber, 10);
  // toInt also accepts a sign, so "+2020" would pass without the digit test. An empty text already
  // fails isNumber, which must stay first because front() needs at least one character. The range
  // is not tested here: 1900 goes on to the look-up.
  if (!isNumber || !rest[1].front().isDigit())
    return Refuse(
        QCoreApplication::translate("CommandLine", "the year '%1' is not a number from 1950 to 2100").arg(rest[1]));
  const auto table = PeriodLifeTableFor(location->code, *sex, year);
  if (const auto* refusal = std::get_if<LifeTableRefusal>(&table)) return RefusalStatus(*refusal);
  // Collected in full and printed at the end, after every check that can refuse, so stdout never
  // holds part of a table followed by a refusal.
  std::string out = "age\tn\tmx\tqx\tlx\tdx\tLx\tTx\tex\n";
  for (const LifeTableRow& row : std::get<LifeTable>(table)) {
    // A width of 0 leaves the n cell empty but keeps its tab, so the later columns stay in place.
    out += std::to_string(row.age) + '\t' + (row.width ? std::to_string(row.width) : std::string()) + '\t' +
           Significant(row.mx) + '\t' + Significant(row.qx) + '\t' + Fixed(row.lx, 1) + '\t' + Fixed(row.dx, 1) + '\t' +
           Fixed(row.Lx, 1) + '\t' + Fixed(row.Tx, 1) + '\t' + Fixed(row.ex, 2) + '\n';
  }
  Print(out);
  return 0;
}

int PrintSuggestion(const std::vector<NamedLocation>& locations, const QString& place, const QStringList& rest) {
  if (rest.size() != 2 && rest.size() != 3)
    return Refuse(QCoreApplication::translate(
        "CommandLine", "--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see 'orvanta --help'"));
  const NamedLocation* location = FindNamedLocation(locations, place);
  if (!location) return RefuseLocation(place);
  // The default goes in as text, the same way as a basis typed by the user, so both take one path.
  const std::string basis = rest.size() == 3 ? rest[2].toStdString() : std::string(BasisName(Basis::Cohort));
  // Sex, date and basis are handed over unparsed, unlike in PrintLifeTable; what is wrong with
  // them comes back as a refusal.
  const auto answer =
      SuggestFromText(location->code, rest[0].toStdString(), rest[1].toStdString(), basis, CurrentDateTime());
  if (const auto* refusal = std::get_if<LifeTableRefusal>(&answer)) return RefusalStatus(*refusal);
  const Suggestion& s = std::get<Suggestion>(answer);
  Print("age\tremaining\tage_at_death\tlower_quartile\tmedian\tupper_quartile\n" + Fixed(s.age, 2) + '\t' +
        Fixed(s.remaining, 2) + '\t' + Fixed(s.ageAtDeath, 2) + '\t' + Fixed(s.lowerQuartile, 2) + '\t' +
        Fixed(s.median, 2) + '\t' + Fixed(s.upperQuartile, 2) + '\n');
  return 0;
}

int PrintLocations(const std::vector<NamedLocation>& locations) {
  std::string out = "code\talpha3\tname\n";
  for (const NamedLocation& location : locations)
    out += std::to_string(location.code) + '\t' + location.alpha3.toStdString() + '\t' + location.name.toStdString() +
           '\n';
  Print(out);
  return 0;
}

}  // namespace

LifeTableOptions AddLifeTableOptions(QCommandLineParser& parser) {
  // The value name makes an option take a value, and exactly one, however many words the name
  // shows in the help. Without one, --locations is a plain flag.
  LifeTableOptions options{
      QCommandLineOption(
          QStringLiteral("life-table"),
          QCoreApplication::translate(
              "CommandLine",
              "Print the UN's period life table of a location (a code or name from --locations), a sex (female, "
              "male or both) and a year from 1950 to 2100."),
          QStringLiteral("LOCATION SEX YEAR")),
      QCommandLineOption(QStringLiteral("suggest"),
                         QCoreApplication::translate(
                             "CommandLine",
                             "Print the remaining years, the expected age at death and its quartiles for someone "
                             "born on BIRTHDATE (YYYY-MM-DD), today, from the death rates projected for the years "
                             "ahead (cohort, the default) or those of today (period)."),
                         QStringLiteral("LOCATION SEX BIRTHDATE [cohort|period]")),
      QCommandLineOption(
          QStringLiteral("locations"),
          QCoreApplication::translate("CommandLine",
                                      "List the life tables' locations: the UN code, the ISO 3166 code and the name.")),
  };
  parser.addOption(options.lifeTable);
  parser.addOption(options.suggest);
  parser.addOption(options.locations);
  return options;
}

std::optional<int> RunLifeTableCommand(const QCommandLineParser& parser, const LifeTableOptions& options) {
  const bool lifeTable = parser.isSet(options.lifeTable);
  const bool suggest = parser.isSet(options.suggest);
  const bool locations = parser.isSet(options.locations);
  // No status means no command was asked for, and main goes on to open the window.
  if (int(lifeTable) + int(suggest) + int(locations) == 0) return std::nullopt;
  if (int(lifeTable) + int(suggest) + int(locations) > 1)
    return Refuse(QCoreApplication::translate(
        "CommandLine", "--life-table, --suggest and --locations go one at a time; see 'orvanta --help'"));
  const std::vector<NamedLocation> named = NamedLocations();
  if (locations) {
    if (!parser.positionalArguments().isEmpty())
      return Refuse(QCoreApplication::translate("CommandLine", "--locations takes no arguments; see 'orvanta --help'"));
    return PrintLocations(named);
  }
  // An option given twice counts as one command in the sum above, and value() then gives the last
  // location named.
  if (lifeTable) return PrintLifeTable(named, parser.value(options.lifeTable), parser.positionalArguments());
  return PrintSuggestion(named, parser.value(options.suggest), parser.positionalArguments());
}

}  // namespace orvanta
