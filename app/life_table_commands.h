// The command line's life tables, printed without a display: the period
// table of a location, sex and year (--life-table), the suggestion for a
// date of birth (--suggest) and the list of locations (--locations).
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <optional>

namespace orvanta {

struct LifeTableOptions {
  QCommandLineOption lifeTable;
  QCommandLineOption suggest;
  QCommandLineOption locations;
};

// Adds the three options, with their help texts, to the parser.
LifeTableOptions AddLifeTableOptions(QCommandLineParser& parser);

// After a successful parse: runs the one command asked for and returns its
// exit status, 0 after printing to stdout, 2 after one line on stderr about
// an argument that is wrong (or a second command); nothing when none was asked.
std::optional<int> RunLifeTableCommand(const QCommandLineParser& parser, const LifeTableOptions& options);

}  // namespace orvanta
