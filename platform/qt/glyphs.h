// The check-mark glyph of the OK buttons, drawn once in code. The style's
// stock icon would be looked up in the icon theme on disk, which costs the
// program a good part of its start-up.
#pragma once

#include <QIcon>

namespace orvanta {

const QIcon& OkButtonGlyph();

}  // namespace orvanta
