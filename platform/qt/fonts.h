// The windows' fonts by name and pixel size. The old desktop's faces are not
// on a Linux machine, so each name is followed by faces of the same width
// (Liberation Sans is metric-compatible with Arial), keeping texts inside
// the windows' fixed control sizes; fontconfig picks the first one present.
#pragma once

#include <QFont>
#include <QString>

namespace orvanta {

QFont DesignFont(const QString& family, int pixelSize, bool bold = false);

}  // namespace orvanta
