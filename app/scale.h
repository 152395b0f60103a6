// The user's scale factor, kept where Qt can draw the windows at it.
#pragma once

#include <QByteArray>
#include <optional>

namespace orvanta {

// Qt's painter never draws at less than one device pixel per pixel, while
// its widgets place and clip their children at the scale asked for: below 1
// every control is painted out of place and clipped away, and the windows
// show little more than their frames. A QT_SCALE_FACTOR that Qt would read
// as less than 1 (or as no size at all) is therefore held back while the
// application object starts, so the windows are drawn at their own size,
// and put back once Qt has read its settings, for the programs started from
// the Help menu. Says so in one line on stderr. Call before the application
// object is made.
void KeepScaleDrawable();

// The factor Qt reads from a QT_SCALE_FACTOR of this value, when it is one
// Qt cannot draw at; nullopt when Qt can (unset, 1 or more, or not a number,
// which Qt ignores).
std::optional<double> UndrawableScaleFactor(const QByteArray& value);

}  // namespace orvanta
