#include "dialogs/text_files.h"

namespace orvanta {

// FIXME: the viewer is not started yet.
QString ReadmePath() { return QString(); }
void ViewTextFile(const QString&) {}
void ViewCatalog(const QString&) {}

}  // namespace orvanta
