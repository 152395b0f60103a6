// The readme and the catalog beside the program file, handed to the
// desktop's viewer as a separate process. Nothing here waits for the viewer.
#pragma once

#include <QString>

namespace orvanta {

// The readme beside the program file: its name up to the first dot, ".txt".
QString ReadmePath();
// Opens path in the viewer, or says why it cannot.
void ViewTextFile(const QString& path);
// Opens catalog.txt beside the program file, or says it is missing.
void ViewCatalog(const QString& productName);

}  // namespace orvanta
