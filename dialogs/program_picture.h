// The program's picture: an hourglass with its sand half run through, on a
// night-blue tile. Drawn in code on demand, so no bitmap has to ship; it
// paints only onto images, never onto widgets, and needs no running
// application object.
#pragma once

#include <QImage>

namespace orvanta {

// The about box's picture at its own size, 171 x 152.
QImage ProgramPicture();
// The same artwork on a transparent square of side x side, for icons.
QImage ProgramIconImage(int side);

}  // namespace orvanta
