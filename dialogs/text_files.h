// The readme and the catalog beside the program file, handed to the
// desktop's viewer (xdg-open) as a separate process. Nothing here waits for
// the viewer or looks at what it does with the file.
#pragma once

#include <QString>

namespace orvanta {

// The running program file with symlinks resolved, so a link in bin/ leads
// to the folder the text files were installed in.
QString ProgramPath();

// From a program path: its directory, then its file name up to the first
// dot, then ".txt"; a name without a dot is used whole.
QString ReadmePathFor(const QString& programPath);
// From a program path: its directory, then "catalog.txt".
QString CatalogPathFor(const QString& programPath);

// The readme beside the running program.
QString ReadmePath();

// Opens path in the viewer, or says the viewer cannot be found. The file's
// existence is the viewer's business.
void ViewTextFile(const QString& path);

// Opens the catalog beside programPath, or says it is missing; productName
// only goes into that message.
void ViewCatalogBeside(const QString& programPath, const QString& productName);
void ViewCatalog(const QString& productName);

}  // namespace orvanta
