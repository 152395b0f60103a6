// The readme and the catalog beside the program file, handed to the
// desktop's viewer (xdg-open) as a separate process. Nothing here waits for
// the viewer; when it ends with a failure, an information box says so.
#pragma once

#include <QByteArray>
#include <QString>

namespace orvanta {

// Paths here are the bytes the system uses (QByteArray), from /proc/self/exe
// to the viewer's argument, since a directory name need not be UTF-8.

// The running program file with symlinks resolved, so a link in bin/ leads
// to the folder the text files were installed in.
QByteArray ProgramPath();

// From a program path: its directory, then its file name up to the first
// dot, then ".txt"; a name without a dot is used whole.
QByteArray ReadmePathFor(const QByteArray& programPath);
// From a program path: its directory, then "catalog.txt".
QByteArray CatalogPathFor(const QByteArray& programPath);

// The readme beside the running program.
QByteArray ReadmePath();

// Opens path in the viewer and returns at once; says so in an information
// box when there is no viewer, when it cannot be started, or, later, when it
// ends with a non-zero exit code (a missing file among them). A viewer that
// keeps running has done its job.
void ViewTextFile(const QByteArray& path);

// Opens the catalog beside programPath, or says it is missing; productName
// only goes into that message.
void ViewCatalogBeside(const QByteArray& programPath, const QString& productName);
void ViewCatalog(const QString& productName);

}  // namespace orvanta
