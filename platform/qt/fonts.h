// The windows' fonts by the design's face name and pixel size. The old
// desktop's faces are not on a Linux machine: Arial, "MS Sans Serif" and
// "System" all become one sans-serif face, chosen once at start-up.
// Liberation Sans comes first (the package depends on fonts-liberation; it is
// metric-compatible with Arial, so texts have the widths the layout was made
// for); without it, the face fontconfig itself gives for Arial, which is a
// metric alias when one is installed and the desktop's sans-serif otherwise.
#pragma once

#include <QFont>
#include <QString>

namespace orvanta {

// The face that stands in for a design face name. Every design face was a
// plain sans-serif of Arial's widths, so all of them get the one face chosen
// at the first call: the name says at the call which face the design had,
// and does not choose, so that no window ever mixes two faces.
QString DesignFamily(const QString& designFace);

// A font in DesignFamily(designFace), sized in pixels as the design was.
QFont DesignFont(const QString& designFace, int pixelSize, bool bold = false);

}  // namespace orvanta
